// The chart frame painted into a picture, checked by a few pixel probes at places computed from
// the chart rules: markers where the scale puts them, with the fill their links ask for, the
// limit steps, the tolerance line rule and the histogram bars.
#include "spc/RysunekRamki.h"
#include "FixturySPC.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace imagomet::spc;

namespace {

constexpr double Ramka_w = 12000, Ramka_h = 4000;
constexpr double Skala = 2.0 / 15; // pixels per twip of the picture

class Rysunek : public ::testing::Test {
protected:
  void SetUp() override {
    o.podpis = "1. Czop/10";
    o.tablice = &tablice;
    auto &p = o.parametr;
    p.ID = 1;
    p.TypKarty = 0;
    p.Gestosc = 10;
    p.IleCp = 10;
    p.Hist = 5;
    p.Format = "0.00";
    p.OG = 11;
    p.OD = 9;
    p.MaxX = 11.5f; // the top lies above OG, so OG gets its line; OD is the bottom
    p.GLK = 10.6f;
    p.DLK = 9.4f;
    p.LS = 10;
    auto w0 = test::WierszZWartosci({10.1, 10.2, 10.15, 10.2, 10.35});
    auto w1 = test::WierszZWartosci({10.3, 10.4, 10.45, 10.4, 10.45});
    auto w2 = test::WierszZWartosci({10.2, 10.25, 10.3, 10.4, 10.35}, false);
    for (auto *w : {&w0, &w1, &w2}) {
      w->GX = 10.6f;
      w->DX = 9.4f;
      w->SX = 10.0f;
    }
    w1.GX = 10.8f; // the upper limit steps up between samples 1 and 2
    w1.IDNot = 4;
    w2.IDNot = 7;
    w2.IDNie = 2; // a note and a non-conformity: light red wins
    o.wiersze = {w0, w1, w2};
  }

  QImage rysuj() {
    PoliczRamke(o);
    QImage obraz(int(Ramka_w * Skala), int(Ramka_h * Skala), QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    QPainter p(&obraz);
    p.scale(Skala, Skala);
    RysujRamke(p, Ramka_w, Ramka_h, o);
    return obraz;
  }
  // The chart picture's rectangle and the position of a point of it in the image.
  QRectF wykres() const { return RozmiescRamke(Ramka_w, Ramka_h).picture2; }
  QPoint px(const QRectF &obszar, double x, double y) const {
    return QPoint(int((obszar.left() + x) * Skala), int((obszar.top() + y) * Skala));
  }
  double x(int i) const { return *XProbki(i, wykres().width(), o.parametr.Gestosc); }
  double y(float v) const {
    const Zakres z = UstawZakresyP(o.parametr, 0, {});
    return *YWartosci(v, z, wykres().height());
  }
  // Whether a pixel of colour c lies within `d` pixels above or below p (lines are thin).
  static bool blisko(const QImage &im, QPoint p, QColor c, int d = 2) {
    for (int k = -d; k <= d; ++k)
      if (im.pixelColor(p.x(), p.y() + k) == c)
        return true;
    return false;
  }

  TabliceSPC tablice;
  ObrazRamki o;
};

} // namespace

TEST_F(Rysunek, MarkersSitWhereTheScalePutsThemWithTheirFills) {
  const QImage im = rysuj();
  const QRectF c = wykres();
  EXPECT_EQ(im.pixelColor(px(c, x(0), y(*o.wiersze[0].Srednia))), KolorPalety(Paleta::TloWykresu));
  EXPECT_EQ(im.pixelColor(px(c, x(1), y(*o.wiersze[1].Srednia))), KolorPalety(Paleta::Bialy));
  EXPECT_EQ(im.pixelColor(px(c, x(2), y(*o.wiersze[2].Srednia))),
            KolorPalety(Paleta::JasnyCzerwony));
  // The outline: black for a counted sample, white for one left out of the statistics.
  const int r = int(50 * Skala);
  EXPECT_TRUE(blisko(im, px(c, x(0), y(*o.wiersze[0].Srednia)) - QPoint(0, r), Qt::black));
  EXPECT_TRUE(blisko(im, px(c, x(2), y(*o.wiersze[2].Srednia)) - QPoint(0, r), Qt::white));
  // Nothing is drawn where a fourth sample would be: fewer rows than Gestosc start at the left.
  EXPECT_EQ(im.pixelColor(px(c, x(5), y(10.3f))), KolorPalety(Paleta::TloWykresu));
}

TEST_F(Rysunek, LimitStepsAndToleranceLines) {
  const QImage im = rysuj();
  const QRectF c = wykres();
  const double krok = x(1) - x(0);
  const QColor czerwony = KolorPalety(Paleta::JasnyCzerwony);
  const QColor niebieski = KolorPalety(Paleta::JasnyNiebieski);
  // Sample 0's steps run from half a step after it to half a step after sample 1.
  EXPECT_TRUE(blisko(im, px(c, x(0) + 0.75 * krok, y(10.6f)), czerwony));
  EXPECT_TRUE(blisko(im, px(c, x(0) + 0.75 * krok, y(9.4f)), czerwony));
  EXPECT_TRUE(blisko(im, px(c, x(0) + 0.75 * krok, y(10.0f)), niebieski));
  // Sample 1's upper limit is 10.8, joined to 10.6 by a vertical segment; sample 1's step then
  // runs at 10.8, and the last sample has no step of its own.
  EXPECT_EQ(im.pixelColor(px(c, x(1) + krok / 2, y(10.7f))), czerwony);
  EXPECT_TRUE(blisko(im, px(c, x(1) + 0.75 * krok, y(10.8f)), czerwony));
  EXPECT_FALSE(blisko(im, px(c, x(2) + 0.75 * krok, y(10.6f)), czerwony));
  // OG lies below the top: its line is drawn; OD is the bottom: no line.
  EXPECT_TRUE(blisko(im, px(c, c.width() - 1000, y(11)), Qt::black));
  EXPECT_FALSE(blisko(im, px(c, c.width() - 1000, y(9) - 30), Qt::black));
}

TEST_F(Rysunek, HistogramBarsLieFromTheLeftAlongTheValueAxis) {
  const QImage im = rysuj();
  const QRectF h = RozmiescRamke(Ramka_w, Ramka_h).picture3;
  const QRectF c = wykres();
  // Classes of 0.5 over [9, 11.5): class 3 ([10, 10.5)) holds all 15 values, the others none.
  const auto pasek = PasekKlasy(3, 15, 15, 5, h.width(), h.height(), c.height());
  ASSERT_TRUE(pasek);
  const double srodek = (pasek->yDol + pasek->yGora) / 2;
  EXPECT_EQ(im.pixelColor(px(h, pasek->dlugosc / 2, srodek)), QColor(Qt::white));
  EXPECT_TRUE(blisko(im, px(h, pasek->dlugosc / 2, pasek->yGora), Qt::black));
  const auto pusty = PasekKlasy(1, 0, 15, 5, h.width(), h.height(), c.height());
  EXPECT_NE(im.pixelColor(px(h, h.width() / 3, (pusty->yDol + pusty->yGora) / 2)),
            QColor(Qt::white));
}

TEST_F(Rysunek, AMissingDataMessageReplacesTheChart) {
  o.komunikat = "Brak danych do przetwarzania";
  const QImage im = rysuj();
  const QRectF c = wykres();
  EXPECT_EQ(im.pixelColor(px(c, x(2), y(*o.wiersze[2].Srednia))), KolorPalety(Paleta::TloWykresu));
  int ciemne = 0;
  const QPoint a = px(c, c.width() / 2 - 1500, c.height() / 2 - 100);
  const QPoint b = px(c, c.width() / 2 + 1500, c.height() / 2 + 300);
  for (int yy = a.y(); yy < b.y(); ++yy)
    for (int xx = a.x(); xx < b.x(); ++xx)
      ciemne += im.pixelColor(xx, yy) == QColor(Qt::black);
  EXPECT_GT(ciemne, 50); // the text, centred on the chart
}
