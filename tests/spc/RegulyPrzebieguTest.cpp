// The run rules: each on a sequence that just triggers it and one that just does not, zones from
// the limits stored with each sample (a change mid-chart, asymmetric limits, none at all), the
// rings on the painted chart and the sentences "Ocena" adds.
#include "spc/RegulyPrzebiegu.h"
#include "FixturySPC.h"
#include "spc/RysunekRamki.h"
#include "spc/RysunekRegul.h"
#include "spc/Stabilnosc.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace imagomet::spc;

namespace {

// Samples whose means lie z sigma from the centre line 10, with control limits 13 and 7.
std::vector<WierszBazySPC> Probki(const std::vector<double> &z) {
  std::vector<WierszBazySPC> w;
  for (double v : z)
    w.push_back(test::WierszSredniej(float(10 + v), 13.0f, 7.0f, 10.0f));
  return w;
}

std::vector<double> Powtorz(int n, double z) {
  return std::vector<double>(size_t(n), z);
}

std::vector<double> Naprzemian(int n, double z) {
  std::vector<double> w;
  for (int i = 0; i < n; ++i)
    w.push_back(i % 2 ? -z : z);
  return w;
}

std::vector<double> operator+(std::vector<double> a, const std::vector<double> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

WyborRegul Tylko(int r) {
  WyborRegul w{};
  w[size_t(r - 1)] = true;
  return w;
}

WyborRegul Wszystkie() {
  WyborRegul w;
  w.fill(true);
  return w;
}

struct Seria {
  int regula, od, doPunktu;
  bool operator==(const Seria &) const = default;
};

std::vector<Seria> Serie(const WynikRegul &w) {
  std::vector<Seria> s;
  for (const auto &x : w.serie)
    s.push_back({x.regula, x.od, x.doPunktu});
  return s;
}

} // namespace

TEST(RegulyPrzebiegu, EachRuleJustTriggersAndJustDoesNot) {
  struct Przypadek {
    const char *opis;
    int regula;
    std::vector<double> z;
    std::vector<Seria> oczekiwane; // empty: the rule does not fire
  };
  const Przypadek przypadki[] = {
      {"beyond the upper limit", 1, {0, 0.5, 3.01}, {{1, 2, 2}}},
      {"on both limits is not beyond", 1, {0, 3.0, -3.0}, {}},
      {"nine above", 2, Powtorz(9, 0.5), {{2, 0, 8}}},
      {"nine below", 2, Powtorz(9, -0.2), {{2, 0, 8}}},
      {"eight above", 2, Powtorz(8, 0.5) + std::vector<double>{-0.5}, {}},
      {"a point on the centre line ends the run",
       2,
       Powtorz(4, 0.5) + Powtorz(1, 0) + Powtorz(4, 0.5),
       {}},
      {"six rising", 3, {0, 0.2, 0.4, 0.6, 0.8, 1.0}, {{3, 0, 5}}},
      {"six falling", 3, {1.0, 0.8, 0.6, 0.4, 0.2, 0}, {{3, 0, 5}}},
      {"a repeated value breaks the trend", 3, {0, 0.2, 0.4, 0.4, 0.6, 0.8, 1.0}, {}},
      {"five rising", 3, {0.5, 0, 0.2, 0.4, 0.6, 0.8, 0.1}, {}},
      {"fourteen alternating", 4, Naprzemian(14, 0.5), {{4, 0, 13}}},
      {"thirteen alternating", 4, Powtorz(1, 0.5) + Naprzemian(13, 0.5), {}},
      {"two of three beyond 2 sigma", 5, {2.5, 0, 2.5}, {{5, 0, 2}}},
      {"two of four beyond 2 sigma", 5, {2.5, 0, 0, 2.5}, {}},
      {"two beyond 2 sigma on opposite sides", 5, {2.5, -2.5, 0}, {}},
      {"exactly 2 sigma is not beyond", 5, {2.0, 2.5}, {}},
      {"four of five beyond 1 sigma", 6, {1.5, 1.5, 0, 1.5, 1.5}, {{6, 0, 4}}},
      {"four of six beyond 1 sigma", 6, {1.5, 1.5, 0, 0, 1.5, 1.5}, {}},
      {"fifteen within 1 sigma, one of them at 1 sigma",
       7,
       Naprzemian(14, 0.3) + std::vector<double>{1.0},
       {{7, 0, 14}}},
      {"fourteen within 1 sigma", 7, Naprzemian(14, 0.3) + std::vector<double>{1.1}, {}},
      {"eight beyond 1 sigma on both sides", 8, Naprzemian(8, 1.5), {{8, 0, 7}}},
      {"eight beyond 1 sigma on one side", 8, Powtorz(8, 1.5), {}},
      {"seven beyond 1 sigma then one within",
       8,
       Naprzemian(7, 1.5) + std::vector<double>{0.9},
       {}},
  };
  for (const auto &p : przypadki) {
    const auto w = SprawdzReguly(Probki(p.z), 0, Tylko(p.regula));
    EXPECT_EQ(Serie(w), p.oczekiwane) << p.opis;
    // Only the completing point is marked.
    for (std::size_t i = 0; i < p.z.size(); ++i) {
      const bool oznaczony = !p.oczekiwane.empty() && int(i) == p.oczekiwane.front().doPunktu;
      EXPECT_EQ(w.punkty[i], oznaczony ? std::vector<int>{p.regula} : std::vector<int>{})
          << p.opis << " point " << i;
    }
    // A rule that is off finds nothing.
    auto bez = Wszystkie();
    bez[size_t(p.regula - 1)] = false;
    for (const auto &s : SprawdzReguly(Probki(p.z), 0, bez).serie)
      EXPECT_NE(s.regula, p.regula) << p.opis;
  }
}

TEST(RegulyPrzebiegu, ALongerRunMarksEachPointThatCompletesItAndIsReportedOnce) {
  const auto w = SprawdzReguly(Probki(Powtorz(11, 0.5)), 0, Tylko(2));
  EXPECT_EQ(Serie(w), (std::vector<Seria>{{2, 0, 8}, {2, 1, 9}, {2, 2, 10}}));
  EXPECT_EQ(w.punkty[7], std::vector<int>{});
  EXPECT_EQ(w.punkty[8], std::vector<int>{2});
  EXPECT_EQ(w.punkty[10], std::vector<int>{2});
  EXPECT_EQ(ZdaniaRegul(w),
            (std::vector<QString>{"Reguła 2: dziewięć kolejnych punktów po jednej stronie linii "
                                  "centralnej (próbki 1–11)."}));
  // One point breaking several rules carries all their numbers.
  const auto v = SprawdzReguly(Probki({0, 2.5, 3.5}), 0, Wszystkie());
  EXPECT_EQ(v.punkty[2], (std::vector<int>{1, 5}));
}

TEST(RegulyPrzebiegu, ZonesComeFromTheLimitsStoredWithEachSample) {
  // Limits tightened to sigma 0.5 for the first five samples, then widened to sigma 1: the same
  // value 12 is beyond the limits in force at sample 3 and within those at sample 8.
  std::vector<WierszBazySPC> w;
  for (int i = 0; i < 10; ++i) {
    const bool waskie = i < 5;
    w.push_back(test::WierszSredniej(i == 3 || i == 8 ? 12.0f : 10.1f, waskie ? 11.5f : 13.0f,
                                     waskie ? 8.5f : 7.0f, 10.0f));
  }
  EXPECT_EQ(Serie(SprawdzReguly(w, 0, Tylko(1))), (std::vector<Seria>{{1, 3, 3}}));

  // Asymmetric limits: each side's sigma is a third of its own distance (above 1, below 1/3).
  auto a = [](float v) { return test::WierszSredniej(v, 13.0f, 9.0f, 10.0f); };
  EXPECT_EQ(Serie(SprawdzReguly(std::vector{a(12.9f), a(9.1f), a(8.9f)}, 0, Tylko(1))),
            (std::vector<Seria>{{1, 2, 2}}));
  // 0.7 below is beyond 2 of the lower side's sigmas, though within 1 of the upper side's.
  EXPECT_EQ(Serie(SprawdzReguly(std::vector{a(9.3f), a(10.0f), a(9.3f)}, 0, Tylko(5))),
            (std::vector<Seria>{{5, 0, 2}}));
  EXPECT_TRUE(SprawdzReguly(std::vector{a(10.7f), a(10.0f), a(10.7f)}, 0, Tylko(5)).serie.empty());

  // Individual-value charts judge W1.
  auto ind = Probki({0, 0});
  ind[1].W[0] = 13.5f;
  EXPECT_EQ(Serie(SprawdzReguly(ind, 1, Tylko(1))), (std::vector<Seria>{{1, 1, 1}}));
}

TEST(RegulyPrzebiegu, ASampleWithoutLimitsIsNotJudgedAndEndsTheZoneRuns) {
  // Nine means above the centre line, the fifth of them stored without limits and far out.
  auto w = Probki(Powtorz(9, 0.5));
  w[4].Srednia = 100.0f;
  w[4].GX.reset();
  const auto v = SprawdzReguly(w, 0, Wszystkie());
  EXPECT_EQ(Serie(v), std::vector<Seria>{});
  EXPECT_FALSE(Strefa(100.0f, w[4]));
  // The trend rule compares values only and still counts that sample; a missing value ends it.
  auto t = Probki({0, 0.2, 0.4, 0.6, 0.8, 1.0});
  t[2].SX.reset();
  EXPECT_EQ(Serie(SprawdzReguly(t, 0, Tylko(3))), (std::vector<Seria>{{3, 0, 5}}));
  t[2].Srednia.reset();
  EXPECT_TRUE(SprawdzReguly(t, 0, Tylko(3)).serie.empty());
  // A side of no width cannot be judged either.
  EXPECT_FALSE(Strefa(9.0f, test::WierszSredniej(9.0f, 13.0f, 10.0f, 10.0f)));
}

TEST(RegulyPrzebiegu, SentencesNameTheSamplesOfEachRule) {
  // Rule 1 at samples 3 and 12; rule 6 once; nothing else.
  const std::vector<double> z{0.2, -0.2, 3.5,  0.2, -0.2, 1.5, 1.5,
                              1.5, 1.5,  -0.2, 0.2, -3.5, 0.2, -0.2};
  const auto zdania = ZdaniaRegul(SprawdzReguly(Probki(z), 0, Wszystkie()));
  EXPECT_EQ(zdania, (std::vector<QString>{
                        "Reguła 1: punkt poza liniami kontrolnymi (3 sigma) (próbki 3, 12).",
                        "Reguła 6: cztery z pięciu kolejnych punktów dalej niż 1 sigma od linii "
                        "centralnej, po tej samej stronie (próbki 6–9)."}));
  EXPECT_EQ(
      ZdaniaRegul(SprawdzReguly(Probki({0, 3.5}), 0, Tylko(1))),
      (std::vector<QString>{"Reguła 1: punkt poza liniami kontrolnymi (3 sigma) (próbka 2)."}));
  EXPECT_TRUE(OpisReguly(0).isEmpty());
  EXPECT_TRUE(OpisReguly(9).isEmpty());
}

TEST(RegulyPrzebiegu, OcenaListsTheRulesAfterTheKovaFindings) {
  ParametrOceny p;
  p.Nazwa = "Czop";
  WierszSetapSPC setap;
  setap.ID = 5;
  setap.TypKarty = 0;
  setap.Gestosc = 12;
  p.setap = setap;
  // An old far point that the chart no longer shows, then twelve samples: nine above the centre
  // line and a newest mean beyond the control limit.
  p.wiersze = Probki(Powtorz(1, 5.0) + Powtorz(2, -0.5) + Powtorz(9, 0.5) + Powtorz(1, 3.5));
  WierszUstawienSPC u; // the KOVA tests: the mean against the control lines
  WyborRegul reguly = Tylko(1);
  reguly[1] = true;
  const auto w = OcenaStabilnosci(std::span(&p, 1), u, TabliceSPC(), reguly);
  EXPECT_EQ(w.raport, "Czop : \r\n\tŚrednia poza liniami kontrolnymi (3s)."
                      "\r\n\tReguła 1: punkt poza liniami kontrolnymi (3 sigma) (próbka 12)."
                      "\r\n\tReguła 2: dziewięć kolejnych punktów po jednej stronie linii "
                      "centralnej (próbki 3–12).\r\n");
  EXPECT_EQ(w.idNajwiecej, 5);
  // No rules chosen: only the KOVA finding.
  EXPECT_EQ(OcenaStabilnosci(std::span(&p, 1), u, TabliceSPC()).raport,
            "Czop : \r\n\tŚrednia poza liniami kontrolnymi (3s).\r\n");
}

TEST(RegulyPrzebiegu, AViolatingPointGetsARingOnThePaintedChart) {
  constexpr double W = 12000, H = 4000, skala = 2.0 / 15;
  TabliceSPC tablice;
  ObrazRamki o;
  o.tablice = &tablice;
  o.parametr.ID = 1;
  o.parametr.TypKarty = 0;
  o.parametr.Gestosc = 10;
  o.parametr.IleCp = 10;
  o.parametr.OG = 15;
  o.parametr.OD = 5;
  o.wiersze = Probki({0.5, -0.5, 3.5, 0.5, -0.5});
  auto rysuj = [&] {
    PoliczRamke(o);
    QImage obraz(int(W * skala), int(H * skala), QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    QPainter p(&obraz);
    p.scale(skala, skala);
    RysujRamke(p, W, H, o);
    return obraz;
  };
  const QRectF c = RozmiescRamke(W, H).picture2;
  const Zakres z = UstawZakresyP(o.parametr, 0, {});
  auto px = [&](int i, double dy) {
    const double x = c.left() + *XProbki(i, c.width(), o.parametr.Gestosc);
    const double y = c.top() + *YWartosci(*o.wiersze[size_t(i)].Srednia, z, c.height()) + dy;
    return QPoint(int(x * skala), int(y * skala));
  };
  const QColor czerwony = KolorPalety(Paleta::JasnyCzerwony);
  auto pierscien = [&](const QImage &im, int i) {
    // The ring crosses the vertical through the point a ring's radius above it.
    const QPoint p = px(i, -PromienPierscienia);
    for (int d = -2; d <= 2; ++d)
      if (im.pixelColor(p.x(), p.y() + d) == czerwony)
        return true;
    return false;
  };
  EXPECT_FALSE(pierscien(rysuj(), 2)); // no rules chosen: no ring
  o.reguly = Tylko(1);
  const QImage im = rysuj();
  EXPECT_TRUE(pierscien(im, 2));
  EXPECT_FALSE(pierscien(im, 3));
  // The rule's number beside the ring, up and to the right.
  int tekst = 0;
  const QPoint a = px(2, -PromienPierscienia - 200);
  for (int y = a.y(); y < a.y() + int(200 * skala); ++y)
    for (int x = a.x() + int(60 * skala); x < a.x() + int(250 * skala); ++x)
      tekst += im.pixelColor(x, y) == czerwony;
  EXPECT_GT(tekst, 3);
}
