// The many-point functions through one pass of RysPoint: their values on calibrated points,
// "Błąd" where no fit exists, the cell kept while a point is missing, the rows they use, the
// dropped points in the cell's tooltip and the overlays.
#include "formula/FunkcjeWielopunktowe.h"
#include "session/Obliczenia.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;
using namespace imagomet::session;
using sets::WierszParametru;

namespace {

WierszParametru parametr(const QString &formula) {
  WierszParametru p;
  p.Formula = formula;
  p.Format = "0.000";
  p.NrObraz = 1;
  return p;
}

// Points on a circle, in display pixels (scale 0.5: calibrated radius = r / 2).
std::vector<std::optional<QPointF>> okrag(QPointF c, double r, int n) {
  std::vector<std::optional<QPointF>> p;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * M_PI * i / n + 0.3;
    p.emplace_back(QPointF(c.x() + r * std::cos(t), c.y() + r * std::sin(t)));
  }
  return p;
}

struct Przebieg {
  Komorka komorka;
  WynikPrzebiegu wynik;
};

Przebieg policz(const WierszParametru &p, const std::vector<std::optional<QPointF>> &punkty,
                const QString &poprzedni = {}) {
  std::vector<WierszParametru> par{p};
  TabelaPunktow t;
  t.zbuduj(std::max<int>(PoliczPunkty(par).N, static_cast<int>(punkty.size())), 0);
  for (std::size_t i = 0; i < punkty.size(); ++i)
    if (punkty[i]) {
      t(static_cast<int>(i + 1)).X = punkty[i]->x();
      t(static_cast<int>(i + 1)).Y = punkty[i]->y();
    }
  TabelaWynikow w;
  w.zbuduj(1, 1);
  w(1, 1).ustaw(poprzedni);
  DaneObliczen d;
  d.parametry = &par;
  d.punkty = &t;
  d.SkalaX = d.SkalaY = 0.5f;
  auto wynik = RysPoint(d, w);
  return {w(1, 1), wynik};
}

std::vector<std::optional<QPointF>> punkty(std::initializer_list<QPointF> l) {
  return {l.begin(), l.end()};
}

} // namespace

TEST(FunkcjeN, ValuesOnCalibratedPoints) {
  const auto kolo = okrag({20, 30}, 10, 8); // calibrated: centre (10, 15), radius 5
  // A line along y = 4 (calibrated) and a point 5 above it; two lines meeting at 60 degrees.
  const auto linia = punkty({{0, 8}, {4, 8}, {8, 8}, {12, 8}, {6, 18}});
  const double t = M_PI / 3;
  const auto katy = punkty({{4, 0},
                            {8, 0},
                            {12, 0},
                            {6 * std::cos(t), 6 * std::sin(t)},
                            {12 * std::cos(t), 12 * std::sin(t)}});
  struct {
    const char *formula;
    std::vector<std::optional<QPointF>> p;
    const char *oczekiwany;
  } przypadki[] = {
      {"ŚREDNICAN(1-8)", kolo, "10.000"},
      {"OŚXN(1-8)", kolo, "10.000"},
      {"OŚYN(1;2;3;4;/;5-8)", kolo, "15.000"},
      {"średnican(1 - 3; 5 ;7)", kolo, "10.000"}, // any case, blanks around the pieces
      {"ODLEGŁOŚĆN(1-4;/;5)", linia, "5.000"},
      {"KĄTN(1-3;/;4-5)", katy, "60.000"},
      {"KĄTN(3;2;1;/;5;4)", katy, "60.000"}, // the order of taking does not matter
  };
  for (const auto &c : przypadki) {
    const auto w = policz(parametr(QString::fromUtf8(c.formula)), c.p);
    EXPECT_EQ(w.komorka.tekst(), QString::fromLatin1(c.oczekiwany)) << c.formula;
    EXPECT_TRUE(w.komorka.podpowiedz.isEmpty()) << c.formula;
    EXPECT_TRUE(w.wynik.WszystkieObliczone) << c.formula;
  }
  // Corrections and the verdict act as on the three-point functions.
  auto p = parametr("ŚREDNICAN(1-8)");
  p.Korekta = 0.1f;
  p.OG = 10.05f;
  const auto w = policz(p, kolo);
  EXPECT_EQ(w.komorka.tekst(), "10.100");
  EXPECT_EQ(w.komorka.kolor, Kolor::Czerwony);
  // The label shows the fit before the correction.
  ASSERT_FALSE(w.wynik.rysunek.nakladki.empty());
  EXPECT_EQ(w.wynik.rysunek.nakladki[0].rodzaj, RodzajNakladki::Srednica);
  EXPECT_EQ(w.wynik.rysunek.nakladki[0].wartosc, " 10.000");
  EXPECT_NEAR(w.wynik.rysunek.nakladki[0].r, 10, 1e-9);
}

TEST(FunkcjeN, AGrossOutlierIsDroppedShownAndCrossedOut) {
  auto kolo = okrag({200, 200}, 100, 24);
  *kolo[9] += QPointF(0, 30); // row 10
  const auto w = policz(parametr("ŚREDNICAN(1-24)"), kolo);
  EXPECT_EQ(w.komorka.tekst(), "100.000");
  EXPECT_EQ(w.komorka.podpowiedz, "Odrzucone punkty (poza 3 sigma): 1 - nr 10");
  const auto &n = w.wynik.rysunek.nakladki;
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0].wartosc, " 100.000 (odrzucone: 1)");
  EXPECT_EQ(n[1].rodzaj, RodzajNakladki::Odrzucony);
  EXPECT_EQ(n[1].p1, *kolo[9]);
}

TEST(FunkcjeN, NoFitShowsBladAndAMissingPointKeepsTheCell) {
  const auto naLinii = punkty({{0, 0}, {2, 2}, {4, 4}, {6, 6}, {9, 1}});
  struct {
    const char *formula;
    std::vector<std::optional<QPointF>> p;
    const char *oczekiwany;
  } przypadki[] = {
      {"ŚREDNICAN(1-4)", naLinii, "Błąd"},        // collinear
      {"ŚREDNICAN(1;2)", naLinii, "Błąd"},        // too few points
      {"ŚREDNICAN(1;1;1;2)", naLinii, "Błąd"},    // a number repeated is one point
      {"ODLEGŁOŚĆN(1;/;5)", naLinii, "Błąd"},     // a line of one point
      {"ODLEGŁOŚĆN(1-3;/;4;5)", naLinii, "Błąd"}, // two points after "/"
      {"KĄTN(1-2;/;3;3)", naLinii, "Błąd"},       // the second line has one point
      {"KĄTN(1-4)", naLinii, ""},                 // one list: does not split
      {"ŚREDNICAN(1-x)", naLinii, ""},
  };
  for (const auto &c : przypadki) {
    const auto w = policz(parametr(QString::fromUtf8(c.formula)), c.p, "7.5");
    EXPECT_EQ(w.komorka.tekst(), QString::fromUtf8(c.oczekiwany)) << c.formula;
  }
  const auto same = punkty({{3, 3}, {3, 3}, {3, 3}, {8, 1}});
  EXPECT_EQ(policz(parametr("ODLEGŁOŚĆN(1-3;/;4)"), same).komorka.tekst(), "Błąd");

  auto brak = okrag({20, 30}, 10, 8);
  brak[5].reset();
  const auto w = policz(parametr("ŚREDNICAN(1-8)"), brak, "7.5");
  EXPECT_EQ(w.komorka.tekst(), "7.5");
  EXPECT_FALSE(w.wynik.WszystkieObliczone);
}

TEST(FunkcjeN, RowsFollowTheLists) {
  EXPECT_EQ(WierszeFormuly("KĄTN(1-4;/;6-9)", 0, false),
            (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
  EXPECT_EQ(WierszeFormuly("ŚREDNICAN(5;2-3;2)", 0, false), (std::vector<int>{5, 2, 3}));
  EXPECT_TRUE(WierszeFormuly("KĄTN(1-4)", 0, false).empty());
  EXPECT_EQ(Rodzaj("KĄTN(1-4;/;5-8)"), RodzajFormuly::Kat);
  EXPECT_EQ(Rodzaj("ODLEGŁOŚĆN(1-4;/;5)"), RodzajFormuly::Okrag); // told by its "Ś"
  const std::vector<WierszParametru> par{parametr("ŚREDNICA3(1;2;3)"),
                                         parametr("ODLEGŁOŚĆN(4-11;/;12)"),
                                         parametr("KĄTN(13-15;/;16-18)")};
  EXPECT_EQ(PoliczPunkty(par).N, 18);
  // A range cannot size a table of millions of rows.
  EXPECT_FALSE(formula::RozbierzFunkcjeN("ŚREDNICAN(1-5000000)").poprawna);
}
