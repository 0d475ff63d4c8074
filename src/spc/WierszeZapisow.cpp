/*
 * Names the tables behind the login, the notes and the quality lists, and pairs their
 * single-valued columns with row fields, each list built once as a function-local static.
 * TabelaListy and ListaNaKlucz translate a ListaJakosci into its table name and into whether its
 * rows are kept per parameter.
 */
#include "spc/WierszeZapisow.h"

namespace imagomet::spc {

const QString WierszUzytkownikaSPC::Tabela = QStringLiteral("SPC_Wektor");
const QString WierszNotatkiSPC::Tabela = QStringLiteral("SPC_Notatki");

// P1..P40 are not paired here, only the four plain columns.
std::span<const db::Kolumna<WierszUzytkownikaSPC>> WierszUzytkownikaSPC::Kolumny() {
  using W = WierszUzytkownikaSPC;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID}, {"User", &W::User}, {"Haslo", &W::Haslo}, {"Zestaw", &W::Zestaw}};
  return k;
}

std::span<const db::Kolumna<WierszNotatkiSPC>> WierszNotatkiSPC::Kolumny() {
  using W = WierszNotatkiSPC;
  static const db::Kolumna<W> k[] = {{"ID", &W::ID}, {"IDP", &W::IDP}, {"Opis", &W::Opis}};
  return k;
}

QString TabelaListy(ListaJakosci l) {
  // Every enumerator has its own case; the empty QString after the switch is reached only for an
  // integer cast to ListaJakosci that names none of them.
  switch (l) {
  case ListaJakosci::Dzialania:
    return QStringLiteral("SPC_DzialaniaNap");
  case ListaJakosci::PDzialania:
    return QStringLiteral("SPC_PDzialaniaNap");
  case ListaJakosci::Niezgodnosci:
    return QStringLiteral("SPC_Niezgodnosci");
  case ListaJakosci::PNiezgodnosci:
    return QStringLiteral("SPC_PNiezgodnosci");
  }
  return {};
}

bool ListaNaKlucz(ListaJakosci l) {
  // Exactly the two P-prefixed lists are kept per parameter.
  return l == ListaJakosci::PDzialania || l == ListaJakosci::PNiezgodnosci;
}

std::span<const db::Kolumna<WierszListySPC>> WierszListySPC::Kolumny() {
  using W = WierszListySPC;
  // One column list serves all four list tables.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID}, {"IDP", &W::IDP}, {"Nazwa", &W::Nazwa}, {"NazwaA", &W::NazwaA}};
  return k;
}

} // namespace imagomet::spc
