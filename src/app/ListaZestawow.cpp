/*
 * Keeps the sets read from the own database, their list entries and the selected set with its
 * rows. Laduj fills all three and selects through Wybierz; Przesun and WybierzNumer only compute
 * an index and also go through Wybierz, which clears the selection before validating the index.
 */
#include "app/ListaZestawow.h"

#include <algorithm>

namespace imagomet::app {

platform::Wynik ListaZestawow::Laduj() {
  auto odczyt = s_.BazaMoja.Zestawy();
  zestawy_ = std::move(odczyt.wartosc);
  wpisy_ = sets::WpisyListyZestawow(zestawy_, s_.AnalitykaSPC);
  Wybierz(sets::WpisDoWybrania(s_.WybranyZestaw, int(wpisy_.size())));
  return odczyt;
}

void ListaZestawow::Wybierz(int indeks) {
  zestaw_ = {};
  wybrany_ = -1;
  if (indeks < 0 || indeks >= int(zestawy_.size()))
    return;
  wybrany_ = indeks;
  s_.WybranyZestaw = indeks;
  zestaw_ = s_.BazaMoja.Zawartosc(zestawy_[size_t(indeks)]);
}

void ListaZestawow::Przesun(int krok) {
  const int nowy = wybrany_ + krok;
  if (nowy >= 0 && nowy < int(zestawy_.size()))
    Wybierz(nowy);
}

void ListaZestawow::WybierzNumer(int n) {
  // n is 1-based: n = 7 with 4 sets gives min(7, 4) - 1 = 3, the last one; n = 0 gives -1, which
  // selects nothing.
  if (!zestawy_.empty())
    Wybierz(std::min(n, int(zestawy_.size())) - 1);
}

} // namespace imagomet::app
