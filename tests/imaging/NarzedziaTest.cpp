// The one-click tools on rendered pictures: corners of 30 to 150 degrees and circles of several
// radii, anti-aliased (16 x 16 samples a pixel), at random sub-pixel places and orientations,
// with camera-like noise. Each test prints its error table.

#include "imaging/SubpikselNarzedzia.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace imagomet::imaging;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Ciemny = 60;
constexpr int Jasny = 200;

// jasny(x, y): whether the sample at (x, y) is bright. A pixel whose centre lies further than
// 0.75 from every edge takes its side without sampling.
QImage wyrenderuj(int w, int h, const std::function<bool(double, double)> &jasny,
                  const std::function<double(double, double)> &odlegloscOdKrawedzi, double szum,
                  unsigned ziarno) {
  QImage obraz(w, h, QImage::Format_RGB32);
  std::mt19937 los(ziarno);
  std::normal_distribution<double> n(0, szum > 0 ? szum : 1);
  constexpr int S = 16;
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      double udzial;
      if (odlegloscOdKrawedzi(u, v) > 0.75) {
        udzial = jasny(u, v) ? 1 : 0;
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

double odlegloscOdOdcinka(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double t = std::clamp(
      ((p - a).x() * d.x() + (p - a).y() * d.y()) / (d.x() * d.x() + d.y() * d.y()), 0.0, 1.0);
  const QPointF q = a + t * d - p;
  return std::hypot(q.x(), q.y());
}

// A wedge of `kat` degrees with its apex at c and its bisector at `obrot` radians, bright inside
// (or dark inside when `odwrotnie`): a convex corner of the bright part, or a concave one.
QImage naroznik(QPointF c, double kat, double obrot, bool odwrotnie, double szum, unsigned ziarno,
                int bok) {
  const double pol = kat * Pi / 360;
  const QPointF a1(std::cos(obrot + pol), std::sin(obrot + pol));
  const QPointF a2(std::cos(obrot - pol), std::sin(obrot - pol));
  const auto wewnatrz = [=](double x, double y) {
    const double px = x - c.x(), py = y - c.y();
    return a2.x() * py - a2.y() * px >= 0 && px * a1.y() - py * a1.x() >= 0;
  };
  const double daleko = 4.0 * bok;
  return wyrenderuj(
      bok, bok, [=](double x, double y) { return wewnatrz(x, y) != odwrotnie; },
      [=](double x, double y) {
        return std::min(odlegloscOdOdcinka({x, y}, c, c + daleko * a1),
                        odlegloscOdOdcinka({x, y}, c, c + daleko * a2));
      },
      szum, ziarno);
}

// A dark hole of radius r around s on a bright part.
QImage otwor(QPointF s, double r, double szum, unsigned ziarno, int bok) {
  return wyrenderuj(
      bok, bok, [=](double x, double y) { return std::hypot(x - s.x(), y - s.y()) > r; },
      [=](double x, double y) { return std::abs(std::hypot(x - s.x(), y - s.y()) - r); }, szum,
      ziarno);
}

// The error table, printed once a test has run (gtest's messages would cut into it).
struct Tabela {
  std::string tekst;
  template <class... A> void pisz(const char *f, A... a) {
    char b[256];
    std::snprintf(b, sizeof b, f, a...);
    tekst += b;
  }
  ~Tabela() { std::printf("%s", tekst.c_str()); }
};

struct BledyNarzedzi {
  double sredni = 0, najwiekszy = 0;
  int nieznalezione = 0;
};

} // namespace

// The corner point lands within a tenth of a pixel of the true corner for 30 to 150 degrees,
// convex and concave, with noise (contrast 140 grey levels), clicked up to 3 px off the corner.
TEST(NarzedziaPikselowe, CornerWithinATenthOfAPixel) {
  const double katy[] = {30, 45, 60, 90, 120, 135, 150};
  const double szumy[] = {0, 2, 5, 8};
  constexpr int Proby = 16;
  constexpr int Bok = 120;
  constexpr int Okno = 60;
  std::mt19937 los(7);
  std::uniform_real_distribution<double> ulamek(0, 1), obrot(0, 2 * Pi), przesuniecie(-3, 3);
  Tabela t;
  t.pisz("corner error [px], window %d px: angle x noise sigma (mean / max of %d random corners)\n",
         Okno, Proby);
  t.pisz("%8s", "angle");
  for (double sz : szumy)
    t.pisz("    noise %-4.0f  ", sz);
  t.pisz("\n");
  for (double kat : katy) {
    t.pisz("%7.0f deg", kat);
    for (double szum : szumy) {
      BledyNarzedzi b;
      for (int i = 0; i < Proby; ++i) {
        const QPointF c(Bok / 2 + ulamek(los), Bok / 2 + ulamek(los));
        const QImage obraz = naroznik(c, kat, obrot(los), i % 2 == 1, szum, los(), Bok);
        const QPointF klik = c + QPointF(przesuniecie(los), przesuniecie(los));
        const WynikNaroznika w = SzukajNaroznika(obraz, klik, QSize(Okno, Okno));
        if (!w.znaleziono) {
          ++b.nieznalezione;
          continue;
        }
        const double e = std::hypot(w.punkt.x() - c.x(), w.punkt.y() - c.y());
        b.sredni += e / Proby;
        b.najwiekszy = std::max(b.najwiekszy, e);
        EXPECT_NEAR(w.kat, kat, 0.5) << kat << "° noise " << szum;
      }
      t.pisz("   %5.3f / %5.3f ", b.sredni, b.najwiekszy);
      EXPECT_EQ(b.nieznalezione, 0) << kat << "° noise " << szum;
      // Every corner within a tenth of a pixel up to noise 2 (a contrast of 70 sigma); on average
      // within it at noise 5.
      if (szum <= 2)
        EXPECT_LE(b.najwiekszy, 0.1) << kat << "° noise " << szum;
      if (szum <= 5)
        EXPECT_LE(b.sredni, 0.1) << kat << "° noise " << szum;
    }
    t.pisz("\n");
  }
}

// The circle's radius within 0.05 px and its centre close, from a click anywhere inside the
// hole or on its edge.
TEST(NarzedziaPikselowe, CircleRadiusWithinFiveHundredths) {
  const double promienie[] = {6, 10, 20, 40, 80};
  const double szumy[] = {0, 2, 5, 8};
  constexpr int Proby = 8;
  std::mt19937 los(11);
  std::uniform_real_distribution<double> ulamek(0, 1), kat(0, 2 * Pi), wewnatrz(0, 0.6);
  Tabela t;
  t.pisz("circle error [px]: radius x noise sigma (radius: mean |e| / max |e|; centre: max)\n");
  for (double r : promienie) {
    t.pisz("r %5.0f", r);
    const int bok = int(2 * r) + 40;
    for (double szum : szumy) {
      BledyNarzedzi b;
      double srodekMax = 0;
      for (int i = 0; i < Proby; ++i) {
        const QPointF s(bok / 2 + ulamek(los), bok / 2 + ulamek(los));
        const QImage obraz = otwor(s, r, szum, los(), bok);
        const double a = kat(los);
        // Every fourth click on the edge itself, the rest anywhere in the inner part of the hole.
        const double odl = i % 4 == 3 ? r : wewnatrz(los) * r;
        const QPointF klik = s + odl * QPointF(std::cos(a), std::sin(a));
        const WynikOkregu w = SzukajOkregu(obraz, klik);
        if (!w.znaleziono) {
          ++b.nieznalezione;
          ADD_FAILURE() << "no circle: r " << r << " noise " << szum << " click " << odl / r
                        << " of the radius off the centre";
          continue;
        }
        const double e = std::abs(w.okrag.r - r);
        b.sredni += e / Proby;
        b.najwiekszy = std::max(b.najwiekszy, e);
        srodekMax = std::max(srodekMax, std::hypot(w.okrag.cx - s.x(), w.okrag.cy - s.y()));
      }
      t.pisz("   %5.3f / %5.3f; %5.3f", b.sredni, b.najwiekszy, srodekMax);
      if (szum <= 5 && r >= 10)
        EXPECT_LE(b.najwiekszy, 0.05) << "r " << r << " noise " << szum;
      EXPECT_LE(srodekMax, 0.1) << "r " << r << " noise " << szum;
    }
    t.pisz("\n");
  }
}

// A drag along a slanted edge, or one click beside it, gives the edge's line.
TEST(NarzedziaPikselowe, LineAlongADragOrFromOneClick) {
  constexpr int Bok = 96;
  std::mt19937 los(3);
  for (double stopnie : {0.0, 12.0, 45.0, 80.0}) {
    const double a = stopnie * Pi / 180;
    const QPointF kierunek(std::cos(a), std::sin(a));
    const QPointF c(Bok / 2 + 0.3, Bok / 2 - 0.2);
    // A half-plane: a wedge of 180 degrees.
    const QImage obraz = naroznik(c, 180, a - Pi / 2, false, 4, los(), Bok);
    const auto sprawdz = [&](const WynikLinii &w, const char *jak) {
      ASSERT_TRUE(w.znaleziono) << jak << " " << stopnie;
      EXPECT_LT(OdlegloscOdProstej(w.prosta, c), 0.05) << jak << " " << stopnie;
      EXPECT_LT(
          std::abs(w.prosta.kierunek.x() * kierunek.y() - w.prosta.kierunek.y() * kierunek.x()),
          0.005)
          << jak << " " << stopnie;
      EXPECT_LT(OdlegloscOdProstej(w.prosta, w.punkt), 1e-9) << jak;
    };
    // The drag is a little off the edge and a little slanted against it.
    const QPointF bok(-kierunek.y(), kierunek.x());
    sprawdz(SzukajLiniiWzdluz(obraz, c - 25 * kierunek + 2 * bok, c + 25 * kierunek - 1 * bok,
                              QSize(12, 12)),
            "drag");
    sprawdz(SzukajLinii(obraz, c + 3 * bok, QSize(40, 40)), "click");
  }
}

// What is not there is not found: no corner on a straight edge or a flat picture, no circle on
// a flat picture, and the tools leave the click where it was.
TEST(NarzedziaPikselowe, NothingFoundWhereThereIsNoShape) {
  constexpr int Bok = 96;
  const QPointF c(Bok / 2 + 0.4, Bok / 2 + 0.1);
  const QImage krawedz = naroznik(c, 180, 0.3, false, 3, 1, Bok);
  QImage plaski(Bok, Bok, QImage::Format_RGB32);
  plaski.fill(qRgb(128, 128, 128));
  const QPointF klik(40, 41);
  for (const QImage *obraz : {&krawedz, static_cast<const QImage *>(&plaski)}) {
    const auto w = SzukajNaroznika(*obraz, klik, QSize(40, 40));
    EXPECT_FALSE(w.znaleziono);
    EXPECT_EQ(w.punkt, klik);
  }
  EXPECT_FALSE(SzukajOkregu(plaski, klik).znaleziono);
  EXPECT_FALSE(SzukajLinii(plaski, klik, QSize(40, 40)).znaleziono);
  EXPECT_FALSE(SzukajOkregu(QImage(), klik).znaleziono);
}

TEST(NarzedziaPikselowe, StoredKindValues) {
  EXPECT_EQ(RodzajZWartosci(0), RodzajKlikniecia::Krawedz);
  EXPECT_EQ(RodzajZWartosci(1), RodzajKlikniecia::Naroznik);
  EXPECT_EQ(RodzajZWartosci(2), RodzajKlikniecia::Okrag);
  EXPECT_EQ(RodzajZWartosci(3), RodzajKlikniecia::Linia);
  EXPECT_EQ(RodzajZWartosci(-1), RodzajKlikniecia::Krawedz);
  EXPECT_EQ(RodzajZWartosci(99), RodzajKlikniecia::Krawedz);
}
