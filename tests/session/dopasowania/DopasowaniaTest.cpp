// The least-squares fits against an independent computation (wzorzec_dopasowan.py, run with
// python3 on the same points): noisy circles and lines with one gross outlier, the points the
// 3-sigma rule drops, and the degenerate sets that have no fit.
#include "session/Dopasowania.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace imagomet::session;

namespace {

// Normal noise from a fixed seed, by Box-Muller so the points are the same with any library.
class Szum {
public:
  // The state is seeded once, so every draw depends on all earlier draws from the same object, and
  // the cases built from one object must be made in a fixed order.
  explicit Szum(unsigned ziarno) : g_(ziarno) {}
  double operator()(double sigma) {
    // mt19937 yields 0 to 2^32-1, so adding one and dividing by 2^32+1 keeps u1 inside (0,1) and
    // the logarithm finite, while u2 lies in [0,1).
    const double u1 = (g_() + 1.0) / 4294967297.0, u2 = g_() / 4294967296.0;
    return sigma * std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
  }

private:
  std::mt19937 g_;
};

struct Przypadek {
  const char *nazwa;
  bool okrag;
  std::vector<QPointF> punkty;
  // Przypadek: one fit case, a circle when okrag is set and a line otherwise, with the points
  // handed to both the program and the reference script.
  int odstajacy; // index of the gross outlier, -1: none planted
};

// The noise moves each point along its radius, not sideways; angles step by zakres/n degrees and
// stop short of od+zakres, so a full circle of 40 points sits at 0, 9, ..., 351 degrees.
std::vector<QPointF> naOkregu(QPointF c, double r, double od, double zakres, int n, double sigma,
                              Szum &szum) {
  std::vector<QPointF> p;
  for (int i = 0; i < n; ++i) {
    const double t = (od + zakres * i / n) * M_PI / 180;
    const double rr = r + szum(sigma);
    p.emplace_back(c.x() + rr * std::cos(t), c.y() + rr * std::sin(t));
  }
  return p;
}

// The points run from a to a + dlugosc along the direction, both ends included, with noise only
// across the line; n must be at least two or the step divides by zero.
std::vector<QPointF> naProstej(QPointF a, double katStopnie, double dlugosc, int n, double sigma,
                               Szum &szum) {
  const QPointF d(std::cos(katStopnie * M_PI / 180), std::sin(katStopnie * M_PI / 180));
  const QPointF nrm(-d.y(), d.x());
  std::vector<QPointF> p;
  for (int i = 0; i < n; ++i)
    p.push_back(a + d * (dlugosc * i / (n - 1)) + nrm * szum(sigma));
  return p;
}

// A single Szum serves every case, so adding, removing or reordering a case changes the points of
// every later case, and the planted outlier may then no longer be the only point dropped.
std::vector<Przypadek> przypadki() {
  Szum s(17);
  std::vector<Przypadek> w;
  // The offset is applied to point i only when i is not negative, so cases with -1 keep their
  // generated points.
  auto dodaj = [&](const char *n, bool okrag, std::vector<QPointF> p, int i, QPointF o) {
    if (i >= 0)
      p[static_cast<std::size_t>(i)] += o;
    w.push_back({n, okrag, std::move(p), i});
  };
  dodaj("full circle, outlier 15 px out", true, naOkregu({320.5, 240.25}, 120, 0, 360, 40, 0.5, s),
        7, {15 * std::cos(7 * 9 * M_PI / 180), 15 * std::sin(7 * 9 * M_PI / 180)});
  dodaj("120 degree arc, outlier 10 px in", true, naOkregu({-40, 75}, 60, 200, 120, 30, 0.3, s), 12,
        {10 * std::cos((200 + 48) * M_PI / 180) * -1, 10 * std::sin((200 + 48) * M_PI / 180) * -1});
  dodaj("small circle, no outlier", true, naOkregu({5, 5}, 3, 10, 360, 25, 0.02, s), -1, {});
  dodaj("200 points far from the origin", true, naOkregu({12000, -8000}, 450, 0, 360, 200, 0.8, s),
        150, {0, 40});
  dodaj("line at 30 degrees, outlier 12 px off", false, naProstej({10, 20}, 30, 300, 30, 0.4, s), 4,
        {-6, 10.4});
  dodaj("nearly vertical line", false, naProstej({200, 10}, 89.5, 400, 20, 0.3, s), 15, {9, 0});
  dodaj("short horizontal line, no outlier", false, naProstej({0, 0}, 180, 40, 12, 0.1, s), -1, {});
  return w;
}

// The reference script's answers for every case, in order.
QJsonArray wzorzec(const std::vector<Przypadek> &p) {
  // Each case goes to the script as {rodzaj, punkty}, with the points as [x, y] pairs in their
  // original order.
  QJsonArray wejscie;
  for (const auto &c : p) {
    QJsonArray punkty;
    for (const auto &q : c.punkty)
      punkty.append(QJsonArray{q.x(), q.y()});
    wejscie.append(QJsonObject{{"rodzaj", c.okrag ? "okrag" : "prosta"}, {"punkty", punkty}});
  }
  QProcess py;
  py.start(QStringLiteral("python3"), {QStringLiteral(IMAGOMET_WZORZEC_DOPASOWAN)});
  EXPECT_TRUE(py.waitForStarted()) << "python3 is needed by this test";
  py.write(QJsonDocument(wejscie).toJson(QJsonDocument::Compact));
  // Closing stdin gives the script end of input; waiting for it to finish before this step would
  // hang.
  py.closeWriteChannel();
  // The checks here are non-fatal, so a failed run still returns an array, which may be empty; the
  // size assertion in the caller then stops the test.
  EXPECT_TRUE(py.waitForFinished(60000));
  EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(py.readAllStandardOutput()).array();
}

// Indices of the points the fit did not use, in ascending order.
std::vector<int> odrzucone(const Odrzucenia &o) {
  std::vector<int> w;
  for (std::size_t i = 0; i < o.uzyty.size(); ++i)
    if (!o.uzyty[i])
      w.push_back(static_cast<int>(i));
  return w;
}

// The script's list is kept in its own order, so the comparison with the fit's list also checks
// the order.
std::vector<int> odrzucone(const QJsonValue &v) {
  std::vector<int> w;
  for (const auto &i : v.toArray())
    w.push_back(i.toInt());
  return w;
}

} // namespace

TEST(Dopasowania, NoisyCirclesAndLinesAgreeWithTheIndependentFit) {
  const auto p = przypadki();
  const QJsonArray w = wzorzec(p);
  ASSERT_EQ(w.size(), static_cast<qsizetype>(p.size()));
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto &c = p[i];
    const QJsonObject o = w[static_cast<qsizetype>(i)].toObject();
    SCOPED_TRACE(c.nazwa);
    ASSERT_FALSE(o.isEmpty());
    const std::vector<int> oczekiwane =
        c.odstajacy >= 0 ? std::vector<int>{c.odstajacy} : std::vector<int>{};
    if (c.okrag) {
      const auto f = DopasujOkrag(c.punkty);
      ASSERT_TRUE(f);
      // Both fits see the same points, so a 1e-6 tolerance on the centre and radius allows only
      // rounding differences, not a different set of used points.
      EXPECT_NEAR(f->okrag.cx, o["cx"].toDouble(), 1e-6);
      EXPECT_NEAR(f->okrag.cy, o["cy"].toDouble(), 1e-6);
      EXPECT_NEAR(f->okrag.r, o["r"].toDouble(), 1e-6);
      EXPECT_EQ(odrzucone(f->odrzucenia), odrzucone(o["odrzucone"]));
      // Beyond agreeing with the script, exactly the planted outlier must be dropped, or nothing
      // when none was planted.
      EXPECT_EQ(odrzucone(f->odrzucenia), oczekiwane);
      EXPECT_EQ(f->odrzucenia.odrzucone, static_cast<int>(oczekiwane.size()));
      std::printf("%-36s  r = %.6f  python r = %.6f  dropped %d\n", c.nazwa, f->okrag.r,
                  o["r"].toDouble(), f->odrzucenia.odrzucone);
    } else {
      const auto f = DopasujProsta(c.punkty);
      ASSERT_TRUE(f);
      const auto &l = f->prosta;
      // The same line: parallel directions and the program's point on the script's line.
      const double dx = o["dx"].toDouble(), dy = o["dy"].toDouble();
      // The cross product of the two directions is zero only when the directions are parallel.
      EXPECT_NEAR(std::abs(l.kierunek.x() * dy - l.kierunek.y() * dx), 0, 1e-9);
      // The cross product of the script's direction with the offset from its point to the
      // program's point is zero only when that point lies on the script's line.
      EXPECT_NEAR(std::abs(dx * (l.punkt.y() - o["py"].toDouble()) -
                           dy * (l.punkt.x() - o["px"].toDouble())),
                  0, 1e-6);
      EXPECT_EQ(odrzucone(f->odrzucenia), odrzucone(o["odrzucone"]));
      EXPECT_EQ(odrzucone(f->odrzucenia), oczekiwane);
      // Oriented from the first point taken towards the last.
      const QPointF kierunekPunktow = c.punkty.back() - c.punkty.front();
      // A positive dot product means the direction points from the first point towards the last;
      // the horizontal case at 180 degrees runs towards -x.
      EXPECT_GT(kierunekPunktow.x() * l.kierunek.x() + kierunekPunktow.y() * l.kierunek.y(), 0);
    }
  }
}

TEST(Dopasowania, TheOutlierRuleCanBeSwitchedOffAndExactPointsDropNothing) {
  Szum s(3);
  auto p = naOkregu({100, 100}, 50, 0, 360, 30, 0.2, s);
  p[4] += QPointF(0, 25);
  // The second argument false turns the outlier rule off, so every point is kept.
  const auto bez = DopasujOkrag(p, false);
  const auto z = DopasujOkrag(p);
  ASSERT_TRUE(bez && z);
  EXPECT_EQ(bez->odrzucenia.odrzucone, 0);
  EXPECT_EQ(z->odrzucenia.odrzucone, 1);
  // Dropping the outlier brings the radius back near the truth.
  EXPECT_LT(std::abs(z->okrag.r - 50), std::abs(bez->okrag.r - 50));
  EXPECT_NEAR(z->okrag.r, 50, 0.15);

  // Points exactly on the shapes: rounding residuals are no outliers.
  Szum cisza(1);
  // With sigma zero every draw is zero, so the points lie on the circle up to rounding.
  const auto okrag = DopasujOkrag(naOkregu({-3, 7}, 2.5, 0, 360, 200, 0, cisza));
  ASSERT_TRUE(okrag);
  EXPECT_EQ(okrag->odrzucenia.odrzucone, 0);
  EXPECT_NEAR(okrag->okrag.r, 2.5, 1e-12);
  const auto prosta = DopasujProsta(naProstej({1e4, 1e4}, 12, 80, 200, 0, cisza));
  ASSERT_TRUE(prosta);
  EXPECT_EQ(prosta->odrzucenia.odrzucone, 0);

  // Three points: the fit is their circumcircle.
  const auto trzy = DopasujOkrag({{16, 8}, {6, 18}, {-4, 8}});
  ASSERT_TRUE(trzy);
  EXPECT_NEAR(trzy->okrag.cx, 6, 1e-9);
  EXPECT_NEAR(trzy->okrag.cy, 8, 1e-9);
  EXPECT_NEAR(trzy->okrag.r, 10, 1e-9);
}

TEST(Dopasowania, DegenerateSetsHaveNoFit) {
  const std::vector<QPointF> dwa{{0, 0}, {10, 3}};
  const std::vector<QPointF> naLinii{{0, 0}, {1, 2}, {2, 4}, {3, 6}, {10, 20}};
  // These points are collinear far from the origin.
  const std::vector<QPointF> trzyNaLinii{{1e5, 1e5}, {1e5 + 1, 1e5 + 1}, {1e5 + 7, 1e5 + 7}};
  const std::vector<QPointF> jedno(6, QPointF(12.5, -3));
  // Only two distinct places occur here, and two places cannot define a circle.
  const std::vector<QPointF> dwaRazyDwa{{0, 0}, {0, 0}, {5, 5}, {5, 5}};
  EXPECT_FALSE(DopasujOkrag({}));
  EXPECT_FALSE(DopasujOkrag(dwa));
  EXPECT_FALSE(DopasujOkrag(naLinii));
  EXPECT_FALSE(DopasujOkrag(trzyNaLinii));
  EXPECT_FALSE(DopasujOkrag(jedno));
  EXPECT_FALSE(DopasujOkrag(dwaRazyDwa));
  EXPECT_FALSE(DopasujProsta({}));
  EXPECT_FALSE(DopasujProsta({{4, 4}}));
  EXPECT_FALSE(DopasujProsta(jedno));
  // Two places are enough for a line, however many times each was taken.
  EXPECT_TRUE(DopasujProsta(dwaRazyDwa));
}

TEST(Dopasowania, DistanceAndAngleOfFittedLines) {
  const Prosta os{{0, 0}, {1, 0}};
  // The distance from (3, -4) to the x-axis is 4, and its foot is (3, 0).
  EXPECT_DOUBLE_EQ(OdlegloscOdProstej(os, {3, -4}), 4);
  EXPECT_EQ(RzutNaProsta(os, {3, -4}), QPointF(3, 0));
  // Arms towards each line's points, as KĄT3 measures at its vertex.
  const std::vector<QPointF> wzdluzX{{2, 0}, {4, 0}, {6, 0}};
  const auto l1 = DopasujProsta(wzdluzX);
  struct {
    double kat;
    double oczekiwany;
  } przypadki[] = {{90, 90}, {60, 60}, {120, 120}, {150, 150}};
  for (const auto &c : przypadki) {
    // The expected angles include 120 and 150 degrees, so the angle between the arms is not folded
    // down to 90 degrees or less.
    const double t = c.kat * M_PI / 180;
    // Taken towards the vertex this time: the order does not change the angle.
    const std::vector<QPointF> ramie{{6 * std::cos(t), 6 * std::sin(t)},
                                     {3 * std::cos(t), 3 * std::sin(t)}};
    const auto l2 = DopasujProsta(ramie);
    const auto k = KatMiedzyProstymi(l1->prosta, wzdluzX, l2->prosta, ramie);
    EXPECT_NEAR(k.stopnie, c.oczekiwany, 1e-9) << c.kat;
    ASSERT_TRUE(k.wierzcholek);
    EXPECT_NEAR(k.wierzcholek->x(), 0, 1e-9);
    EXPECT_NEAR(k.wierzcholek->y(), 0, 1e-9);
  }
  const std::vector<QPointF> rownolegla{{0, 5}, {9, 5}};
  const auto k =
      KatMiedzyProstymi(l1->prosta, wzdluzX, DopasujProsta(rownolegla)->prosta, rownolegla);
  // The parallel line y = 5 gives 0 degrees and no vertex.
  EXPECT_EQ(k.stopnie, 0);
  EXPECT_FALSE(k.wierzcholek);
}
