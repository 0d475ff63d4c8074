#include "imaging/Subpiksel.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace imagomet::imaging;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Bok = 72;    // picture side
constexpr int Okno = 40;   // search window side
constexpr int Ciemny = 60; // grey on the dark side
constexpr int Jasny = 200; // grey on the bright side
constexpr double Szum = 5; // standard deviation of the noise, grey levels

// A picture rendered with 16 x 16 samples per pixel; pixel u covers [u - 0.5, u + 0.5], so its
// centre is u, as in the points table. `jasnosc(x, y)` is the share of light at a sample (0 or
// 1); `pewny(u, v)` may say a pixel lies wholly on one side (-1 dark, 1 bright, 0 unknown).
QImage wyrenderuj(const std::function<bool(double, double)> &jasny,
                  const std::function<int(int, int)> &pewny, double szum, unsigned ziarno) {
  QImage obraz(Bok, Bok, QImage::Format_RGB32);
  std::mt19937 los(ziarno);
  std::normal_distribution<double> n(0, szum > 0 ? szum : 1);
  constexpr int S = 16;
  for (int v = 0; v < Bok; ++v)
    for (int u = 0; u < Bok; ++u) {
      double udzial = 0;
      if (const int p = pewny(u, v); p != 0) {
        udzial = p > 0 ? 1 : 0;
      } else {
        int ile = 0;
        for (int i = 0; i < S; ++i)
          for (int j = 0; j < S; ++j)
            ile += jasny(u - 0.5 + (i + 0.5) / S, v - 0.5 + (j + 0.5) / S) ? 1 : 0;
        udzial = double(ile) / (S * S);
      }
      double g = Ciemny + (Jasny - Ciemny) * udzial;
      if (szum > 0)
        g += n(los);
      const int b = int(std::lround(std::clamp(g, 0.0, 255.0)));
      obraz.setPixel(u, v, qRgb(b, b, b));
    }
  return obraz;
}

// A straight edge through e with the unit normal n pointing to the bright side.
QImage prosta(QPointF e, QPointF n, double szum, unsigned ziarno) {
  auto odl = [=](double x, double y) { return (x - e.x()) * n.x() + (y - e.y()) * n.y(); };
  return wyrenderuj([=](double x, double y) { return odl(x, y) > 0; },
                    [=](int u, int v) {
                      const double d = odl(u, v);
                      return d > 0.75 ? 1 : d < -0.75 ? -1 : 0;
                    },
                    szum, ziarno);
}

// A dark disc on a bright background.
QImage kolo(QPointF s, double r, double szum, unsigned ziarno) {
  auto odl = [=](double x, double y) { return std::hypot(x - s.x(), y - s.y()) - r; };
  return wyrenderuj([=](double x, double y) { return odl(x, y) > 0; },
                    [=](int u, int v) {
                      const double d = odl(u, v);
                      return d > 0.75 ? 1 : d < -0.75 ? -1 : 0;
                    },
                    szum, ziarno);
}

// One click at a whole pixel, as the measurement session makes it: the window centred on it.
struct Klik {
  QPointF punkt;
  bool znaleziono = false;
};
Klik kliknij(const QImage &obraz, QPoint klik, bool subpiksel) {
  UstawieniaKrawedzi u;
  u.Subpiksel = subpiksel;
  PowierzchnieRobocze r;
  KontekstObrazu k;
  const WynikSzukania w = SzukajKrawedziKlikniecia(obraz, klik, QSize(Okno, Okno), u, r, k);
  return {w.punkt, w.znaleziono};
}

// Errors of a group of clicks: signed along the normal, and that distance split per axis.
struct Bledy {
  double sumaAbs = 0, najwiekszy = 0, sumaX = 0, sumaY = 0;
  int n = 0;
  void dodaj(double blad, QPointF normalna) {
    sumaAbs += std::abs(blad);
    najwiekszy = std::max(najwiekszy, std::abs(blad));
    sumaX += blad * normalna.x();
    sumaY += blad * normalna.y();
    ++n;
  }
  void dodaj(const Bledy &b) {
    sumaAbs += b.sumaAbs;
    najwiekszy = std::max(najwiekszy, b.najwiekszy);
    sumaX += b.sumaX;
    sumaY += b.sumaY;
    n += b.n;
  }
  double srednia() const { return n ? sumaAbs / n : 0; }
  double sredniaX() const { return n ? sumaX / n : 0; }
  double sredniaY() const { return n ? sumaY / n : 0; }
};

} // namespace

// Straight anti-aliased edges at tenths of a pixel and angles 0 to 45 degrees, clicked 3 pixels
// off on either side, with and without noise. The table is printed for the record, beside the
// whole-pixel search from the same clicks.
TEST(Subpiksel, StraightEdgesAtTenthsOfAPixel) {
  std::printf("\nSub-pixel edge error (px), straight edges, contrast %d, noise sigma %.0f\n",
              Jasny - Ciemny, Szum);
  std::printf("%6s | %-23s | %-23s\n", "", "no noise", "noise");
  std::printf("%6s | %11s %11s | %11s %11s\n", "angle", "sub mean/max", "whole m/max",
              "sub mean/max", "whole m/max");
  Bledy razem[2], calePiksele[2];
  unsigned ziarno = 1;
  for (int kat = 0; kat <= 45; kat += 5) {
    Bledy sub[2], cale[2];
    const double a = kat * Pi / 180;
    const QPointF n(std::cos(a), std::sin(a));
    for (int szum = 0; szum < 2; ++szum)
      for (int dziesiate = 0; dziesiate < 10; ++dziesiate) {
        // The edge passes dziesiate / 10 pixel from the centre of pixel (36, 36) along n.
        const QPointF e = QPointF(36, 36) + n * (dziesiate / 10.0);
        const QImage obraz = prosta(e, n, szum ? Szum : 0, ziarno++);
        for (const double strona : {-3.0, 3.0}) {
          const QPointF c = e + n * strona;
          const QPoint klik(int(std::lround(c.x())), int(std::lround(c.y())));
          const Klik s = kliknij(obraz, klik, true);
          ASSERT_TRUE(s.znaleziono) << kat << " " << dziesiate;
          sub[szum].dodaj(QPointF::dotProduct(s.punkt - e, n), n);
          const Klik w = kliknij(obraz, klik, false);
          // Off is the whole-pixel search as it was: whole numbers.
          EXPECT_EQ(w.punkt.x(), std::round(w.punkt.x()));
          EXPECT_EQ(w.punkt.y(), std::round(w.punkt.y()));
          cale[szum].dodaj(QPointF::dotProduct(w.punkt - e, n), n);
        }
      }
    std::printf("%5d° | %5.3f/%5.3f %5.2f/%5.2f | %5.3f/%5.3f %5.2f/%5.2f\n", kat, sub[0].srednia(),
                sub[0].najwiekszy, cale[0].srednia(), cale[0].najwiekszy, sub[1].srednia(),
                sub[1].najwiekszy, cale[1].srednia(), cale[1].najwiekszy);
    for (int szum = 0; szum < 2; ++szum) {
      EXPECT_LT(sub[szum].srednia(), 0.1) << kat << "° noise " << szum;
      EXPECT_LT(sub[szum].najwiekszy, 0.25) << kat << "° noise " << szum;
      razem[szum].dodaj(sub[szum]);
      calePiksele[szum].dodaj(cale[szum]);
    }
  }
  for (int szum = 0; szum < 2; ++szum) {
    std::printf("%s: sub-pixel mean %.3f max %.3f, mean signed X %+.3f Y %+.3f; whole-pixel "
                "mean %.2f max %.2f, mean signed X %+.2f Y %+.2f\n",
                szum ? "noise" : "no noise", razem[szum].srednia(), razem[szum].najwiekszy,
                razem[szum].sredniaX(), razem[szum].sredniaY(), calePiksele[szum].srednia(),
                calePiksele[szum].najwiekszy, calePiksele[szum].sredniaX(),
                calePiksele[szum].sredniaY());
    EXPECT_LT(std::abs(razem[szum].sredniaX()), 0.05);
    EXPECT_LT(std::abs(razem[szum].sredniaY()), 0.05);
  }
}

// Circles: a dark disc clicked 2 pixels inside and outside its outline all round; the error is
// the distance from the centre less the radius.
TEST(Subpiksel, Circles) {
  Bledy wszystkie[2];
  unsigned ziarno = 100;
  for (const double r : {8.3, 14.7, 21.45})
    for (int szum = 0; szum < 2; ++szum) {
      const QPointF s(36.4, 35.8);
      const QImage obraz = kolo(s, r, szum ? Szum : 0, ziarno++);
      for (int i = 0; i < 24; ++i) {
        const double a = i * Pi / 12;
        const QPointF n(std::cos(a), std::sin(a));
        for (const double strona : {-2.0, 2.0}) {
          const QPointF c = s + n * (r + strona);
          const Klik k = kliknij(obraz, {int(std::lround(c.x())), int(std::lround(c.y()))}, true);
          ASSERT_TRUE(k.znaleziono);
          const QPointF d = k.punkt - s;
          const double odl = std::hypot(d.x(), d.y());
          wszystkie[szum].dodaj(odl - r, d / odl);
        }
      }
    }
  for (int szum = 0; szum < 2; ++szum) {
    const Bledy &b = wszystkie[szum];
    std::printf("circles r 8.3/14.7/21.45, %s: mean %.3f max %.3f, mean signed X %+.3f Y %+.3f\n",
                szum ? "noise" : "no noise", b.srednia(), b.najwiekszy, b.sredniaX(), b.sredniaY());
    EXPECT_LT(b.srednia(), 0.1);
    EXPECT_LT(b.najwiekszy, 0.25);
    EXPECT_LT(std::abs(b.sredniaX()), 0.05);
    EXPECT_LT(std::abs(b.sredniaY()), 0.05);
  }
}

// Texture inside a part does not stop the search, and a window with no edge keeps the click.
TEST(Subpiksel, TextureIsNoEdgeAndNoEdgeKeepsTheClick) {
  // A vertical edge at x = 30.3 with a coarse texture (blobs of 2 x 2 pixels, +-12 grey) on
  // the dark side.
  QImage obraz = prosta({30.3, 0}, {1, 0}, 0, 1);
  std::mt19937 los(5);
  for (int v = 0; v < Bok; v += 2)
    for (int u = 0; u < 28; u += 2) {
      const int d = int(los() % 25) - 12;
      for (int i = 0; i < 4; ++i) {
        const int g = qBlue(obraz.pixel(u + i % 2, v + i / 2)) + d;
        obraz.setPixel(u + i % 2, v + i / 2, qRgb(g, g, g));
      }
    }
  int dalekoLaplace = 0;
  for (int v = 20; v < 52; v += 4) {
    UstawieniaKrawedzi u;
    u.MetodaKrawedzie = Laplace;
    PowierzchnieRobocze r;
    KontekstObrazu k;
    const QPointF klik(24, v);
    WynikSzukania w = SzukajKrawedziKlikniecia(obraz, klik, QSize(Okno, Okno), u, r, k);
    dalekoLaplace += std::abs(w.punkt.x() - 30.3) > 2;
    u.Subpiksel = true;
    w = SzukajKrawedziKlikniecia(obraz, klik, QSize(Okno, Okno), u, r, k);
    EXPECT_TRUE(w.znaleziono);
    EXPECT_NEAR(w.punkt.x(), 30.3, 0.25) << v;
    EXPECT_EQ(w.punkt.y(), v); // along a vertical edge the point stays on its row
  }
  EXPECT_GT(dalekoLaplace, 4); // the whole-pixel Laplace search stops on the texture

  UstawieniaKrawedzi u;
  u.Subpiksel = true;
  PowierzchnieRobocze r;
  KontekstObrazu k;
  WynikSzukania w = SzukajKrawedziSubpiksel(prosta({0, 0}, {1, 0}, Szum, 9), {36, 36},
                                            {16, 16, Okno, Okno}, u, r, k);
  EXPECT_EQ(w.punkt, QPointF(36, 36));
  EXPECT_FALSE(w.znaleziono);

  // A window beyond the picture's right border: the surfaces keep an earlier click's window,
  // which must not be searched.
  SzukajKrawedziSubpiksel(obraz, {36, 36}, {4, 16, Okno, Okno}, u, r, k);
  w = SzukajKrawedziSubpiksel(obraz, {90, 36}, {80, 16, Okno, Okno}, u, r, k);
  EXPECT_EQ(w.punkt, QPointF(90, 36));
  EXPECT_FALSE(w.znaleziono);
}
