/*
 * Computes a sample's statistics, builds the SPC_Baza row of a means-and-ranges or an
 * individual-values sample, derives the automatic range and deviation limits from the constants
 * table, and widens a parameter's stored extremes. WypXR and WypX each check the size first
 * (SprawdzRozmiarProbki), then compute the statistics (ObliczProbke), let WierszPodstawowy fill
 * the fields both kinds share, and finally set their own value columns. PoszerzEkstrema takes the
 * same statistics and reports which extremes changed, so the caller writes back only those.
 * Nothing here reads or writes the database.
 */
#include "spc/Probka.h"

#include "spc/RodzajKarty.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>

namespace imagomet::spc {

float ObliczMediane(std::vector<float> &wartosci, int n) {
  // n is clamped to the number of values so it never reads past the end; an n below 1 gives 0.
  n = std::min(n, static_cast<int>(wartosci.size()));
  if (n < 1)
    return 0;
  // Bubble passes until nothing moves: samples are at most 40 values.
  for (bool zamiana = true; zamiana;) {
    zamiana = false;
    for (int i = 0; i + 1 < n; ++i)
      if (wartosci[i] > wartosci[i + 1]) {
        std::swap(wartosci[i], wartosci[i + 1]);
        zamiana = true;
      }
  }
  // Odd n takes the middle value (n = 5 gives index 2); even n averages the two middle ones (n = 4
  // gives the mean of indexes 1 and 2).
  if (n % 2 == 1)
    return wartosci[(n + 1) / 2 - 1];
  return (wartosci[n / 2 - 1] + wartosci[n / 2]) / 2.0f;
}

StatystykiProbki ObliczProbke(std::span<const float> x) {
  StatystykiProbki s;
  s.n = static_cast<int>(x.size());
  if (x.empty())
    return s;
  float suma = 0;
  s.mini = s.maxi = x[0];
  for (float v : x) {
    suma += v;
    s.mini = std::min(s.mini, v);
    s.maxi = std::max(s.maxi, v);
  }
  s.srednia = suma / static_cast<float>(s.n);
  float kwadraty = 0;
  for (float v : x)
    kwadraty += (v - s.srednia) * (v - s.srednia);
  // A single value has a zero sum of squares, so its deviation comes out 0 without a division by n
  // - 1 = 0. Example: 1, 2, 3 have mean 2 and squares summing to 2, so 2 / 2 = 1 and the deviation
  // is 1.
  s.odchylenie = s.n >= 2 ? std::sqrt(kwadraty / static_cast<float>(s.n - 1)) : std::sqrt(kwadraty);
  s.rozstep = s.maxi - s.mini;
  s.srodek = (s.maxi + s.mini) / 2.0f;
  // The median sorts its input, and the span is read-only, so it sorts a copy.
  std::vector<float> kopia(x.begin(), x.end());
  s.mediana = ObliczMediane(kopia, s.n);
  return s;
}

std::optional<QString> SprawdzRozmiarProbki(std::optional<int> typKarty, int liczbaP,
                                            std::optional<int> probka) {
  // For individual values only the window size Probka is checked; an empty Probka counts as 1 and
  // passes.
  if (Rodzaj(typKarty).indywidualne) {
    if (probka.value_or(1) > MaksWartosciWWierszu)
      return QCoreApplication::translate(
                 "Probka", "Liczność próbki parametru SPC (%1) przekracza 40 pomiarów, które "
                           "mieści wiersz bazy SPC - Przerywam !")
          .arg(*probka);
    return std::nullopt;
  }
  // Every other chart type stores all liczbaP values in the row, so it must hold 1 to
  // MaksWartosciWWierszu of them.
  if (liczbaP > MaksWartosciWWierszu)
    return QCoreApplication::translate(
               "Probka", "Liczba pomiarów w próbce (%1) przekracza 40 pomiarów, które mieści "
                         "wiersz bazy SPC - Przerywam !")
        .arg(liczbaP);
  if (liczbaP < 1)
    return QCoreApplication::translate("Probka", "Brak pomiarów do zapisania - Przerywam !");
  return std::nullopt;
}

namespace {

WierszBazySPC WierszPodstawowy(const WierszSetapSPC &p, const DaneZapisu &d,
                               const StatystykiProbki &s) {
  WierszBazySPC w;
  // IDP takes the program key from the save data, and IDPK takes the parameter's own key.
  w.IDP = d.IDProgramu;
  w.IDPK = p.ID;
  w.CzyOb = true;
  w.Data = d.data;
  w.Czas = d.czas;
  // At most five identification values are copied; any further ones are dropped, and fewer leave
  // the remaining IDn unset.
  for (int i = 0; i < std::min<int>(d.identyfikacja.size(), 5); ++i)
    w.IDn[i] = d.identyfikacja[i];
  w.Srednia = s.srednia;
  w.Odchylenie = s.odchylenie;
  w.Rozstep = s.rozstep;
  w.Mediana = s.mediana;
  w.Mini = s.mini;
  w.Maxi = s.maxi;
  w.NrRys = d.nrRys;
  w.GX = p.GLK;
  w.DX = p.DLK;
  w.SX = p.LS;
  // The range and deviation limits are copied only with a range limit present.
  if (p.LR) {
    w.GR = p.LR;
    w.DR = *p.LR / 2.0f;
    w.GS = p.LO;
    if (p.LO)
      w.DS = *p.LO / 2.0f;
  }
  return w;
}

} // namespace

WynikZapisu WypXR(const WierszSetapSPC &p, std::span<const float> x, const DaneZapisu &d) {
  if (auto blad = SprawdzRozmiarProbki(0, static_cast<int>(x.size()), std::nullopt))
    return {std::nullopt, *blad};
  const StatystykiProbki s = ObliczProbke(x);
  WierszBazySPC w = WierszPodstawowy(p, d, s);
  w.P = QStringLiteral("0");
  for (std::size_t i = 0; i < x.size(); ++i)
    w.W[i] = x[i];
  // LP records how many values the row holds; Dodat carries the midrange.
  w.LP = s.n;
  w.Dodat = s.srodek;
  return {std::move(w), QString()};
}

WynikZapisu WypX(const WierszSetapSPC &p, float nowa, std::span<const float> poprzednieW1,
                 const DaneZapisu &d) {
  // Only the window size Probka is checked here; the row itself holds just the one new value.
  if (auto blad = SprawdzRozmiarProbki(1, 1, p.Probka))
    return {std::nullopt, *blad};
  // Without a usable window size the new value is a window of its own.
  const std::size_t m = static_cast<std::size_t>(std::max(p.Probka.value_or(1), 1));
  // Example: Probka 3, nowa 6 and earlier W1 values 5, 4, 7 (newest first) give the window 6, 5,
  // 4. The statistics cover that window, but W[0] stores only 6 and LP is 1.
  std::vector<float> okno{nowa};
  for (std::size_t i = 0; i < poprzednieW1.size() && okno.size() < m; ++i)
    okno.push_back(poprzednieW1[i]);
  const StatystykiProbki s = ObliczProbke(okno);
  WierszBazySPC w = WierszPodstawowy(p, d, s);
  w.W[0] = nowa;
  w.LP = 1;
  w.Dodat = nowa;
  return {std::move(w), QString()};
}

GraniceRS GraniceZTablic(const WierszSetapSPC &p, int n, const TabliceSPC &tablice) {
  GraniceRS g;
  const auto t = tablice.wiersz(n);
  // All four limits stay empty unless GLK, DLK and table row n all exist and n is at least 1.
  if (!p.GLK || !p.DLK || !t || n < 1)
    return g;
  // Example: GLK 13 and DLK 10 give sigma 1; with n = 4 the root is 2, so GR = R1(4) / 2.
  const float sigma = (*p.GLK - *p.DLK) / 3.0f;
  const float pierwiastek = std::sqrt(static_cast<float>(n));
  g.GR = static_cast<float>(t->R1) * sigma / pierwiastek;
  g.DR = *g.GR / 2.0f;
  g.GS = static_cast<float>(t->S1) * sigma / pierwiastek;
  g.DS = *g.GS / 2.0f;
  return g;
}

namespace {

float Skrajny(float a, const Wartosc &b, bool maks) {
  if (!b)
    return a;
  return maks ? std::max(a, *b) : std::min(a, *b);
}

bool Poszerz(Wartosc &pole, float kandydat, bool maks, bool pustePrzyjmuja) {
  // A set extreme changes only when the candidate lies strictly beyond it, so an equal candidate
  // reports no change. An empty extreme changes only when pustePrzyjmuja is true.
  const bool zmiana = pole ? (maks ? *pole < kandydat : *pole > kandydat) : pustePrzyjmuja;
  if (zmiana)
    pole = kandydat;
  return zmiana;
}

} // namespace

ZmianyEkstremow PoszerzEkstrema(WierszSetapSPC &p, const StatystykiProbki &s, const Wartosc &limitR,
                                const Wartosc &limitS, bool pustePrzyjmuja) {
  ZmianyEkstremow z;
  // The control limit joins the candidate: with DLK 10, mean 10.5 and min 9.8 the candidate is
  // 9.8; with min 10.2 it is 10.
  const float minX = Skrajny(std::min(s.srednia, s.mini), p.DLK, false);
  const float maxX = Skrajny(std::max(s.srednia, s.maxi), p.GLK, true);
  z.MinX = Poszerz(p.MinX, minX, false, pustePrzyjmuja);
  z.MaxX = Poszerz(p.MaxX, maxX, true, pustePrzyjmuja);
  // An empty limitR or limitS leaves the range or deviation as the candidate on its own.
  z.MaxR = Poszerz(p.MaxR, Skrajny(s.rozstep, limitR, true), true, pustePrzyjmuja);
  z.MaxS = Poszerz(p.MaxS, Skrajny(s.odchylenie, limitS, true), true, pustePrzyjmuja);
  return z;
}

} // namespace imagomet::spc
