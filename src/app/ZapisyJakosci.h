#pragma once
// Quality records attached to a stored sample: a note, a corrective action, a non-conformity.
// The logic of the commands "Notatka", "Działania" and "Niezgodność" and of their windows,
// without widgets; every message goes through Dialogi. The main window picks the sample: the one
// selected on a chart, or, with no chart selected, the newest sample of the chart the operator
// names.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"

#include <optional>
#include <vector>

namespace imagomet::app {

// The sample that receives a record, and the control-program parameter the records belong to.
struct CelZapisu {
  qint64 IDPP = 0; // the chart's control-program parameter
  spc::WierszBazySPC Probka;
  QString karta; // the chart's caption ("2. Średnica wewnętrzna/12"); empty when not charted
  int numer = 0; // 1-based position of the sample on the chart (0: not charted)
};

// What a record window says it writes to: the chart and the sample (its number, date and time).
QString OpisCelu(const CelZapisu &cel);

// One chart of the main window as the record commands see it.
struct KartaZapisu {
  QString podpis;
  qint64 IDPP = 0;
  std::vector<spc::WierszBazySPC> probki; // as drawn, oldest first
  std::optional<int> wybor;               // the sample selected on it
};

// The sample `probka` of a chart (its newest when none is given); nullopt without samples.
std::optional<CelZapisu> CelZKarty(const KartaZapisu &karta, std::optional<int> probka);

// Where a record command goes on the shown charts. The selected chart (`wybranaKarta`, -1 for
// none) gives its selected sample. Without a selection the operator is asked among the charts
// with samples, the one of the evaluated parameter `idppOceny` offered first.
struct DecyzjaZapisu {
  std::optional<CelZapisu> cel;
  std::vector<int> doWyboru; // indices into the charts, to ask among when there is no target
  int domyslna = 0;          // index into doWyboru
  QString odmowa;            // neither: what is told
};
DecyzjaZapisu CelZapisuKart(const std::vector<KartaZapisu> &karty, int wybranaKarta,
                            qint64 idppOceny = 0);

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
  const CelZapisu &cel() const { return cel_; }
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
  const CelZapisu &cel() const { return cel_; }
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
  // The count must be a whole number above zero; anything else is refused, nothing written.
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
