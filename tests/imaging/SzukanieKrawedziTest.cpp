#include "imaging/SzukanieKrawedzi.h"

#include "ObrazyTestowe.h"

#include <QLocale>
#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace imagomet::imaging;
using namespace imagomet::imaging::test;

namespace {

QImage bialyZCzarnymi(int w, int h, const std::vector<QPoint> &czarne) {
  QImage obraz = jednolity(w, h, qRgb(255, 255, 255));
  for (const QPoint &p : czarne)
    obraz.setPixel(p, qRgb(0, 0, 0));
  return obraz;
}

std::vector<QPoint> kwadrat(int u0, int v0, int bok) {
  std::vector<QPoint> p;
  for (int u = u0; u < u0 + bok; ++u)
    for (int v = v0; v < v0 + bok; ++v)
      p.emplace_back(u, v);
  return p;
}

// Picture with a vertical step: columns from krok on have grey prawa, the rest lewa.
QImage schodek(int w, int h, int krok, int lewa, int prawa) {
  QImage obraz(w, h, QImage::Format_RGB32);
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      const int g = u >= krok ? prawa : lewa;
      obraz.setPixel(u, v, qRgb(g, g, g));
    }
  return obraz;
}

} // namespace

// Result pictures of 51 x 51 (the default window) have their centre at picture pixel (25, 25).
TEST(ZnajdzKrawedz, MovesThePointAsTheRulesSay) {
  const struct {
    const char *nazwa;
    int w, h;
    std::vector<QPoint> czarne;
    bool znalezionoPrzed;
    double dx, dy;
    bool znalezionoPo;
    QPoint znak; // red mark, (-1, -1) for none
  } przypadki[] = {
      {"dark area", 51, 51, kwadrat(22, 22, 7), false, 1, 0, true, {25, 24}},
      {"centre black, block not", 51, 51, {{25, 25}}, false, 0, 1, true, {25, 25}},
      {"5 right", 51, 51, {{30, 25}}, false, 6, 0, true, {30, 25}},
      {"5 above", 51, 51, {{25, 20}}, false, 0, -4, true, {25, 20}},
      {"5 left", 51, 51, {{20, 25}}, false, -4, 0, true, {20, 25}},
      {"5 below", 51, 51, {{25, 30}}, false, 0, 6, true, {25, 30}},
      {"ring at 40 degrees", 51, 51, {{27, 27}}, false, 3, 3, true, {27, 27}},
      {"nothing black", 51, 51, {}, false, 0, 0, false, {-1, -1}},
      // An earlier search's edge (in the same buffer) is no edge of this one.
      {"nothing black after a found", 51, 51, {}, true, 0, 0, false, {-1, -1}},
      {"single block far away", 51, 51, kwadrat(5, 5, 2), false, -19, -19, false, {5, 5}},
      {"single block after a found", 51, 51, kwadrat(5, 5, 2), true, -19, -19, false, {5, 5}},
      // Tests reaching outside the grid succeed: the left neighbour test moves the block right.
      {"single block in the corner", 51, 51, kwadrat(0, 0, 2), false, -23, -24, false, {1, 0}},
      // The centre row comes from the width: row 25 here, not row 15.
      {"not square", 51, 31, {{25, 25}}, false, 0, 1, true, {25, 25}},
  };
  for (const auto &p : przypadki) {
    QImage wynik = bialyZCzarnymi(p.w, p.h, p.czarne);
    const QImage przed = wynik;
    BuforPikseli bufor;
    if (p.znalezionoPrzed) {
      QImage wczesniej = bialyZCzarnymi(51, 51, {{30, 25}});
      ASSERT_TRUE(ZnajdzKrawedz(wczesniej, bufor, {100, 200}).znaleziono);
    }
    const WynikSzukania w = ZnajdzKrawedz(wynik, bufor, {100, 200});
    EXPECT_EQ(w.punkt.x(), 100 + p.dx) << p.nazwa;
    EXPECT_EQ(w.punkt.y(), 200 + p.dy) << p.nazwa;
    EXPECT_EQ(w.znaleziono, p.znalezionoPo) << p.nazwa;
    for (int v = 0; v < p.h; ++v)
      for (int u = 0; u < p.w; ++u) {
        const QRgb oczekiwany = QPoint(u, v) == p.znak ? qRgb(255, 0, 0) : przed.pixel(u, v);
        ASSERT_EQ(wynik.pixel(u, v), oczekiwany) << p.nazwa << " at " << u << "," << v;
      }
  }
}

// Window geometry on a 200 x 150 source whose grey encodes the position, so the cut can be
// checked; the window surface receives the grey cut from (X0, Y0).
TEST(SzukajKrawedzi, WindowGeometryAndCut) {
  QImage zrodlo(200, 150, QImage::Format_RGB32);
  for (int v = 0; v < 150; ++v)
    for (int u = 0; u < 200; ++u) {
      const int g = (u * 7 + v * 13) % 256;
      zrodlo.setPixel(u, v, qRgb(g, g, g));
    }
  const struct {
    const char *nazwa;
    ProstokatSzukania r;
    int x0, y0, w, h;
  } przypadki[] = {
      {"even side: one more", {75, 55, 50, 50}, 75, 55, 51, 51},
      {"odd side: exact", {75, 55, 51, 51}, 75, 55, 51, 51},
      {"sides differ", {75, 55, 20, 21}, 75, 55, 21, 21},
      {"left rounds half to even", {74.5, 55.5, 10, 10}, 74, 56, 11, 11},
      {"cut at the right border", {180, 55, 50, 50}, 180, 55, 16, 51},
      {"cut at the bottom border, one more row", {75, 120, 50, 50}, 75, 120, 51, 25},
      {"before the first column and row", {-10, -3, 10, 10}, 1, 1, 11, 11},
      {"all zero: whole picture", {0, 0, 0, 0}, 1, 1, 196, 146},
  };
  for (const auto &p : przypadki) {
    PowierzchnieRobocze r;
    KontekstObrazu k;
    SzukajKrawedziPikselowo(zrodlo, {}, p.r, UstawieniaKrawedzi{}, r, k);
    EXPECT_EQ(k.BuforObrazu.szerokosc(), 200);
    ASSERT_EQ(r.okno.size(), QSize(p.w, p.h)) << p.nazwa;
    EXPECT_EQ(r.krawedzie.size(), QSize(p.w, p.h)) << p.nazwa;
    EXPECT_EQ(r.wynik.size(), QSize(p.w, p.h)) << p.nazwa;
    EXPECT_EQ(r.okno.pixel(0, 0), zrodlo.pixel(p.x0, p.y0)) << p.nazwa;
    EXPECT_EQ(r.okno.pixel(p.w - 1, p.h - 1), zrodlo.pixel(p.x0 + p.w - 1, p.y0 + p.h - 1))
        << p.nazwa;
  }

  // Whole picture: from (1, 1), four pixels less each way.
  PowierzchnieRobocze r;
  KontekstObrazu k;
  PodgladKrawedzi(zrodlo, UstawieniaKrawedzi{}, r, k);
  EXPECT_EQ(r.okno.size(), QSize(196, 146));
  EXPECT_EQ(r.okno.pixel(0, 0), zrodlo.pixel(1, 1));
}

TEST(SzukajKrawedzi, WindowCutToNothingLeavesThePoint) {
  const QImage zrodlo = schodek(200, 150, 100, 0, 255);
  const UstawieniaKrawedzi u;
  KontekstObrazu k;
  PowierzchnieRobocze r;
  // Two columns left: the work window would be negative, the surfaces are emptied.
  WynikSzukania w =
      SzukajKrawedziPikselowo(zrodlo, {199, 50}, ProstokatSzukania{198, 25, 50, 50}, u, r, k);
  EXPECT_TRUE(r.okno.isNull());
  EXPECT_TRUE(r.wynik.isNull());
  EXPECT_EQ(w.punkt.x(), 199);
  EXPECT_EQ(w.punkt.y(), 50);

  // Past the picture: the outer window itself is negative and nothing at all changes.
  r.wynik = jednolity(3, 3, qRgb(1, 2, 3));
  w = SzukajKrawedziPikselowo(zrodlo, {199, 50}, ProstokatSzukania{250, 25, 50, 50}, u, r, k);
  EXPECT_EQ(r.wynik.size(), QSize(3, 3));
  EXPECT_EQ(w.punkt.x(), 199);
}

// A click within half a window of a border, where the window is cut, snaps to the edge exactly
// as the same click on the same scene does far from every border (the scene moved by 100 pixels
// right and down in a larger picture). Both runs, fast and plain.
TEST(SzukajKrawedzi, WindowCutAtABorderSnapsAsAWholeWindowDoes) {
  constexpr int W = 160, H = 120, Przesuniecie = 100;
  // Grey 30 before the step and 220 from it on; the step runs down at column krok or across at
  // row krok, in scene coordinates.
  auto scena = [](int w, int h, bool pionowy, int krok, int przesuniecie) {
    QImage obraz(w, h, QImage::Format_RGB32);
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < w; ++u) {
        const int g = (pionowy ? u : v) - przesuniecie >= krok ? 220 : 30;
        obraz.setPixel(u, v, qRgb(g, g, g));
      }
    return obraz;
  };
  const struct {
    const char *nazwa;
    bool pionowy;
    int krok;
    QPoint kursor;
  } przypadki[] = {
      {"left", true, 6, {12, 60}},           {"top", false, 6, {80, 12}},
      {"right", true, W - 8, {W - 14, 60}},  {"bottom", false, H - 10, {80, H - 16}},
      {"top-left corner", true, 6, {12, 8}}, {"top-right corner", false, 6, {W - 14, 12}},
  };
  using Uruchom =
      WynikSzukania (*)(const QImage &, QPointF, const ProstokatSzukania &,
                        const UstawieniaKrawedzi &, PowierzchnieRobocze &, KontekstObrazu &);
  for (Uruchom uruchom :
       {Uruchom(SzukajKrawedziPikselowo), Uruchom(SzukajKrawedziPikselowoKrokami)})
    for (const auto &p : przypadki) {
      auto klik = [&](const QImage &obraz, QPoint kursor) {
        KontekstObrazu k;
        PowierzchnieRobocze r;
        const WynikSzukania w =
            uruchom(obraz, kursor, ProstokatSzukania{kursor.x() - 25.0, kursor.y() - 25.0, 50, 50},
                    UstawieniaKrawedzi{}, r, k);
        EXPECT_TRUE(w.znaleziono) << p.nazwa;
        return std::pair{w.punkt.x(), w.punkt.y()};
      };
      const QPoint daleko = p.kursor + QPoint(Przesuniecie, Przesuniecie);
      const auto [xc, yc] =
          klik(scena(W + 2 * Przesuniecie, H + 2 * Przesuniecie, p.pionowy, p.krok, Przesuniecie),
               daleko);
      // Far from the borders the point lands on the step (one past it, by the search's rule).
      EXPECT_LE(std::abs((p.pionowy ? xc : yc) - Przesuniecie - p.krok), 1) << p.nazwa;
      const auto [x, y] = klik(scena(W, H, p.pionowy, p.krok, 0), p.kursor);
      EXPECT_EQ(x, xc - Przesuniecie) << p.nazwa;
      EXPECT_EQ(y, yc - Przesuniecie) << p.nazwa;
    }
}

// Each operator, run on the cursor 10 pixels left of a step, moves the point onto the step:
// Laplace's values are inverted so that its edges are black like the others'. With no operator
// the edge picture stays white and the point stays.
TEST(SzukajKrawedzi, EveryOperatorSnapsToAStep) {
  const QImage zrodlo = schodek(120, 80, 70, 30, 220);
  const struct {
    int metoda;
    bool rusza;
  } przypadki[] = {{Laplace, true}, {Sobel, true}, {CzarnoBiale, true}, {-1, false}};
  for (bool filtr : {true, false})
    for (const auto &p : przypadki) {
      UstawieniaKrawedzi u;
      u.MetodaKrawedzie = p.metoda;
      u.FiltrBW = filtr;
      KontekstObrazu k;
      PowierzchnieRobocze r;
      const WynikSzukania w =
          SzukajKrawedziPikselowo(zrodlo, {60, 40}, ProstokatSzukania{45, 25, 30, 30}, u, r, k);
      EXPECT_EQ(w.punkt.y(), 40) << p.metoda << " " << filtr;
      if (p.rusza) {
        EXPECT_GE(w.punkt.x(), 69) << p.metoda << " " << filtr;
        EXPECT_LE(w.punkt.x(), 72) << p.metoda << " " << filtr;
        EXPECT_TRUE(w.znaleziono);
      } else {
        EXPECT_EQ(w.punkt.x(), 60) << filtr;
        EXPECT_FALSE(w.znaleziono);
        // Inside the frames the edge picture is white: threshold and filter keep it so.
        EXPECT_EQ(r.krawedzie.pixel(15, 15), qRgb(255, 255, 255));
      }
    }
}

namespace {

// The operators in their plain form: buffer addressing, one channel at a time, each value drawn
// one column to the right; reals rounded half to even.
using Wartosc = std::function<int(const BuforPikseli &, int c, int x, int y)>;

// x and y run from pierwszy to the size less odKonca.
QImage operatorNaiwnie(const BuforPikseli &g, int pierwszy, int odKonca, const Wartosc &wartosc) {
  const int w = g.szerokosc(), h = g.wysokosc();
  QImage e = jednolity(w, h, qRgb(255, 255, 255));
  for (int x = pierwszy; x <= w - odKonca; ++x)
    for (int y = pierwszy; y <= h - odKonca; ++y)
      for (int c = 1; c <= 3; ++c)
        e.scanLine(h - y)[4 * x + (c - 1)] = std::uint8_t(wartosc(g, c, x, y));
  return e;
}

int sobelNaiwnie(const BuforPikseli &b, int c, int x, int y) {
  auto v = [&](int xx, int yy) { return int(b.at(c, xx, yy)); };
  const int gx = std::abs(v(x + 1, y - 1) + 2 * v(x + 1, y) + v(x + 1, y + 1) - v(x - 1, y - 1) -
                          2 * v(x - 1, y) - v(x - 1, y + 1));
  const int gy = std::abs(v(x - 1, y + 1) + 2 * v(x, y + 1) + v(x + 1, y + 1) - v(x - 1, y - 1) -
                          2 * v(x, y - 1) - v(x + 1, y - 1));
  double n = ((255.0 - gx) + (255.0 - gy)) / 2;
  if (n < 0)
    n = 0;
  return int(std::nearbyint(n));
}

int laplaceNaiwnie(const BuforPikseli &b, int c, int x, int y) {
  int inne = 0;
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j)
      if (i != 0 || j != 0)
        inne += b.at(c, x + i, y + j);
  return 255 - std::min(std::abs(24 * b.at(c, x, y) - inne), 255);
}

int bwNaiwnie(const BuforPikseli &b, int c, int x, int y) {
  const int m = std::abs(4 * b.at(c, x, y) - b.at(c, x - 1, y) - b.at(c, x + 1, y) -
                         b.at(c, x, y - 1) - b.at(c, x, y + 1));
  return 255 - std::min(m, 255);
}

} // namespace

TEST(OperatoryKrawedzi, FastFormsGiveTheBytesOfThePlainForms) {
  const struct {
    const char *nazwa;
    std::function<void(const BuforPikseli &, QImage &)> szybki;
    int pierwszy, odKonca;
    Wartosc naiwny;
  } operatory[] = {
      {"Laplace", KrawedzieLaplace, 3, 3, laplaceNaiwnie},
      {"Sobel", KrawedzieSobel, 2, 1, sobelNaiwnie},
      {"BW", KrawedzieBW, 2, 1, bwNaiwnie},
  };
  const QSize rozmiary[] = {{41, 29}, {5, 5}, {3, 3}, {6, 2}};
  for (const auto &o : operatory)
    for (const QSize &r : rozmiary) {
      // Channels differ on purpose: each is computed on its own.
      BuforPikseli g;
      PobierzPiksele(losowy(r.width(), r.height(), 3), g);
      QImage szybki = jednolity(r.width(), r.height(), qRgb(255, 255, 255));
      o.szybki(g, szybki);
      EXPECT_TRUE(teSameBajty(szybki, operatorNaiwnie(g, o.pierwszy, o.odKonca, o.naiwny)))
          << o.nazwa << " " << r.width() << "x" << r.height();
    }
}

// A step from grey 0 to 40 between picture columns 9 and 10: each operator marks the two
// columns next to the step (Laplace four), drawn one column right.
TEST(OperatoryKrawedzi, StepEdge) {
  BuforPikseli g;
  PobierzPiksele(schodek(20, 9, 10, 0, 40), g);
  const struct {
    const char *nazwa;
    std::function<void(const BuforPikseli &, QImage &)> op;
    std::vector<std::pair<int, int>> kolumny; // picture column, value; 255 elsewhere
  } przypadki[] = {
      {"Sobel", KrawedzieSobel, {{10, 175}, {11, 175}}},
      {"BW", KrawedzieBW, {{10, 215}, {11, 215}}},
      {"Laplace", KrawedzieLaplace, {{9, 55}, {10, 0}, {11, 0}, {12, 55}}},
  };
  for (const auto &p : przypadki) {
    QImage e = jednolity(20, 9, qRgb(255, 255, 255));
    p.op(g, e);
    for (int u = 0; u < 20; ++u) {
      int oczekiwana = 255;
      for (const auto &[kol, wart] : p.kolumny)
        if (kol == u)
          oczekiwana = wart;
      EXPECT_EQ(e.pixel(u, 4), qRgb(oczekiwana, oczekiwana, oczekiwana)) << p.nazwa << " " << u;
    }
    // The top and bottom rows are never drawn.
    EXPECT_EQ(e.pixel(10, 0), qRgb(255, 255, 255)) << p.nazwa;
    EXPECT_EQ(e.pixel(10, 8), qRgb(255, 255, 255)) << p.nazwa;
  }
}

TEST(ProgujKrawedzie, MeanAboveThresholdIsWhiteAndTheRightColumnAndTopRowStay) {
  QImage e(3, 2, QImage::Format_RGB32);
  e.setPixel(0, 1, qRgb(100, 100, 100)); // mean 100: black
  e.setPixel(1, 1, qRgb(100, 100, 101)); // mean 100.33: white
  e.setPixel(2, 1, qRgb(10, 10, 10));    // right column: kept
  e.setPixel(0, 0, qRgb(200, 200, 200)); // top row: kept
  e.setPixel(1, 0, qRgb(20, 20, 20));
  e.setPixel(2, 0, qRgb(30, 30, 30));
  BuforPikseli b;
  ProgujKrawedzie(e, b, 100);
  EXPECT_EQ(e.pixel(0, 1), qRgb(0, 0, 0));
  EXPECT_EQ(e.pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(e.pixel(2, 1), qRgb(10, 10, 10));
  EXPECT_EQ(e.pixel(0, 0), qRgb(200, 200, 200));
  EXPECT_EQ(e.pixel(1, 0), qRgb(20, 20, 20));
}

// The filter takes the 2 x 2 block of the pixel, its right neighbour and the two above, each
// channel's mean raised to a whole number, from unfiltered values.
TEST(FiltrFBW, BlockMeanRaisedAgainstTheThreshold) {
  QImage e = jednolity(3, 3, qRgb(255, 255, 255));
  e.setPixel(1, 1, qRgb(0, 0, 0)); // in the blocks of picture pixels (0, 2), (1, 2), (0, 1), (1, 1)
  const struct {
    int f;
    QRgb lewyDolny;
  } przypadki[] = {{192, qRgb(255, 255, 255)}, {193, qRgb(0, 0, 0)}}; // mean 191.25 -> 192
  for (const auto &p : przypadki) {
    QImage wynik;
    BuforPikseli b;
    FiltrFBW(e, wynik, b, p.f);
    ASSERT_EQ(wynik.size(), QSize(3, 3));
    EXPECT_EQ(wynik.pixel(0, 2), p.lewyDolny) << p.f;
    // Picture pixel (1, 1) is judged on its own (unfiltered) block, like its neighbours.
    EXPECT_EQ(wynik.pixel(1, 1), p.lewyDolny) << p.f;
    EXPECT_EQ(wynik.pixel(2, 2), qRgb(255, 255, 255)); // right column kept
    EXPECT_EQ(wynik.pixel(0, 0), qRgb(255, 255, 255)); // top row kept
  }
}

// Whole-picture runs take the method and thresholds of the settings they are given: the
// settings window's preview passes its own, the magnifier the shared ones.
TEST(PodgladKrawedzi, UsesTheGivenMethodAndThresholds) {
  const QImage zrodlo = schodek(60, 40, 30, 30, 220);
  UstawieniaKrawedzi u;
  u.MetodaKrawedzie = Sobel;
  u.FiltrBW = false;
  KontekstObrazu k;
  PowierzchnieRobocze r;
  PodgladKrawedzi(zrodlo, u, r, k);
  // The step (source column 30, window column 29) comes out black one column right.
  EXPECT_EQ(r.krawedzie.pixel(29, 20), qRgb(0, 0, 0));
  EXPECT_EQ(r.krawedzie.pixel(20, 20), qRgb(255, 255, 255));

  u.MetodaKrawedzie = -1; // white edge picture: only the threshold decides
  u.ProgBW = 255;
  PodgladKrawedzi(zrodlo, u, r, k);
  EXPECT_EQ(r.wynik.pixel(20, 20), qRgb(0, 0, 0));
  u.ProgBW = 128;
  PodgladKrawedzi(zrodlo, u, r, k);
  EXPECT_EQ(r.wynik.pixel(20, 20), qRgb(255, 255, 255));

  // Same for the filter threshold: a white picture passes 255 but not 256.
  u.FiltrBW = true;
  u.ProgFBW = 255;
  PodgladKrawedzi(zrodlo, u, r, k);
  EXPECT_EQ(r.wynik.pixel(20, 20), qRgb(255, 255, 255));
  u.ProgBW = 0;
  u.ProgFBW = 256;
  PodgladKrawedzi(zrodlo, u, r, k);
  EXPECT_EQ(r.wynik.pixel(20, 20), qRgb(0, 0, 0));
}

TEST(SzukajKrawedzi, ThreeWhiteFramesOnTheResult) {
  UstawieniaKrawedzi u;
  u.MetodaKrawedzie = -1;
  u.ProgBW = 255; // all black before the frames
  KontekstObrazu k;
  PowierzchnieRobocze r;
  PodgladKrawedzi(jednolity(30, 24, qRgb(9, 9, 9)), u, r, k);
  ASSERT_EQ(r.wynik.size(), QSize(26, 20));
  const QRgb bialy = qRgb(255, 255, 255), czarny = qRgb(0, 0, 0);
  const int w = 26, h = 20, v = 10;
  const std::pair<int, QRgb> kolumny[] = {{0, czarny},   {1, bialy},      {3, bialy},
                                          {4, czarny},   {w - 4, czarny}, {w - 3, bialy},
                                          {w - 1, bialy}};
  for (const auto &[u, kolor] : kolumny)
    EXPECT_EQ(r.wynik.pixel(u, v), kolor) << u;
  EXPECT_EQ(r.wynik.pixel(10, 0), bialy); // the top row keeps the white of the edge picture
  EXPECT_EQ(r.wynik.pixel(10, 2), bialy);
  EXPECT_EQ(r.wynik.pixel(10, h - 3), bialy);
  EXPECT_EQ(r.wynik.pixel(10, h - 4), czarny);
}

TEST(SprawdzKrawedzTest, CaptionWithSizeAndTime) {
  const QLocale przed;
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(podpisTestuKrawedzi(320, 240, 1.5),
            QStringLiteral("Przykad 320 x 240  w czasie 1.5 s"));
  EXPECT_EQ(podpisTestuKrawedzi(64, 48, 0.04), QStringLiteral("Przykad 64 x 48  w czasie 0.0 s"));
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  EXPECT_EQ(podpisTestuKrawedzi(320, 240, 12),
            QStringLiteral("Przykad 320 x 240  w czasie 12,0 s"));

  KontekstObrazu k;
  PowierzchnieRobocze r;
  const WynikTestuKrawedzi t = SprawdzKrawedzTest(losowy(64, 48, 2), UstawieniaKrawedzi{}, r, k);
  QLocale::setDefault(przed);
  EXPECT_TRUE(t.podpis.startsWith(QStringLiteral("Przykad 64 x 48  w czasie ")))
      << t.podpis.toStdString();
  EXPECT_GE(t.sekundy, 0);
  EXPECT_EQ(r.wynik.size(), QSize(60, 44));
}

// The row-by-row run gives every surface and buffer the bytes of the step-by-step run, and the
// same point, for every method, both filter settings, local windows (cut or not) and whole
// pictures, on noise (channels and fourth bytes differ) and on blocks (real edges to find).
TEST(SzukajKrawedzi, RowByRowRunMatchesTheStepByStepRun) {
  // Low-contrast noise gives mid-range operator values, where rounding and thresholds matter.
  QImage szum(90, 70, QImage::Format_RGB32);
  std::mt19937 los(5);
  for (int v = 0; v < 70; ++v)
    for (int u = 0; u < 90; ++u)
      szum.setPixel(u, v, qRgb(120 + los() % 9, 120 + los() % 9, 120 + los() % 9));
  // A 24-bit source is converted on the way in rather than shared.
  const QImage zrodla[] = {losowy(90, 70, 21), bloki(90, 70, 5, 22), bloki(9, 6, 2, 23), szum,
                           losowy(31, 22, 24).convertToFormat(QImage::Format_RGB888)};
  const ProstokatSzukania prostokaty[] = {
      {20, 15, 30, 30}, {21.5, 14, 17, 26}, {70, 50, 50, 50}, {0, 0, 0, 0}, {3, 2, 2, 1}};
  const int metody[] = {Laplace, Sobel, CzarnoBiale, -1, 7};
  const int progi[][2] = {{127, 127}, {235, 240}, {243, 200}, {-5, 300}, {90, 255}};
  int przypadki = 0;
  for (const QImage &zrodlo : zrodla)
    for (const ProstokatSzukania &p : prostokaty)
      for (int metoda : metody)
        for (bool filtr : {true, false})
          for (bool lokalnie : {true, false}) {
            const auto &prog = progi[los() % 5];
            UstawieniaKrawedzi u;
            u.MetodaKrawedzie = metoda;
            u.FiltrBW = filtr;
            u.ProgBW = prog[0];
            u.ProgFBW = prog[1];
            KontekstObrazu ka, kb;
            PowierzchnieRobocze ra, rb;
            WynikSzukania a{{40, 30}, false}, b = a;
            if (lokalnie) {
              a = SzukajKrawedziPikselowo(zrodlo, a.punkt, p, u, ra, ka);
              b = SzukajKrawedziPikselowoKrokami(zrodlo, b.punkt, p, u, rb, kb);
            } else {
              PodgladKrawedzi(zrodlo, u, ra, ka);
              PodgladKrawedziKrokami(zrodlo, u, rb, kb);
            }
            const std::string opis = std::to_string(przypadki++) + " method " +
                                     std::to_string(metoda) + " filter " + std::to_string(filtr) +
                                     " local " + std::to_string(lokalnie);
            EXPECT_EQ(ra.okno.size(), rb.okno.size()) << opis;
            EXPECT_TRUE(ra.okno.isNull() || teSameBajty(ra.okno, rb.okno)) << opis;
            EXPECT_TRUE(ra.krawedzie.isNull() || teSameBajty(ra.krawedzie, rb.krawedzie)) << opis;
            EXPECT_TRUE(ra.wynik.isNull() || teSameBajty(ra.wynik, rb.wynik)) << opis;
            EXPECT_EQ(ra.wynik.isNull(), rb.wynik.isNull()) << opis;
            for (auto [x, y] : {std::pair{&ka.BuforRoboczy, &kb.BuforRoboczy},
                                std::pair{&ka.BuforObrazu, &kb.BuforObrazu}}) {
              ASSERT_EQ(x->bajty(), y->bajty()) << opis;
              if (x->bajty() > 0) {
                EXPECT_EQ(0, std::memcmp(x->dane(), y->dane(), x->bajty())) << opis;
              }
            }
            EXPECT_EQ(a.punkt, b.punkt) << opis;
            EXPECT_EQ(a.znaleziono, b.znaleziono) << opis;
          }
}

// Every row of the operator table, run on a click left of a step: both chains snap onto the
// step and give the same bytes, also on noise, where the row's reach and border rule show.
TEST(OperatoryKrawedzi, EveryRowSnapsToAStepAndBothChainsAgree) {
  const QImage schody = schodek(120, 80, 70, 30, 220);
  const QImage szum = losowy(64, 48, 31);
  const auto &tabela = OperatoryKrawedzi();
  ASSERT_FALSE(tabela.empty());
  for (int metoda = 0; metoda < int(tabela.size()); ++metoda) {
    const std::string nazwa = tabela[std::size_t(metoda)].nazwa;
    ASSERT_EQ(operatorKrawedzi(metoda), &tabela[std::size_t(metoda)]);
    UstawieniaKrawedzi u;
    u.MetodaKrawedzie = metoda;
    u.FiltrBW = !tabela[std::size_t(metoda)].wlasnyProg;
    const ProstokatSzukania p{45, 25, 30, 30};
    KontekstObrazu ka, kb;
    PowierzchnieRobocze ra, rb;
    const WynikSzukania a = SzukajKrawedziPikselowo(schody, {60, 40}, p, u, ra, ka);
    const WynikSzukania b = SzukajKrawedziPikselowoKrokami(schody, {60, 40}, p, u, rb, kb);
    EXPECT_TRUE(a.znaleziono) << nazwa;
    EXPECT_GE(a.punkt.x(), 69) << nazwa;
    EXPECT_LE(a.punkt.x(), 72) << nazwa;
    EXPECT_EQ(a.punkt, b.punkt) << nazwa;
    PodgladKrawedzi(szum, u, ra, ka);
    PodgladKrawedziKrokami(szum, u, rb, kb);
    EXPECT_TRUE(teSameBajty(ra.krawedzie, rb.krawedzie)) << nazwa;
    EXPECT_TRUE(teSameBajty(ra.wynik, rb.wynik)) << nazwa;
  }
  EXPECT_EQ(operatorKrawedzi(-1), nullptr);
  EXPECT_EQ(operatorKrawedzi(int(tabela.size())), nullptr);
}
