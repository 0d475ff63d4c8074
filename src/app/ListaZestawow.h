#pragma once
// The main window's set list as logic: the entries, the selected set with its rows and the
// enable state of the set-dependent commands. The window shows what this holds.

#include "app/StanProgramu.h"

#include <QStringList>
#include <vector>

namespace imagomet::app {

class ListaZestawow final {
public:
  explicit ListaZestawow(StanProgramu &s) : s_(s) {}

  // LadujZestawy: rereads the sets and selects the remembered entry (or the last one). A failed
  // read leaves the list empty and gives its reason.
  platform::Wynik Laduj();
  // Selects entry `indeks` and loads its rows; -1 (or an index past the list) selects nothing.
  void Wybierz(int indeks);
  // The previous (-1) or next (+1) entry; nothing happens past either end.
  void Przesun(int krok);
  // Key 1-9: entry n, or the last one when the list is shorter.
  void WybierzNumer(int n);

  const QStringList &wpisy() const { return wpisy_; }
  int wybrany() const { return wybrany_; }
  const sets::WybranyZestaw &zestaw() const { return zestaw_; }

  bool MoznaMierzyc() const { return sets::MoznaMierzyc(zestaw_); }
  bool MoznaUczyc() const { return sets::MoznaUczyc(zestaw_, s_.RekordUstawien.CzyNauczanie); }
  bool MoznaAutomat() const { return sets::MoznaAutomat(zestaw_); }

private:
  StanProgramu &s_;
  std::vector<sets::WierszZestawu> zestawy_;
  QStringList wpisy_;
  int wybrany_ = -1;
  sets::WybranyZestaw zestaw_;
};

} // namespace imagomet::app
