// The computation of one pass: every formula kind, the corrections after display rounding, the
// verdicts, the geometric functions and their failures, and the counting of point rows.
#include "session/Obliczenia.h"

#include "LocaleScope.h"

#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::session;
using sets::WierszParametru;

namespace {

// Correction and Suma are zero, so each case sees only what z() or granice() adds.
WierszParametru parametr(const QString &formula, const QString &format = "0.000") {
  WierszParametru p;
  p.Formula = formula;
  p.Format = format;
  p.NrObraz = 1;
  p.Korekta = 0;
  p.Suma = 0;
  return p;
}

// One row of the table-driven test: a parameter, its points, one scale for both axes, and the text
// and colour expected in cell (1, 1).
struct Przypadek {
  const char *nazwa;
  WierszParametru p;
  std::vector<QPointF> punkty; // rows 1.. in display pixels
  float skala;
  QString oczekiwany;
  Kolor kolor;
};

// A one-parameter pass over the given points.
Komorka policz(const Przypadek &c) {
  std::vector<WierszParametru> par{c.p};
  TabelaPunktow t;
  // The table gets the larger of the point count PoliczPunkty reports (N) and the points given, so
  // a formula naming an unplaced point, as X3 with one point, meets an existing but empty row.
  const auto l = PoliczPunkty(par);
  t.zbuduj(std::max<int>(l.N, static_cast<int>(c.punkty.size())), l.M);
  for (std::size_t i = 0; i < c.punkty.size(); ++i) {
    t(static_cast<int>(i + 1)).X = c.punkty[i].x();
    t(static_cast<int>(i + 1)).Y = c.punkty[i].y();
  }
  TabelaWynikow w;
  // One parameter row and one part, read back as w(1, 1).
  w.zbuduj(1, 1);
  DaneObliczen d;
  d.parametry = &par;
  d.punkty = &t;
  d.SkalaX = d.SkalaY = c.skala;
  RysPoint(d, w);
  return w(1, 1);
}

// Sets the correction, added after display rounding, the Suma switch and the nominal WN: with Suma
// 1 and WN 10, a deviation of 25 × 0.01 = 0.25 shows as 10.25.
WierszParametru z(WierszParametru p, float korekta, int suma = 0, std::optional<float> wn = {}) {
  p.Korekta = korekta;
  p.Suma = suma;
  p.WN = wn;
  return p;
}

// As the cases read them, OG and OD are the upper and lower tolerance limits, and GLK and DLK the
// control limits inside them.
WierszParametru granice(WierszParametru p, std::optional<float> og, std::optional<float> od,
                        std::optional<float> glk, std::optional<float> dlk) {
  p.OG = og;
  p.OD = od;
  p.GLK = glk;
  p.DLK = dlk;
  return p;
}

} // namespace

TEST(Obliczenia, CasesOfOnePass) {
  // The points are 250 display pixels apart; at scale 0.01 that is 2.50, the value every limit
  // case judges, and with correction -0.1 it shows 2.40.
  const std::vector<QPointF> dwa{{100, 0}, {350, 0}};
  // Three points of a circle of radius 5 (calibrated, scale 0.5) centred at (3, 4).
  const std::vector<QPointF> okrag{{16, 8}, {6, 18}, {-4, 8}};
  // 2.50 equal to OG 2.5 is inside the tolerance but above GLK 2.4, so yellow; above OG 2.4 it is
  // red. For the circle, scale 0.5 gives (8,4), (3,9) and (-2,4), each 5 from (3,4), so the
  // diameter is 10.000.
  const Przypadek przypadki[] = {
      {"x difference with a correction after rounding", z(parametr("X2 - X1", "0.00"), -0.1f), dwa,
       0.01f, "2.40", Kolor::Bialy},
      {"deviation plus nominal",
       z(parametr("X2 - X1", "0.00"), 0, 1, 10.0f),
       {{0, 0}, {25, 0}},
       0.01f,
       "10.25",
       Kolor::Bialy},
      {"rounded to the display before the correction",
       z(parametr("X1", "0.0"), 0.04f),
       {{126, 0}},
       0.01f,
       "1.3",
       Kolor::Bialy},
      {"equal to the upper limit is inside",
       granice(parametr("X2 - X1", "0.00"), 2.5f, {}, 2.4f, {}), dwa, 0.01f, "2.50", Kolor::Zolty},
      {"above both limits is red", granice(parametr("X2 - X1", "0.00"), 2.4f, {}, 2.3f, {}), dwa,
       0.01f, "2.50", Kolor::Czerwony},
      {"between the control and tolerance limits is yellow",
       granice(parametr("X2 - X1", "0.00"), {}, 2.0f, {}, 2.6f), dwa, 0.01f, "2.50", Kolor::Zolty},
      {"below the lower limit is red", granice(parametr("X2 - X1", "0.00"), {}, 2.6f, {}, {}), dwa,
       0.01f, "2.50", Kolor::Czerwony},
      {"right angle at the third point",
       parametr("KĄT3(1;2;3)", "0.0"),
       {{10, 0}, {0, 10}, {0, 0}},
       1,
       "90.0",
       Kolor::Bialy},
      {"diameter of three points", parametr("ŚREDNICA3(1;2;3)", "0.000"), okrag, 0.5f, "10.000",
       Kolor::Bialy},
      {"centre x of three points", parametr("OŚX3(1;2;3)", "0.000"), okrag, 0.5f, "3.000",
       Kolor::Bialy},
      {"centre y, lower-case name", parametr("ośy3(1;2;3)", "0.000"), okrag, 0.5f, "4.000",
       Kolor::Bialy},
      {"diameter with a correction", z(parametr("ŚREDNICA3(1;2;3)", "0.000"), 0.1f), okrag, 0.5f,
       "10.100", Kolor::Bialy},
      {"collinear points have no circle",
       parametr("ŚREDNICA3(1;2;3)"),
       {{0, 0}, {1, 1}, {2, 2}},
       1,
       "Błąd",
       Kolor::Bialy},
      {"a zero arm has no angle",
       parametr("KĄT3(1;2;3)"),
       {{0, 0}, {5, 5}, {0, 0}},
       1,
       "Błąd",
       Kolor::Bialy},
      {"a function with two arguments is not computed",
       parametr("ŚREDNICA3(1;2)"),
       {{0, 0}, {1, 1}, {2, 0}},
       1,
       "",
       Kolor::Bialy},
      {"an evaluation error shows Błąd without corrections",
       z(parametr("1 / (X1 - X1)"), 5),
       {{1, 0}},
       1,
       "Błąd",
       Kolor::Bialy},
      {"a formula the parser rejects leaves the cell empty",
       parametr("X1 +* 2"),
       {{1, 0}},
       1,
       "",
       Kolor::Bialy},
      {"a missing point leaves the cell empty", parametr("X3 - X1"), {{1, 0}}, 1, "", Kolor::Bialy},
      {"Z reads the ruler (0 without rulers)",
       parametr("Z1 + 1", "0.0"),
       {{7, 3}},
       1,
       "1.0",
       Kolor::Bialy},
  };
  // Each case runs in a pass of its own; its name in the failure message tells which one failed.
  for (const auto &c : przypadki) {
    const Komorka k = policz(c);
    EXPECT_EQ(k.tekst(), c.oczekiwany) << c.nazwa;
    EXPECT_EQ(k.kolor, c.kolor) << c.nazwa;
  }
}

// A cell's number is the value it shows, whichever separator the locale wrote: rounded to the
// pattern before it is judged, read by a P variable and stored.
TEST(Obliczenia, ACellsNumberIsTheValueItShowsInEitherLocale) {
  // The same pass runs under each locale, so a value written with a decimal comma must still read
  // back as the number shown.
  for (const char *locale : test::kLocales) {
    SCOPED_TRACE(locale);
    test::LocaleScope l(locale);
    // 25.0125 shows as 25.013, above the upper limit it equals: red.
    std::vector<WierszParametru> par{granice(parametr("X2 - X1"), 25.0125f, {}, {}, {}),
                                     parametr("P1 * 2", "0.00"), z(parametr("X1", "0.0"), 0.04f),
                                     parametr("1 / (X1 - X1)"), parametr("X9")};
    TabelaPunktow t;
    t.zbuduj(2, 0);
    // X2 - X1 = 26.2725 - 1.26 = 25.0125, which the pattern 0.000 shows as 25.013, above the upper
    // limit it equals.
    t(1).X = 1.26;
    t(1).Y = 0;
    t(2).X = 26.2725;
    t(2).Y = 0;
    TabelaWynikow w;
    w.zbuduj(static_cast<int>(par.size()), 1);
    DaneObliczen d;
    d.parametry = &par;
    d.punkty = &t;
    d.SkalaX = d.SkalaY = 1;
    RysPoint(d, w);
    // The expected numbers are float literals widened to double, so the stored number must match
    // the shown value at float precision, not the raw 25.0125.
    EXPECT_EQ(w.liczba(1, 1), std::optional<double>(25.013f)) << w.tekst(1, 1).toStdString();
    EXPECT_EQ(w(1, 1).kolor, Kolor::Czerwony);
    // P1 reads the shown 25.013: 25.013 × 2 = 50.026, shown as 50.03.
    EXPECT_EQ(w.liczba(2, 1), std::optional<double>(50.03f)) << w.tekst(2, 1).toStdString();
    // 1.26 shows as 1.3 with one decimal, and the 0.04 correction leaves it at 1.3.
    EXPECT_EQ(w.liczba(3, 1), std::optional<double>(1.3f)) << w.tekst(3, 1).toStdString();
    EXPECT_EQ(w.tekst(4, 1), "Błąd");
    EXPECT_EQ(w.liczba(4, 1), std::nullopt);
    // X9 names a row that the two-row table does not have.
    EXPECT_EQ(w.liczba(5, 1), std::nullopt); // not computed: empty
  }
}

TEST(Obliczenia, PVariablesReadTheTableAsThePassLeavesIt) {
  // Parameter 1 uses P3, which comes later: it sees the previous pass's value of parameter 3;
  // parameter 2 uses P1 of this pass; A1 is the parser's own (0).
  std::vector<WierszParametru> par{parametr("P3 + 1", "0.0"), parametr("P1 * 2 + A1", "0.0"),
                                   parametr("X1", "0.0")};
  TabelaPunktow t;
  // P3 makes the table three rows long although only point 1 is placed.
  const auto l = PoliczPunkty(par);
  EXPECT_EQ(l.N, 3); // every variable's number counts, whatever its letter
  t.zbuduj(l.N, l.M);
  TabelaWynikow w;
  w.zbuduj(3, 1);
  DaneObliczen d;
  d.parametry = &par;
  d.punkty = &t;
  d.SkalaX = d.SkalaY = 1;
  t(1).X = 5;
  t(1).Y = 0;
  // In the first pass parameter 1 reads P3 before parameter 3 is computed and stays empty,
  // parameter 2 reads that empty P1, and WszystkieObliczone reports the gap.
  auto r = RysPoint(d, w);
  EXPECT_EQ(w(1, 1).tekst(), "");
  EXPECT_EQ(w(2, 1).tekst(), "");
  EXPECT_EQ(w(3, 1).tekst(), "5.0");
  EXPECT_FALSE(r.WszystkieObliczone);
  // In the second pass P3 holds 5 from the first pass, giving 6.0, and then P1 × 2 + 0 = 12.0.
  r = RysPoint(d, w);
  EXPECT_EQ(w(1, 1).tekst(), "6.0");
  EXPECT_EQ(w(2, 1).tekst(), "12.0");
  EXPECT_TRUE(r.WszystkieObliczone);
  // Parameter 1 still reads the 5 the last pass left in P3, while parameter 3 takes the new 7.
  t(1).X = 7;
  RysPoint(d, w);
  EXPECT_EQ(w(1, 1).tekst(), "6.0"); // still the value before this pass
  EXPECT_EQ(w(3, 1).tekst(), "7.0");
}

TEST(Obliczenia, CountingAndTheOverlaysOfEachKind) {
  std::vector<WierszParametru> par{parametr("Abs(X1 - X2)"),
                                   parametr("Abs(Y3 - Y4)"),
                                   parametr("Sqr((X1-X2)^2+(Y1-Y2)^2)"),
                                   parametr("(X1-X2)*(Y1-Y2)"),
                                   parametr("ŚREDNICA3(5;6;7)"),
                                   parametr("KĄT3(1;2;8)"),
                                   parametr("COMPARE2"),
                                   parametr("X1 + Y2")};
  const auto l = PoliczPunkty(par);
  // N is the highest point number named, 8 from KĄT3(1;2;8).
  EXPECT_EQ(l.N, 8);
  EXPECT_EQ(l.M, 2);
  TabelaPunktow t;
  t.zbuduj(l.N, l.M);
  const QPointF p[] = {{10, 10}, {60, 40}, {10, 80},  {10, 120},
                       {100, 0}, {0, 100}, {-100, 0}, {30, 30}};
  for (int i = 0; i < 8; ++i) {
    t(i + 1).X = p[i].x();
    t(i + 1).Y = p[i].y();
  }
  TabelaWynikow w;
  w.zbuduj(static_cast<int>(par.size()), 1);
  DaneObliczen d;
  d.parametry = &par;
  d.punkty = &t;
  d.SkalaX = d.SkalaY = 1;
  // COMPARE2 shows WynikiPorownan[2], "12.50", as its text; it is red because it lies above
  // ProcentPix 10.
  d.WynikiPorownan = {"", "", "12.50"};
  d.ProcentPix = 10;
  auto r = RysPoint(d, w);
  std::vector<RodzajNakladki> rodzaje;
  for (const auto &n : r.rysunek.nakladki)
    rodzaje.push_back(n.rodzaj);
  // Each formula kind adds one overlay in parameter order: the X difference, the Y difference, the
  // distance, the product, the circle and the angle; COMPARE2 and X1 + Y2 add none.
  EXPECT_EQ(rodzaje, (std::vector<RodzajNakladki>{RodzajNakladki::OSX, RodzajNakladki::OSY,
                                                  RodzajNakladki::Prz, RodzajNakladki::Pole,
                                                  RodzajNakladki::Srednica, RodzajNakladki::Kat}));
  EXPECT_EQ(r.rysunek.punkty.size(), 8u);
  EXPECT_EQ(w(7, 1).tekst(), "12.50");
  EXPECT_EQ(w(7, 1).kolor, Kolor::Czerwony);            // above ProcentPix
  // Points 5–7 lie 100 from the origin, so the label shows the diameter, 200, with a leading
  // space.
  EXPECT_EQ(r.rysunek.nakladki[4].wartosc, " 200.000"); // uncorrected diameter in the label

  // Points on another image suppress the overlay; overlays off leave only the points.
  t(1).obraz = 1;
  // Point 1 on another image drops every overlay that uses it; only the Y distance of points 3–4
  // and the circle of points 5–7 remain.
  r = RysPoint(d, w);
  EXPECT_EQ(r.rysunek.nakladki.size(), 2u); // the Y distance and the circle stay
  d.nakladki = false;
  t(1).obraz = 0;
  // With overlays off, all 8 points still come back for drawing.
  r = RysPoint(d, w);
  EXPECT_TRUE(r.rysunek.nakladki.empty());
  EXPECT_EQ(r.rysunek.punkty.size(), 8u);
}
