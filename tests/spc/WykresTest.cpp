#include "spc/Wykres.h"
#include "FixturySPC.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace imagomet::spc;

using imagomet::spc::test::ScopedLocale;

TEST(UstawZakresyP, AllRulesWithEmptyFields) {
  struct Przypadek {
    const char *opis;
    Wartosc OG, OD, GLK, DLK, MaxX, MinX;
    float X;
    Zakres start;
    Wartosc gora, dol;
  };
  const Wartosc _;
  const Przypadek przypadki[] = {
      {"both tolerances", 10.5f, 9.5f, 10.3f, 9.7f, _, _, 10, {}, 10.5f, 9.5f},
      {"control limit beyond tolerance", 10.5f, 9.5f, 10.6f, 9.7f, _, _, 10, {}, 10.6f, 9.5f},
      {"only OD, GLK is the top", _, 9.5f, 10.3f, _, _, _, 10, {}, 10.3f, 9.5f},
      {"only OD, mirrored mean", _, 9.5f, _, _, _, _, 10, {}, 10.5f, 9.5f},
      {"only OD, mean below it", _, 9.5f, _, _, _, _, 9, {}, 10.5f, 9.5f},
      {"only OD, MaxX larger", _, 9.5f, _, _, 10.8f, _, 10, {}, 10.8f, 9.5f},
      {"only OG, DLK is the bottom", 10.5f, _, _, 9.6f, _, _, 10, {}, 10.5f, 9.6f},
      {"only OG, mirrored mean, MinX lower", 10.5f, _, _, _, _, 9.8f, 10.2f, {}, 10.5f, 9.8f},
      {"only OG, mirrored mean", 10.5f, _, _, _, _, _, 10.2f, {}, 10.5f, 9.9f},
      {"no tolerance: control limits", _, _, 10.3f, 9.7f, _, _, 10, {}, 10.3f, 9.7f},
      {"nothing given keeps the start", _, _, _, _, _, _, 10, {5.0f, 1.0f}, 5.0f, 1.0f},
      {"a given start only widens", _, _, 10.3f, 9.7f, _, _, 10, {20.0f, 0.0f}, 20.0f, 0.0f},
      {"nothing given, empty start", _, _, _, _, _, _, 10, {}, _, _},
  };
  for (const auto &c : przypadki) {
    WierszSetapSPC p;
    p.OG = c.OG;
    p.OD = c.OD;
    p.GLK = c.GLK;
    p.DLK = c.DLK;
    p.MaxX = c.MaxX;
    p.MinX = c.MinX;
    const Zakres z = UstawZakresyP(p, c.X, c.start);
    ASSERT_EQ(z.gora.has_value(), c.gora.has_value()) << c.opis;
    ASSERT_EQ(z.dol.has_value(), c.dol.has_value()) << c.opis;
    if (c.gora) {
      EXPECT_NEAR(*z.gora, *c.gora, 1e-5) << c.opis;
    }
    if (c.dol) {
      EXPECT_NEAR(*z.dol, *c.dol, 1e-5) << c.opis;
    }
  }
}

TEST(GeometriaWykresu, SamplePositionsAndValueHeights) {
  // 6100 twips wide, 10 samples: step (6100 - 1100) / 10 = 500, whatever the number of rows.
  EXPECT_EQ(XProbki(0, 6100, 10), 50.0);
  EXPECT_EQ(XProbki(9, 6100, 10), 4550.0);
  EXPECT_FALSE(XProbki(1, 6100, 0));
  EXPECT_FALSE(XProbki(1, 6100, std::nullopt));

  const Zakres z{10.0f, 0.0f};
  EXPECT_DOUBLE_EQ(*YWartosci(0, z, 3100), 3050); // bottom 50 twips above the lower edge
  EXPECT_DOUBLE_EQ(*YWartosci(10, z, 3100), 50);
  EXPECT_DOUBLE_EQ(*YWartosci(2.5f, z, 3100), 2300);
  EXPECT_FALSE(YWartosci(1, Zakres{1.0f, 1.0f}, 3100));
  EXPECT_FALSE(YWartosci(1, Zakres{1.0f, {}}, 3100));
}

TEST(KlasyHistogramu, HalfOpenClasses) {
  const float v[] = {0.0f, 0.24f, 0.25f, 0.5f, 0.75f, 0.999f, 1.0f, -0.1f};
  EXPECT_EQ(KlasyHistogramu(v, Zakres{1.0f, 0.0f}, 4), (std::vector<int>{2, 1, 1, 2}));
  EXPECT_EQ(KlasyHistogramu(v, Zakres{1.0f, 1.0f}, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(KlasyHistogramu(v, Zakres{1.0f, 0.0f}, 0).empty());

  // Type 0 counts every value of the sample, type 1 only W1.
  const auto w = imagomet::spc::test::WierszZWartosci({0.1, 0.6, 0.7});
  EXPECT_EQ(WartosciHistogramu(w, 0).size(), 3u);
  EXPECT_EQ(WartosciHistogramu(w, 1), (std::vector<float>{0.1f}));
  EXPECT_EQ(WartoscWykresu(w, 1), 0.1f);
  EXPECT_NEAR(*WartoscWykresu(w, 0), 0.46667, 1e-5);
}

TEST(KolorZnacznikaProbki, LaterLinkWinsAndExcludedRowsAreOutlinedWhite) {
  struct Przypadek {
    Klucz IDNot, IDPrz, IDNie;
    std::optional<bool> CzyOb;
    int wypelnienie, obrys;
  };
  const Klucz _;
  const Przypadek przypadki[] = {
      {_, _, _, true, 7, 0},   {1, _, _, true, 15, 0},          {_, 2, _, true, 14, 0},
      {_, _, 3, true, 12, 0},  {1, _, 3, true, 12, 0}, // a note and a non-conformity: light red
      {1, 2, _, true, 14, 0},  {_, 0, _, true, 7, 0},  // "0" is no corrective action
      {_, _, _, false, 7, 15}, {1, _, _, std::nullopt, 15, 15},
  };
  for (const auto &c : przypadki) {
    WierszBazySPC w;
    w.IDNot = c.IDNot;
    w.IDPrz = c.IDPrz;
    w.IDNie = c.IDNie;
    w.CzyOb = c.CzyOb;
    const auto k = KolorZnacznikaProbki(w, 7);
    EXPECT_EQ(k.wypelnienie, c.wypelnienie);
    EXPECT_EQ(k.obrys, c.obrys);
  }
}

TEST(KolorCp, ThresholdsAndTheEqualToCp3Cases) {
  ScopedLocale c(QLocale::C);
  WierszSetapSPC p;
  p.OG = 10.5f;
  p.OD = 9.5f;
  p.Cp1 = 1.0f;
  p.Cp2 = 1.33f;
  p.Cp3 = 1.67f;
  const KolorPanelu kolumna{-1, -2}; // stands for the command column's own colours
  struct Przypadek {
    float wartosc;
    int tlo, tekst;
  };
  const Przypadek przypadki[] = {
      {0.8f, 12, 0}, {1.0f, 14, 0}, {1.5f, 10, 0}, {1.67f, -1, -2}, {2.0f, 9, 15}};
  for (const auto &k : przypadki) {
    PanelCp cp{{9, 15}, QStringLiteral("stary")}, cpk{{9, 15}, QStringLiteral("stary")};
    KolorCp(cp, cpk, kolumna, p, k.wartosc, k.wartosc);
    EXPECT_EQ(cp.kolor.tlo, k.tlo) << k.wartosc;
    EXPECT_EQ(cp.kolor.tekst, k.tekst) << k.wartosc;
    // Cpk is not reset first: equal to Cp3 it keeps what it had.
    const int tloCpk = k.tlo == -1 ? 9 : k.tlo;
    EXPECT_EQ(cpk.kolor.tlo, tloCpk) << k.wartosc;
  }
  PanelCp cp{{12, 0}, QString()}, cpk{{12, 0}, QString()};
  KolorCp(cp, cpk, kolumna, p, 1.5f, 1.234f);
  EXPECT_EQ(cp.napis, QStringLiteral("Cp\r1.50"));
  EXPECT_EQ(cpk.napis, QStringLiteral("Cpk\r1.23"));

  // One tolerance: the Cp panel only gets the reset colours and keeps its caption.
  p.OG.reset();
  PanelCp jeden{{12, 0}, QStringLiteral("Cp\r0.90")}, jedenK{{12, 0}, QString()};
  KolorCp(jeden, jedenK, kolumna, p, 0.0f, 2.0f);
  EXPECT_EQ(jeden.kolor.tlo, -1);
  EXPECT_EQ(jeden.napis, QStringLiteral("Cp\r0.90"));
  EXPECT_EQ(jedenK.kolor.tlo, 9);

  ScopedLocale pl(QLocale::Polish);
  KolorCp(cp, cpk, kolumna, p, 1.5f, 1.5f);
  EXPECT_EQ(cpk.napis, QStringLiteral("Cpk\r1,50"));
}
