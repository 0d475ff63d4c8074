// Choosing a sample on a chart frame without widgets: the marker centres where the chart rule
// puts them, the click's hit test around them, and the keyboard selection stepping over samples
// that have no marker.
#include "spc/WyborProbki.h"
#include "FixturySPC.h"
#include "spc/RysunekRamki.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet::spc;

namespace {

constexpr double W = 12000, H = 4000;

class Wybor : public ::testing::Test {
protected:
  void SetUp() override {
    o.tablice = &tablice;
    auto &p = o.parametr;
    p.ID = 1;
    p.TypKarty = 0;
    p.Gestosc = 10;
    p.Hist = 5;
    p.OG = 11; // with both tolerances the value axis runs from OD to OG
    p.OD = 9;
    p.GLK = 10.6f;
    p.DLK = 9.4f;
    o.wiersze = {test::WierszSredniej(10.0f), test::WierszSredniej(10.5f),
                 test::WierszSredniej(10.2f), test::WierszSredniej(9.5f)};
    o.wiersze[2].Srednia.reset(); // no plotted value: no marker
    PoliczRamke(o);
  }
  // Where the chart rule puts sample i with value v, in twips of the frame.
  QPointF srodek(int i, double v) const {
    const QRectF c = RozmiescRamke(W, H).picture2;
    const double krok = (c.width() - 1100) / 10;
    return c.topLeft() +
           QPointF(50 + i * krok, (c.height() - 50) - (v - 9) * (c.height() - 100) / (11 - 9));
  }

  TabliceSPC tablice;
  ObrazRamki o;
};

} // namespace

TEST_F(Wybor, MarkersLieWhereTheChartRulePutsThemAndAClickHitsTheNearest) {
  const auto p = PolozeniaProbek(o, W, H);
  ASSERT_EQ(p.size(), 4u);
  const double wartosci[] = {10.0, 10.5, 0, 9.5};
  for (int i : {0, 1, 3}) {
    ASSERT_TRUE(p[size_t(i)]) << i;
    EXPECT_NEAR(p[size_t(i)]->x(), srodek(i, wartosci[i]).x(), 0.5) << i;
    EXPECT_NEAR(p[size_t(i)]->y(), srodek(i, wartosci[i]).y(), 0.5) << i;
  }
  EXPECT_FALSE(p[2]);

  struct Klik {
    QPointF gdzie;
    std::optional<int> probka;
  };
  const Klik kliki[] = {
      {srodek(1, 10.5), 1},                   // on the centre
      {srodek(3, 9.5) + QPointF(70, -70), 3}, // within the reach (99 twips)
      {srodek(3, 9.5) + QPointF(0, 120), {}}, // beyond it
      {srodek(2, 10.2), {}},                  // where the sample without value would be
      {(srodek(0, 10.0) * 0.4 + srodek(1, 10.5) * 0.6), {}}, // between two markers, far from both
      {srodek(0, 10.0) + QPointF(60, 0), 0},
  };
  for (const auto &k : kliki)
    EXPECT_EQ(ProbkaPod(p, k.gdzie), k.probka) << k.gdzie.x() << "," << k.gdzie.y();

  // Two markers both within reach: the nearer wins.
  std::vector<std::optional<QPointF>> blisko{QPointF(1000, 1000), QPointF(1100, 1000)};
  EXPECT_EQ(ProbkaPod(blisko, QPointF(1060, 1000)), 1);
  EXPECT_EQ(ProbkaPod(blisko, QPointF(1040, 1000)), 0);
}

TEST_F(Wybor, TheKeyboardSelectionStartsAtTheNewestAndSkipsSamplesWithoutAMarker) {
  const auto p = PolozeniaProbek(o, W, H);
  struct Krok {
    std::optional<int> z;
    int krok;
    std::optional<int> na;
  };
  const Krok kroki[] = {
      {{}, -1, 3}, {{}, 0, 3},             // nothing chosen yet: the newest
      {3, -1, 1},                          // over the sample without a marker
      {1, -1, 0},  {0, -1, 0},             // stays at the oldest
      {0, +1, 1},  {1, +1, 3}, {3, +1, 3}, // and at the newest
      {3, -4, 0},  {0, +4, 3},             // Home and End
      {2, -1, 3}, // a selection without a marker starts again at the newest
  };
  for (const auto &k : kroki)
    EXPECT_EQ(PrzesunWybor(p, k.z, k.krok), k.na) << k.z.value_or(-1) << " by " << k.krok;

  // Frames without markers give nothing to choose.
  ObrazRamki komunikat = o;
  komunikat.komunikat = "Brak danych do przetwarzania";
  ObrazRamki tabela = o;
  tabela.tabela = true;
  for (const ObrazRamki *r : {&komunikat, &tabela}) {
    const auto puste = PolozeniaProbek(*r, W, H);
    EXPECT_FALSE(PrzesunWybor(puste, std::nullopt, 0));
    EXPECT_FALSE(ProbkaPod(puste, srodek(1, 10.5)));
  }
}

// A full frame of 100 samples painted as the main window paints it (one pixel is 15 twips): at
// the pixel of every point of the frame's value the painted marker is, and a click there chooses
// that very sample; the sample without a value has neither.
TEST(WyborProbkiNaRysunku, AClickOnEveryPaintedMarkerChoosesItsSample) {
  constexpr double w = 40000, h = 6000, skala = 1.0 / 15;
  constexpr int n = 100;
  TabliceSPC tablice;
  ObrazRamki o;
  o.tablice = &tablice;
  o.parametr.ID = 1;
  o.parametr.TypKarty = 0;
  o.parametr.Gestosc = n;
  o.parametr.IleCp = n;
  o.parametr.Hist = 8;
  o.parametr.OG = 11;
  o.parametr.OD = 9;
  for (int i = 0; i < n; ++i) {
    auto r = test::WierszSredniej(float(10 + 0.8 * std::sin(i * 0.7)));
    r.IDNot = 1; // a white fill, unlike anything else on the chart
    o.wiersze.push_back(r);
  }
  o.wiersze[37].Srednia.reset();
  PoliczRamke(o);

  QImage obraz(int(w * skala), int(h * skala), QImage::Format_RGB32);
  obraz.fill(Qt::gray);
  {
    QPainter p(&obraz);
    p.scale(skala, skala);
    RysujRamke(p, w, h, o);
  }
  const auto polozenia = PolozeniaProbek(o, w, h);
  const QTransform uklad = UkladPunktow(w, h);
  ASSERT_EQ(o.wykres.punkty.size(), size_t(n));
  int trafione = 0;
  for (int i = 0; i < n; ++i) {
    const auto &pt = o.wykres.punkty[size_t(i)];
    if (i == 37) {
      EXPECT_FALSE(pt.t);
      EXPECT_FALSE(polozenia[size_t(i)]);
      continue;
    }
    ASSERT_TRUE(pt.u && pt.t) << i;
    const QPointF srodek = uklad.map(QPointF(*pt.u, *pt.t));
    const QPoint piksel(int(std::floor(srodek.x() * skala)), int(std::floor(srodek.y() * skala)));
    EXPECT_EQ(obraz.pixelColor(piksel), KolorPalety(Paleta::Bialy)) << i;
    // The window hit-tests a click's pixel, scaled back to twips.
    EXPECT_EQ(ProbkaPod(polozenia, QPointF(piksel) / skala), i) << i;
    trafione += ProbkaPod(polozenia, QPointF(piksel) / skala) == i;
  }
  EXPECT_EQ(trafione, n - 1);
  // Where the sample without a value would lie, neither a marker nor a choice.
  const QPointF brak = uklad.map(QPointF(*o.wykres.punkty[37].u, 0.5));
  EXPECT_NE(obraz.pixelColor((brak * skala).toPoint()), KolorPalety(Paleta::Bialy));
}
