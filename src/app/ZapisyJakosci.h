#pragma once
// Quality records attached to the newest sample of the selected set's first parameter: a note,
// a corrective action, a non-conformity. The logic of the commands "Notatka", "Działania" and
// "Niezgodność" and of their windows, without widgets; every message goes through Dialogi.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"

#include <optional>
#include <vector>

namespace imagomet::app {

// The sample that receives a record, and the control-program parameter the records belong to.
struct CelZapisu {
  qint64 IDPP = 0; // IDPP of the set's first parameter
  spc::WierszBazySPC Probka;
};

// The commands' checks on the selected set: no parameters, no samples (each refusal shown).
// `idpkOceny`: the parameter with most findings that the stability evaluation named; a
// corrective action then goes to that parameter's newest sample.
std::optional<CelZapisu> CelZapisuJakosci(StanProgramu &s, const sets::WybranyZestaw &zestaw,
                                          platform::Dialogi &dialogi, qint64 idpkOceny = 0);

// Window Notatka.
class LogikaNotatki final {
public:
  LogikaNotatki(spc::MagazynSPC &baza, platform::Dialogi &dialogi, CelZapisu cel);

  // The sample's existing note, or "".
  const QString &Tekst() const { return tekst_; }
  // "&Zapisz": an empty text writes nothing (it counts as cancelling). Writes the note (a new
  // one when the sample has none) and links the sample. False when nothing was written; a
  // database failure has been shown.
  bool Zapisz(const QString &tekst);

private:
  spc::MagazynSPC &baza_;
  platform::Dialogi &d_;
  CelZapisu cel_;
  std::optional<spc::WierszNotatkiSPC> notatka_;
  QString tekst_;
};

enum class RodzajListy { Dzialania, Niezgodnosci };

// Windows StabProces and Niezgodnosc: the list, the selection, "Dodaj i&nne" and the save.
class LogikaListy final {
public:
  LogikaListy(spc::MagazynSPC &baza, platform::Dialogi &dialogi,
              const spc::WierszUstawienSPC &ustawienia, RodzajListy rodzaj, CelZapisu cel);

  RodzajListy rodzaj() const { return rodzaj_; }
  spc::ListaJakosci zrodlo() const { return zrodlo_; }
  const std::vector<spc::WierszListySPC> &Wiersze() const { return wiersze_; }
  int Wybrany() const { return wybrany_; } // -1 for an empty list
  void Wybierz(int i);

  bool DodajInneWidoczne() const { return dopisz_; }
  bool LiczbaWidoczna() const { return liczba_; }
  QString LiczbaPoczatkowa() const { return liczbaPoczatkowa_; }

  // The entry dialog of "Dodaj i&nne".
  QString PodpisNowej() const;
  // Adds `nazwa` to the per-parameter list and selects it; false when it is already there or
  // the row cannot be written (the message has been shown).
  bool Dodaj(const QString &nazwa);
  // "&Zapisz" with the count box's text: true when the sample was linked and the window closes.
  bool Zapisz(const QString &liczba = QString());

private:
  spc::MagazynSPC &baza_;
  platform::Dialogi &d_;
  RodzajListy rodzaj_;
  spc::ListaJakosci zrodlo_;
  CelZapisu cel_;
  std::vector<spc::WierszListySPC> wiersze_;
  int wybrany_ = -1;
  bool dopisz_ = false;
  bool liczba_ = false;
  QString liczbaPoczatkowa_ = QStringLiteral("1");
};

} // namespace imagomet::app
