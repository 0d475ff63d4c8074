#pragma once
// The logic of the control-program picker KOVA: the list of active control programs with their
// identifying columns, searching and filtering it, opening a program's parameters of the chart
// type that fits the set's sample size, and choosing one for the parameter dialog.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "sets/EdycjaParametru.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace imagomet::app {

class WyborKOVA final {
public:
  // `liczbaP` is the set's sample size; `idpk`/`idpp` the edited parameter's current link (0:
  // none), whose rows are selected when they are listed. References must outlive the picker.
  WyborKOVA(const StanProgramu &s, platform::Dialogi &d, int liczbaP, qint64 idpk, qint64 idpp);

  // Loads the program list; an empty list is told and gives false (the window then does not
  // appear).
  bool Laduj();

  // The program list: "Lp", one heading per described identifying column, the hidden "ID".
  QStringList Naglowki() const;
  std::vector<int> SzerokosciTwips() const;
  int LiczbaPolSzukania() const; // search boxes: one per identifying column, at most five
  const std::vector<spc::ProgramKOVA> &programy() const { return programy_; }
  int wybranyProgram() const { return wybranyProgram_; }
  void WybierzProgram(int wiersz);

  // Typing into search box `pole` (0-based): selects the first program whose column begins with
  // the text; nothing matching leaves the selection. Returns the selected row.
  int Szukaj(int pole, const QString &tekst);
  // Double click on search box `pole`: sorts by its column and filters by its trimmed text
  // (cleared when empty), then reloads.
  bool Filtruj(int pole, const QString &tekst);

  // Double click on a program row: its parameters of the fitting chart type; without any the
  // operator is told and the program list stays (false).
  bool OtworzProgram(int wiersz);
  bool pokazujeParametry() const { return parametryWidoczne_; }
  QString Tytul() const;
  const std::vector<spc::WierszSetapSPC> &parametry() const { return parametry_; }
  int wybranyParametr() const { return wybranyParametr_; }
  // The cells of a parameter row: n, "Nazwa [Jednostka]", WN, OG, OD in its format, ID.
  QStringList WierszParametru(int wiersz) const;

  // Double click on a parameter row: the choice.
  void WybierzParametr(int wiersz);
  bool Zatwierdzono() const { return zatwierdzono_; }
  sets::ParametrKOVA Wybrany() const;
  // The chosen chart parameter's row (a pattern for a new one); nullopt without a choice.
  std::optional<spc::WierszSetapSPC> WybranyWiersz() const;

private:
  const StanProgramu &s_;
  platform::Dialogi &d_;
  int liczbaP_;
  qint64 idpk_, idpp_;
  int sortuj_ = 0; // 0: NrP, i: ID i
  int filtrKolumna_ = 0;
  QString filtr_;
  std::vector<spc::ProgramKOVA> programy_;
  int wybranyProgram_ = -1;
  std::vector<spc::WierszSetapSPC> parametry_;
  int wybranyParametr_ = -1;
  bool parametryWidoczne_ = false;
  bool zatwierdzono_ = false;
};

// What taking over chart parameter `p` would change in the dialog's fields, one line per field
// ("Nominał: 20.000 → 25.000"); empty when nothing changes. Empty fields are only filled in and
// are not listed.
QStringList ZmianyPolaczenia(const sets::PolaParametru &pola, const sets::ParametrKOVA &p);

// The question asked before the link changes the fields: the lines of ZmianyPolaczenia, then
// whether to take the chart parameter's values.
QString PytanieOZmiany(const QStringList &zmiany);
// The second question: a chart parameter of its own in the chosen program, from the fields.
QString PytanieONowy(const sets::PolaParametru &pola);

// A new chart parameter in the program of `wzor` for a new part, made from the dialog's name,
// nominal and tolerances: chart type and sample size from the set (`liczbaP`), the display
// settings and capability thresholds copied from `wzor`, no control limits (the new part has
// no history yet). Written to the shared database; the link to it, or the reason.
struct NowyParametrKarty {
  std::optional<sets::ParametrKOVA> parametr;
  platform::Wynik wynik;
};
NowyParametrKarty DodajParametrKarty(StanProgramu &s, const spc::WierszSetapSPC &wzor,
                                     const sets::PolaParametru &pola, int liczbaP);

} // namespace imagomet::app
