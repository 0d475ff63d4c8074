#include "spc/Probka.h"

#include <gtest/gtest.h>

using namespace imagomet::spc;

namespace {

WierszSetapSPC Parametr() {
  WierszSetapSPC p;
  p.ID = 77;
  p.TypKarty = 0;
  p.GLK = 10.1f;
  p.DLK = 9.9f;
  p.LS = 10.0f;
  p.LR = 0.4f;
  p.LO = 0.2f;
  return p;
}

DaneZapisu Dane() {
  return {12,
          QStringLiteral("2026-12-13"),
          QStringLiteral("09:05"),
          {QStringLiteral("Zmiana A"), QStringLiteral("Linia 2")},
          3};
}

} // namespace

TEST(ObliczMediane, OddEvenAndSortsInPlace) {
  std::vector<float> v{5, 2, 4, 4};
  EXPECT_FLOAT_EQ(ObliczMediane(v, 4), 4.0f);
  EXPECT_EQ(v, (std::vector<float>{2, 4, 4, 5}));
  std::vector<float> u{3, 1, 2, 9, 0};
  EXPECT_FLOAT_EQ(ObliczMediane(u, 3), 2.0f); // only the first three count
  EXPECT_EQ(u, (std::vector<float>{1, 2, 3, 9, 0}));
  std::vector<float> d{7, 1};
  EXPECT_FLOAT_EQ(ObliczMediane(d, 2), 4.0f);
}

TEST(WypXR, MeansAndRangesRow) {
  const float x[] = {2, 4, 4, 5};
  const auto wynik = WypXR(Parametr(), x, Dane());
  ASSERT_TRUE(wynik.wiersz) << wynik.blad.toStdString();
  const WierszBazySPC &w = *wynik.wiersz;
  EXPECT_FLOAT_EQ(*w.Mediana, 4.0f);
  EXPECT_FLOAT_EQ(*w.Srednia, 3.75f);
  EXPECT_FLOAT_EQ(*w.Rozstep, 3.0f);
  EXPECT_FLOAT_EQ(*w.Dodat, 3.5f);
  EXPECT_NEAR(*w.Odchylenie, 1.2583057392117916, 1e-6); // n - 1 divisor
  EXPECT_FLOAT_EQ(*w.Mini, 2.0f);
  EXPECT_FLOAT_EQ(*w.Maxi, 5.0f);
  EXPECT_EQ(w.LP, 4);
  EXPECT_FLOAT_EQ(*w.W[3], 5.0f);
  EXPECT_FALSE(w.W[4]);
  EXPECT_EQ(w.P, QStringLiteral("0"));
  EXPECT_EQ(w.CzyOb, true);
  EXPECT_EQ(w.IDP, 12);
  EXPECT_EQ(w.IDPK, 77);
  EXPECT_EQ(w.NrRys, 3);
  EXPECT_EQ(w.IDn[1], QStringLiteral("Linia 2"));
  EXPECT_FALSE(w.IDn[2]);
  EXPECT_EQ(w.Data, QStringLiteral("2026-12-13"));
  EXPECT_EQ(w.Czas, QStringLiteral("09:05"));
  EXPECT_FLOAT_EQ(*w.GX, 10.1f);
  EXPECT_FLOAT_EQ(*w.DX, 9.9f);
  EXPECT_FLOAT_EQ(*w.SX, 10.0f);
  EXPECT_FLOAT_EQ(*w.GR, 0.4f);
  EXPECT_FLOAT_EQ(*w.DR, 0.2f);
  EXPECT_FLOAT_EQ(*w.GS, 0.2f);
  EXPECT_FLOAT_EQ(*w.DS, 0.1f);
  EXPECT_FALSE(w.IDNot || w.IDPrz || w.IDNie);
}

TEST(WypXR, SingleValueAndMissingRangeLimit) {
  auto p = Parametr();
  p.LR.reset(); // LO stays set, yet none of the four limits is stored
  const float x[] = {10.02f};
  const auto w = *WypXR(p, x, Dane()).wiersz;
  EXPECT_EQ(w.LP, 1);
  EXPECT_EQ(*w.Rozstep, 0.0f);
  EXPECT_EQ(*w.Odchylenie, 0.0f);
  EXPECT_FLOAT_EQ(*w.Dodat, 10.02f);
  EXPECT_FALSE(w.GR || w.DR || w.GS || w.DS);
}

TEST(WypX, MovingWindowNewestFirst) {
  auto p = Parametr();
  p.TypKarty = 1;
  p.Probka = 5;
  const float wczesniejsze[] = {10.0f, 10.5f}; // only two earlier rows
  const auto w = *WypX(p, 10.2f, wczesniejsze, Dane()).wiersz;
  EXPECT_EQ(w.LP, 1);
  EXPECT_FLOAT_EQ(*w.W[0], 10.2f);
  EXPECT_FALSE(w.W[1]);
  EXPECT_FALSE(w.P);
  EXPECT_NEAR(*w.Srednia, 10.233333333333333, 1e-5);
  EXPECT_NEAR(*w.Odchylenie, 0.2516611478423584, 1e-5);
  EXPECT_NEAR(*w.Rozstep, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(*w.Mediana, 10.2f);
  EXPECT_FLOAT_EQ(*w.Dodat, 10.2f);

  // A window of 2 takes only the newest earlier value; a first sample stands alone.
  p.Probka = 2;
  EXPECT_NEAR(*WypX(p, 10.2f, wczesniejsze, Dane()).wiersz->Rozstep, 0.2, 1e-6);
  const auto sam = *WypX(p, 10.2f, {}, Dane()).wiersz;
  EXPECT_EQ(*sam.Odchylenie, 0.0f);
  EXPECT_FLOAT_EQ(*sam.Srednia, 10.2f);
}

TEST(SprawdzRozmiarProbki, RowsHoldAtMostFortyValues) {
  EXPECT_FALSE(SprawdzRozmiarProbki(0, 40, {}));
  EXPECT_TRUE(SprawdzRozmiarProbki(0, 41, {}));
  EXPECT_TRUE(SprawdzRozmiarProbki(0, 0, {}));
  EXPECT_FALSE(SprawdzRozmiarProbki(1, 1, 40));
  EXPECT_TRUE(SprawdzRozmiarProbki(1, 1, 41));

  std::vector<float> x(41, 1.0f);
  const auto odmowa = WypXR(Parametr(), x, Dane());
  EXPECT_FALSE(odmowa.wiersz);
  EXPECT_TRUE(odmowa.blad.contains(QStringLiteral("41")));
  auto p = Parametr();
  p.TypKarty = 1;
  p.Probka = 41;
  EXPECT_FALSE(WypX(p, 1.0f, {}, Dane()).wiersz);
}

TEST(PoszerzEkstrema, OnlyWidensAndIgnoresNullLimits) {
  struct Przypadek {
    Wartosc maxX;
    float najwiekszy;
    Wartosc GLK;
    Wartosc oczekiwany;
  };
  const Przypadek przypadki[] = {
      {10.0f, 10.3f, 10.1f, 10.3f}, // the sample beyond the limit
      {10.0f, 9.9f, 10.1f, 10.1f},  // the limit beyond the sample
      {10.5f, 10.3f, 10.1f, 10.5f}, // already wider: unchanged
      {{}, 9.9f, {}, 9.9f},         // empty extreme and no limit: the sample
  };
  for (const auto &c : przypadki) {
    auto p = Parametr();
    p.MaxX = c.maxX;
    p.GLK = c.GLK;
    StatystykiProbki s;
    s.srednia = 9.8f;
    s.mini = 9.7f;
    s.maxi = c.najwiekszy;
    PoszerzEkstrema(p, s, p.LR, p.LO);
    EXPECT_EQ(p.MaxX, c.oczekiwany) << c.najwiekszy;
  }

  auto p = Parametr();
  p.MinX = 9.95f;
  p.MaxR = 1.0f;
  p.DLK.reset();
  StatystykiProbki s;
  s.srednia = 10.0f;
  s.mini = 9.96f;
  s.maxi = 10.05f;
  s.rozstep = 0.09f;
  s.odchylenie = 0.3f;
  const auto z = PoszerzEkstrema(p, s, p.LR, p.LO);
  EXPECT_FALSE(z.MinX); // 9.96 is inside; the missing DLK does not pull it down
  EXPECT_FALSE(z.MaxR);
  EXPECT_TRUE(z.MaxS); // empty MaxS takes max(0.3, LO 0.2)
  EXPECT_FLOAT_EQ(*p.MaxS, 0.3f);

  // The automatic session's form leaves an empty extreme empty.
  auto q = Parametr();
  EXPECT_FALSE(PoszerzEkstrema(q, s, q.LR, q.LO, false).cokolwiek());
  EXPECT_FALSE(q.MaxX);
}

TEST(GraniceZTablic, AutomaticSessionLimits) {
  auto p = Parametr();
  p.GLK = 10.3f;
  p.DLK = 9.7f;
  const TabliceSPC t;
  const auto g = GraniceZTablic(p, 5, t);
  EXPECT_NEAR(*g.GR, 0.48746281909495537, 1e-6);
  EXPECT_NEAR(*g.DR, 0.48746281909495537 / 2, 1e-6);
  EXPECT_NEAR(*g.GS, 0.19140741887398247, 1e-6);
  EXPECT_NEAR(*g.DS, 0.19140741887398247 / 2, 1e-6);
  EXPECT_FALSE(GraniceZTablic(p, 41, t).GR);
  p.DLK.reset();
  EXPECT_FALSE(GraniceZTablic(p, 5, t).GS);
}
