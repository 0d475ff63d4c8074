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

} // namespace imagomet::app
