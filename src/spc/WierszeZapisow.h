#pragma once
// Rows of the shared tables behind the login and the quality records: a user of SPC_Wektor, a
// note of SPC_Notatki and a row of the corrective-action and non-conformity lists.

#include "spc/WierszeSPC.h"

#include <array>
#include <optional>

namespace imagomet::spc {

// A user (SPC_Wektor). The password column is read only to compare it exactly with what was
// typed; it is never copied anywhere else.
struct WierszUzytkownikaSPC {
  Klucz ID;
  std::optional<QString> User, Haslo;
  std::optional<int> Zestaw;
  std::array<std::optional<bool>, 40> P{}; // rights P1..P40 (P1 is P[0])

  static const QString Tabela;
  // The single-valued columns; P1..P40 are mapped by the storage class.
  static std::span<const db::Kolumna<WierszUzytkownikaSPC>> Kolumny();
};

// A note (SPC_Notatki); IDP is the control-program parameter the note belongs to.
struct WierszNotatkiSPC {
  Klucz ID;
  Klucz IDP;
  std::optional<QString> Opis;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszNotatkiSPC>> Kolumny();
};

// The four lists of the quality records: corrective actions and non-conformities, each as a
// common list or as lists kept per control-program parameter.
enum class ListaJakosci { Dzialania, PDzialania, Niezgodnosci, PNiezgodnosci };

QString TabelaListy(ListaJakosci l);
bool ListaNaKlucz(ListaJakosci l); // the per-parameter lists have IDP and NazwaA

// A row of one of those lists (IDP and NazwaA only in the per-parameter ones).
struct WierszListySPC {
  Klucz ID;
  Klucz IDP;
  std::optional<QString> Nazwa, NazwaA;

  static std::span<const db::Kolumna<WierszListySPC>> Kolumny();
};

} // namespace imagomet::spc
