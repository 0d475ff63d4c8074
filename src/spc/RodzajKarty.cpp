#include "spc/RodzajKarty.h"

#include <algorithm>
#include <array>

namespace imagomet::spc {

namespace {

Wartosc srednia(const WierszBazySPC &w) {
  return w.Srednia;
}
Wartosc pierwsza(const WierszBazySPC &w) {
  return w.W[0];
}

std::vector<float> wartosciDo(const WierszBazySPC &w, int ile) {
  std::vector<float> v;
  for (int i = 0; i < ile; ++i)
    if (w.W[size_t(i)])
      v.push_back(*w.W[size_t(i)]);
  return v;
}
std::vector<float> wszystkie(const WierszBazySPC &w) {
  return wartosciDo(w, std::clamp(w.LP.value_or(0), 0, MaksWartosciWWierszu));
}
std::vector<float> jedna(const WierszBazySPC &w) {
  return wartosciDo(w, 1);
}

// A subgroup is as large as its rows hold on average; a moving window as the parameter says.
std::optional<int> zWierszy(const WierszSetapSPC &, int m, int N) {
  return m > 0 ? std::optional<int>(N / m) : std::nullopt;
}
std::optional<int> zOkna(const WierszSetapSPC &p, int, int) {
  return p.Probka;
}

const std::array<RodzajKarty, 3> &tabela() {
  static const std::array<RodzajKarty, 3> t{{
      {0,
       {"RodzajKarty",
        QT_TRANSLATE_NOOP("RodzajKarty", "średniej i rozstępu (X-R) - liczność próbki >1.")},
       true,
       false,
       true,
       0,
       srednia,
       wszystkie,
       zWierszy},
      {1,
       {"RodzajKarty",
        QT_TRANSLATE_NOOP("RodzajKarty", "średniej ruchomej (X-Mr) - liczność próbki 1.")},
       true,
       true,
       false,
       1,
       pierwsza,
       jedna,
       zOkna},
      // Any other number: samples of the control program that belong to no parameter.
      {std::nullopt, platform::TekstStaly(nullptr), false, false, true, 0, srednia, wszystkie,
       zWierszy},
  }};
  return t;
}

} // namespace

std::span<const RodzajKarty> RodzajeKart() {
  return tabela();
}

const RodzajKarty &Rodzaj(std::optional<int> typKarty) {
  const int typ = typKarty.value_or(0);
  for (const RodzajKarty &r : tabela())
    if (!r.typ || *r.typ == typ)
      return r;
  return tabela().back();
}

const RodzajKarty &RodzajDlaCzesci(int liczbaCzesci) {
  return Rodzaj(liczbaCzesci == 1 ? 1 : 0);
}

Wartosc WartoscWykresu(const WierszBazySPC &w, std::optional<int> typKarty) {
  return Rodzaj(typKarty).wartoscPunktu(w);
}

std::vector<float> WartosciHistogramu(const WierszBazySPC &w, std::optional<int> typKarty) {
  return Rodzaj(typKarty).wartosciProbki(w);
}

} // namespace imagomet::spc
