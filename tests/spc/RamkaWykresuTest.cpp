#include "spc/RamkaWykresu.h"
#include "FixturySPC.h"

#include <gtest/gtest.h>

using namespace imagomet::spc;
using imagomet::spc::test::WierszZWartosci;

namespace {

struct Otoczenie {
  WierszSetapSPC parametr;
  WierszProgramuSPC program;
  WierszUstawienSPC ustawienia;
  TabliceSPC tablice;
  Otoczenie() {
    parametr.TypKarty = 0;
    parametr.Gestosc = 10;
    parametr.Hist = 4;
    parametr.OG = 10.4f;
    parametr.OD = 9.6f;
    parametr.GLK = 10.3f;
    parametr.DLK = 9.5f; // below OD: the bottom of the chart
  }
  ZrodlaStatystyk zrodla() const { return {parametr, program, ustawienia, tablice}; }
};

// A point of the frame value on a chart picture 6100 x 3100 twips.
QPointF twipy(const std::optional<double> &u, const std::optional<double> &t) {
  return UkladWykresu(6100, 3100).map(QPointF(u.value_or(0), t.value_or(0)));
}

} // namespace

TEST(PrzygotujRamke, FewerRowsThanTheChartHolds) {
  Otoczenie o;
  const std::vector<WierszBazySPC> wiersze{WierszZWartosci({10.0, 10.1}),
                                           WierszZWartosci({9.6, 9.7}, false),
                                           WierszZWartosci({10.2, 10.3})};
  const auto r = PrzygotujRamke(wiersze, o.zrodla(), 7);
  ASSERT_EQ(r.punkty.size(), 3u);
  // Step (6100 - 1100) / 10 whatever the number of rows: the points start at the left.
  EXPECT_EQ(twipy(r.punkty[0].u, 0).x(), 50.0);
  EXPECT_EQ(twipy(r.punkty[2].u, 0).x(), 1050.0);
  EXPECT_FLOAT_EQ(*r.zakres.gora, 10.4f);
  EXPECT_FLOAT_EQ(*r.zakres.dol, 9.5f);
  // y = 3050 - (10.05 - 9.5) * 3000 / 0.9
  ASSERT_TRUE(r.punkty[0].t && r.punkty[2].tMaxi);
  EXPECT_NEAR(twipy(0, r.punkty[0].t).y(), 1216.667, 0.05);
  EXPECT_NEAR(twipy(0, r.punkty[2].tMaxi).y(), 3050 - 0.8 * 3000 / 0.9, 0.05);
  // The row left out of the statistics is outlined white but still fills the histogram.
  EXPECT_EQ(r.punkty[1].znacznik.obrys, Paleta::Bialy);
  EXPECT_EQ(r.punkty[1].znacznik.wypelnienie, 7);
  EXPECT_EQ(r.statystyki.m, 2);
  EXPECT_EQ(r.histogram, (std::vector<int>{2, 0, 2, 2}));
  EXPECT_EQ(r.wartosciOstatniej, (std::vector<float>{10.2f, 10.3f}));
  // OG is the top: label only. OD lies above the bottom: its line is drawn.
  EXPECT_FALSE(r.liniaOG);
  EXPECT_TRUE(r.liniaOD);
}

TEST(PrzygotujRamke, SingleIndividualValue) {
  Otoczenie o;
  o.parametr.TypKarty = 1;
  auto w = WierszZWartosci({10.1});
  w.GX = 10.3f;
  const auto r = PrzygotujRamke(std::vector<WierszBazySPC>{w}, o.zrodla(), 7);
  ASSERT_EQ(r.punkty.size(), 1u);
  EXPECT_FALSE(r.punkty[0].tMaxi); // no spread line for individual values
  EXPECT_TRUE(r.punkty[0].tGX);
  EXPECT_FALSE(r.punkty[0].tDX);
  EXPECT_EQ(r.histogram, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_TRUE(PrzygotujRamke({}, o.zrodla(), 7).punkty.empty());
}

TEST(PasekKlasy, BarsStackFromTheBottom) {
  // Histogram 1540 x 3020 beside a chart 3100 high, 4 classes, largest count 4.
  const auto pierwszy = *PasekKlasy(1, 2, 4, 4, 1540, 3020, 3100);
  EXPECT_DOUBLE_EQ(pierwszy.dlugosc, 750);
  EXPECT_DOUBLE_EQ(pierwszy.yDol, 3065);
  EXPECT_DOUBLE_EQ(pierwszy.yGora, 2315);
  EXPECT_DOUBLE_EQ(PasekKlasy(4, 4, 4, 4, 1540, 3020, 3100)->yGora, 65);
  EXPECT_FALSE(PasekKlasy(1, 0, 0, 4, 1540, 3020, 3100));
}
