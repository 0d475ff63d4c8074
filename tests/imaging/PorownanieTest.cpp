#include "imaging/Porownanie.h"

#include "ObrazyTestowe.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace imagomet::imaging;
using namespace imagomet::imaging::test;

namespace {

QImage prostokat(int w, int h, QRect czesc, QRgb kolor = qRgb(0, 0, 0)) {
  QImage obraz = jednolity(w, h, qRgb(255, 255, 255));
  for (int v = czesc.top(); v <= czesc.bottom(); ++v)
    for (int u = czesc.left(); u <= czesc.right(); ++u)
      obraz.setPixel(u, v, kolor);
  return obraz;
}

// The picture moved by (du, dv); uncovered pixels white.
QImage przesuniety(const QImage &obraz, int du, int dv) {
  QImage wynik = jednolity(obraz.width(), obraz.height(), qRgb(255, 255, 255));
  for (int v = 0; v < obraz.height(); ++v)
    for (int u = 0; u < obraz.width(); ++u)
      if (u - du >= 0 && v - dv >= 0 && u - du < obraz.width() && v - dv < obraz.height())
        wynik.setPixel(u, v, obraz.pixel(u - du, v - dv));
  return wynik;
}

} // namespace

TEST(ObrysObiektu, ScansFromTheBackgroundCorners) {
  const struct {
    const char *nazwa;
    QImage obraz;
    int lewo, prawo, gora, dol;
  } przypadki[] = {
      {"uniform", jednolity(40, 30, qRgb(90, 90, 90)), 0, 0, 0, 0},
      {"part inside", prostokat(40, 30, QRect(10, 5, 10, 10)), 10, 20, 5, 15},
      {"touching the first column", prostokat(40, 30, QRect(0, 5, 10, 10)), 1, 10, 5, 15},
      {"touching the top row", prostokat(40, 30, QRect(10, 0, 10, 10)), 10, 20, 1, 10},
      {"mean 127 is dark", prostokat(40, 30, QRect(5, 6, 1, 1), qRgb(127, 127, 127)), 5, 6, 6, 7},
      {"mean 127.33 is light", prostokat(40, 30, QRect(5, 6, 1, 1), qRgb(127, 127, 128)), 0, 0, 0,
       0},
      {"empty", QImage(), 0, 0, 0, 0},
  };
  for (const auto &p : przypadki) {
    KontekstObrazu k;
    k.obrys.ObrysLewo = 99;
    const Obrys o = ObrysObiektu(p.obraz, k);
    EXPECT_EQ(o.ObrysLewo, p.lewo) << p.nazwa;
    EXPECT_EQ(o.ObrysPrawo, p.prawo) << p.nazwa;
    EXPECT_EQ(o.ObrysGora, p.gora) << p.nazwa;
    EXPECT_EQ(o.ObrysDol, p.dol) << p.nazwa;
    EXPECT_EQ(k.obrys.ObrysLewo, p.lewo) << p.nazwa;
  }
}

namespace {

// The four scans in their plain form, column by column and row by row over the buffer.
Obrys obrysNaiwnie(const QImage &obraz) {
  BuforPikseli b;
  PobierzPiksele(obraz, b);
  const int W = b.szerokosc(), H = b.wysokosc();
  auto v = [&](int x, int y) { return b.at(1, x, y) + b.at(2, x, y) + b.at(3, x, y) > 381; };
  Obrys o;
  bool r = v(1, 1);
  for (int x = 1; x <= W && o.ObrysLewo < 1; ++x)
    for (int y = 1; y <= H; ++y)
      if (v(x, y) != r) {
        o.ObrysLewo = x - 1;
        break;
      }
  r = v(W, 1);
  for (int x = W; x >= 1 && o.ObrysPrawo == 0; --x)
    for (int y = 1; y <= H; ++y)
      if (v(x, y) != r) {
        o.ObrysPrawo = x;
        break;
      }
  r = v(1, 1);
  for (int y = 1; y <= H && o.ObrysDol == 0; ++y)
    for (int x = 1; x <= W; ++x)
      if (v(x, y) != r) {
        o.ObrysDol = H - y + 1;
        break;
      }
  r = v(W, H);
  for (int y = H; y >= 1 && o.ObrysGora < 1; --y)
    for (int x = 1; x <= W; ++x)
      if (v(x, y) != r) {
        o.ObrysGora = H - y;
        break;
      }
  return o;
}

} // namespace

// The row-by-row scans find what the column-by-column ones find, on random parts that touch
// the borders or not, and on pictures whose corners differ.
TEST(ObrysObiektu, RowScansMatchTheColumnScans) {
  std::mt19937 los(3);
  for (int i = 0; i < 300; ++i) {
    const int w = 1 + int(los() % 30), h = 1 + int(los() % 20);
    QImage obraz = jednolity(w, h, (los() % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const int czesci = int(los() % 4);
    for (int c = 0; c < czesci; ++c) {
      const int u = int(los() % w), v = int(los() % h);
      const QRgb kolor = (los() % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      obraz.setPixel(u, v, kolor);
      if (los() % 2)
        obraz.setPixel(u, (v + 1) % h, kolor);
    }
    KontekstObrazu k;
    const Obrys a = ObrysObiektu(obraz, k), b = obrysNaiwnie(obraz);
    ASSERT_EQ(a.ObrysLewo, b.ObrysLewo) << i;
    ASSERT_EQ(a.ObrysPrawo, b.ObrysPrawo) << i;
    ASSERT_EQ(a.ObrysGora, b.ObrysGora) << i;
    ASSERT_EQ(a.ObrysDol, b.ObrysDol) << i;
  }
}

// Display 200 x 100: 10 % is 20 pixels of width and 10 of height.
TEST(DopasujObrys, TenPercentBoundary) {
  const Obrys wzorzec{10, 60, 20, 60}; // 50 x 40
  const struct {
    Obrys znaleziony;
    bool pasuje;
  } przypadki[] = {
      {{13, 83, 22, 62}, true},  // width 70: +20
      {{13, 84, 22, 62}, false}, // width 71
      {{13, 43, 22, 62}, true},  // width 30: -20
      {{13, 63, 22, 72}, true},  // height 50: +10
      {{13, 63, 22, 73}, false}, // height 51
  };
  for (const auto &p : przypadki) {
    KontekstObrazu k;
    k.PrzesuniecieX = 7;
    k.PrzesuniecieY = 8;
    EXPECT_EQ(DopasujObrys(wzorzec, p.znaleziony, 200, 100, k), p.pasuje);
    EXPECT_EQ(k.PrzesuniecieX, p.pasuje ? 3 : 7);
    EXPECT_EQ(k.PrzesuniecieY, p.pasuje ? 2 : 8);
  }
}

namespace {

struct Porownanie {
  KontekstObrazu k;
  UstawieniaKrawedzi stan;
  PowierzchnieRobocze biezace, wzorca;
  QImage roznice;
  float porownaj(const QImage &biezacy, const QImage &wzorzec, ProstokatSzukania r) {
    return PorownajObszar(biezacy, biezace, wzorzec, wzorca, roznice, r, stan, k);
  }
  bool roznicaCzarna() const {
    for (int v = 0; v < roznice.height(); ++v)
      for (int u = 0; u < roznice.width(); ++u)
        if ((roznice.pixel(u, v) & 0x00FFFFFFu) != 0)
          return false;
    return true;
  }
};

} // namespace

TEST(PorownajObszar, IdenticalAreas) {
  const QImage obraz = bloki(120, 100, 4, 1);
  Porownanie p;
  EXPECT_EQ(p.porownaj(obraz, obraz, {30, 30, 50, 50}), 0.0f);
  EXPECT_EQ(p.k.WynikPorownania, 0.0f);
  EXPECT_EQ(p.k.NajlepszeDx, 0);
  EXPECT_EQ(p.k.NajlepszeDy, 0);
  // The default side 50 gives areas of 53 pixels.
  EXPECT_EQ(p.biezace.okno.size(), QSize(53, 53));
  EXPECT_EQ(p.wzorca.wynik.size(), QSize(53, 53));
  EXPECT_EQ(p.k.ObszarBiezacy.szerokosc(), 53);
  EXPECT_TRUE(p.roznicaCzarna());

  // Uniform areas match at every shift: the first one in the order wins.
  const QImage bialy = jednolity(120, 100, qRgb(255, 255, 255));
  EXPECT_EQ(p.porownaj(bialy, bialy, {30, 30, 50, 50}), 0.0f);
  EXPECT_EQ(p.k.NajlepszeDx, -2);
  EXPECT_EQ(p.k.NajlepszeDy, -2);
}

// Every position differs at every shift: (w - 5)^2 / (w - 6)^2 is above 100 % and is never
// taken over the starting value.
TEST(PorownajObszar, AreasDifferingEverywhereStayAt100) {
  Porownanie p;
  EXPECT_EQ(p.porownaj(jednolity(120, 100, qRgb(255, 255, 255)), jednolity(120, 100, qRgb(0, 0, 0)),
                       {30, 30, 50, 50}),
            100.0f);
  EXPECT_EQ(p.k.NajlepszeDx, -4);
  EXPECT_EQ(p.k.NajlepszeDy, -4);
}

// A reference moved 2 right and 1 up matches at shift (2, 1): a positive dy moves the
// reference area up. The difference picture is then black.
TEST(PorownajObszar, ShiftedCopyIsFound) {
  const QImage obraz = bloki(120, 100, 3, 4);
  Porownanie p;
  EXPECT_EQ(p.porownaj(obraz, przesuniety(obraz, 2, -1), {30, 30, 50, 50}), 0.0f);
  EXPECT_EQ(p.k.NajlepszeDx, 2);
  EXPECT_EQ(p.k.NajlepszeDy, 1);
  EXPECT_TRUE(p.roznicaCzarna());

  // Out of the shift range: no zero, and white marks the differences.
  EXPECT_GT(p.porownaj(obraz, przesuniety(obraz, 5, 0), {30, 30, 50, 50}), 10.0f);
  EXPECT_FALSE(p.roznicaCzarna());
}

// The reference window is moved against the offset of the alignment.
TEST(PorownajObszar, OffsetMovesTheReferenceWindow) {
  const QImage wzorzec = bloki(160, 120, 3, 9);
  const QImage biezacy = przesuniety(wzorzec, -10, -5); // the part 10 left and 5 up
  Porownanie p;
  EXPECT_GT(p.porownaj(biezacy, wzorzec, {40, 40, 30, 30}), 10.0f);
  p.k.PrzesuniecieX = -10;
  p.k.PrzesuniecieY = -5;
  EXPECT_EQ(p.porownaj(biezacy, wzorzec, {40, 40, 30, 30}), 0.0f);
  EXPECT_EQ(p.k.NajlepszeDx, 0);
}

// An area with no position between its margins is not judged: it stays at 100 % instead of
// coming out as 0 % (identical) from an empty count.
TEST(PorownajObszar, AreaCutToNothingIsNotJudgedIdentical) {
  const QImage obraz = bloki(120, 100, 4, 1);
  const struct {
    const char *nazwa;
    ProstokatSzukania r;
  } przypadki[] = {
      {"past the right border", {118, 30, 50, 50}},
      {"narrow at the right border", {111, 30, 50, 50}}, // 5 columns left
      {"tiny side", {30, 30, 0, 0}},
  };
  for (const auto &c : przypadki) {
    Porownanie p;
    EXPECT_EQ(p.porownaj(obraz, obraz, c.r), 100.0f) << c.nazwa;
  }
}
