// Probabilities are checked against tests/spc/expectations.py.
#include "spc/Stabilnosc.h"
#include "FixturySPC.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet::spc;
using imagomet::spc::test::WierszSredniej;
using imagomet::spc::test::WierszZWartosci;

namespace {

// Settings for the first kind of control: K of 6 and sigma choice 0. Each test copies them and
// changes only the switches it exercises.
WierszUstawienSPC Ustawienia() {
  WierszUstawienSPC u;
  u.KCp1 = 6.0f;
  u.JakCp1 = 0;
  return u;
}

// Builds a visible parameter (CzyWysW false) under Kontrola 0, with tolerance 9.5 to 10.5 around a
// nominal of 10 and the given rows. Tests later clear setap or one of its limits to reach the
// skipped cases.
ParametrOceny Parametr(const QString &nazwa, qint64 id, std::vector<WierszBazySPC> wiersze) {
  ParametrOceny p;
  p.Nazwa = nazwa;
  p.CzyWysW = false;
  WierszSetapSPC s;
  s.ID = id;
  s.OG = 10.5f;
  s.OD = 9.5f;
  s.LS = 10.0f;
  p.setap = s;
  p.program.Kontrola = 0;
  p.wiersze = std::move(wiersze);
  return p;
}

// Newest row: value-chart limits 10.3 / 9.7 around 10 (sigma 0.1), range and deviation limits.
WierszBazySPC Najnowszy(float srednia, std::vector<double> w = {10.0}) {
  // Srednia is set after the row is built, so the mean under test can differ from the mean of the
  // values w, which only the per-value tests read.
  WierszBazySPC r = WierszZWartosci(w);
  r.Srednia = srednia;
  r.GX = 10.3f;
  r.DX = 9.7f;
  r.SX = 10.0f;
  // A Rozstep of 0.5 lies beyond GR 0.4 and an Odchylenie of 0.25 beyond GS 0.2; the tests use
  // these to trigger the range and deviation findings.
  r.GR = 0.4f;
  r.GS = 0.2f;
  return r;
}

// Keeps only the finding lines of a report: the report is split on CRLF, each line starting with a
// tab is a finding and is returned without the tab, and the "Name : " header lines are dropped.
QStringList Znaleziska(const WynikOceny &w) {
  QStringList z;
  for (const QString &linia : w.raport.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    if (linia.startsWith(QLatin1Char('\t')))
      z << linia.mid(1);
  return z;
}

// Evaluates a single parameter by viewing it as a one-element span, with default tables.
WynikOceny Ocen(const ParametrOceny &p, const WierszUstawienSPC &u) {
  return OcenaStabilnosci(std::span<const ParametrOceny>(&p, 1), u, TabliceSPC());
}

} // namespace

TEST(OcenaStabilnosci, ReportLayoutAndMostFindings) {
  auto pierwszy = Najnowszy(10.35f); // 3.5 sigma above
  pierwszy.Rozstep = 0.5f;
  auto drugi = Najnowszy(9.6f); // 4 sigma below
  drugi.Odchylenie = 0.25f;
  auto trzeci = Najnowszy(10.0f);
  trzeci.Rozstep = 0.5f;
  trzeci.Odchylenie = 0.25f;
  // "Spokojny" has nothing to report, so no header line appears for it. The other parameters keep
  // their input order in the report.
  const std::vector<ParametrOceny> p{Parametr(QStringLiteral("Średnica"), 11, {pierwszy}),
                                     Parametr(QStringLiteral("Spokojny"), 12, {Najnowszy(10.0f)}),
                                     Parametr(QStringLiteral("Długość"), 13, {drugi}),
                                     Parametr(QStringLiteral("Kąt"), 14, {trzeci})};
  const auto w = OcenaStabilnosci(p, Ustawienia(), TabliceSPC());
  EXPECT_EQ(w.raport, QStringLiteral("Średnica : \r\n"
                                     "\tŚrednia poza liniami kontrolnymi (3s).\r\n"
                                     "\tRozstęp poza liniami kontrolnymi.\r\n"
                                     "Długość : \r\n"
                                     "\tŚrednia poza liniami kontrolnymi (3s).\r\n"
                                     "\tOdchylenie poza liniami kontrolnymi.\r\n"
                                     "Kąt : \r\n"
                                     "\tRozstęp poza liniami kontrolnymi.\r\n"
                                     "\tOdchylenie poza liniami kontrolnymi.\r\n"));
  EXPECT_TRUE(w.cosZnaleziono);
  EXPECT_EQ(w.tekst(), w.raport);
  EXPECT_EQ(w.idNajwiecej, 11); // three parameters with two findings: the first one wins

  // A later parameter with more findings takes over.
  auto wiecej = p;
  // At 10.4, Kąt's newest mean also lies beyond 3s, which gives it a third finding. Three beats
  // two, so its ID 14 replaces 11.
  wiecej[3].wiersze.back().Srednia = 10.4f;
  EXPECT_EQ(OcenaStabilnosci(wiecej, Ustawienia(), TabliceSPC()).idNajwiecej, 14);
}

TEST(OcenaStabilnosci, NothingFoundAndSkippedParameters) {
  // The hidden parameter and the one without setap both hold a mean of 11, far beyond the limits,
  // yet neither reports. The parameter without rows is skipped too, and 10.1 lies inside 10.3 /
  // 9.7.
  auto ukryty = Parametr(QStringLiteral("Ukryty"), 1, {Najnowszy(11.0f)});
  ukryty.CzyWysW = true;
  auto bezSetap = Parametr(QStringLiteral("Bez"), 2, {Najnowszy(11.0f)});
  bezSetap.setap.reset();
  const std::vector<ParametrOceny> p{ukryty, bezSetap, Parametr(QStringLiteral("Pusty"), 3, {}),
                                     Parametr(QStringLiteral("Dobry"), 4, {Najnowszy(10.1f)})};
  const auto w = OcenaStabilnosci(p, Ustawienia(), TabliceSPC());
  EXPECT_FALSE(w.cosZnaleziono);
  EXPECT_TRUE(w.raport.isEmpty());
  EXPECT_EQ(w.idNajwiecej, 0);
  EXPECT_EQ(
      w.tekst(),
      QStringLiteral("Nie stwierdzono sygnałów mogących świadczyć o niestabilności procesów."));
}

TEST(OcenaStabilnosci, MeanAndValueTestsBySettings) {
  const std::optional<bool> pusty;
  struct Przypadek {
    const char *opis;
    float srednia;
    std::optional<bool> CzyX2s, CzyP3s;
    bool bezSX;
    QStringList oczekiwane;
  };
  // Values 10.0, 10.35, 9.4: the second beyond 3 sigma, the third beyond 3 sigma and OD.
  const QString dwaS = QStringLiteral("Średnia poza liniami ostrzegania (2s).");
  const QString trzyS = QStringLiteral("Średnia poza liniami kontrolnymi (3s).");
  // With CzyX2s true, a mean beyond 3s still gives only the 2s finding; with CzyX2s empty, the 3s
  // mean test runs. CzyP3s true checks each value against GX / DX, false checks it against OG /
  // OD, and empty checks neither. Values are numbered from 1, so 9.4 is "numer 3".
  const Przypadek przypadki[] = {
      {"2s on, mean beyond 3s: only the 2s finding", 10.35f, true, pusty, false, {dwaS}},
      {"2s on, mean between 2s and 3s", 10.25f, true, pusty, false, {dwaS}},
      {"2s off, mean between 2s and 3s", 10.25f, false, pusty, false, {}},
      {"CzyX2s and CzyP3s empty: 3s mean test, no per-value test",
       10.35f,
       pusty,
       pusty,
       false,
       {trzyS}},
      {"per-value 3s",
       10.0f,
       pusty,
       true,
       false,
       {QStringLiteral("Pomiar numer 2 poza liniami kontrolnymi (3s)."),
        QStringLiteral("Pomiar numer 3 poza liniami kontrolnymi (3s).")}},
      {"per-value tolerance",
       10.0f,
       pusty,
       false,
       false,
       {QStringLiteral("Pomiar numer 3 poza tolerancją.")}},
      {"no SX: only the tolerance test",
       10.9f,
       true,
       false,
       true,
       {QStringLiteral("Pomiar numer 3 poza tolerancją.")}},
      {"no SX, per-value 3s asked: nothing", 10.9f, true, true, true, {}},
  };
  for (const auto &c : przypadki) {
    auto r = Najnowszy(c.srednia, {10.0, 10.35, 9.4});
    // Both stay under GR 0.4 and GS 0.2, so no range or deviation finding mixes into the cases.
    r.Rozstep = 0.1f;
    r.Odchylenie = 0.1f;
    if (c.bezSX) {
      r.SX.reset();
      r.Rozstep = 0.9f; // beyond GR, but the range test needs SX
    }
    auto u = Ustawienia();
    u.CzyX2s = c.CzyX2s;
    u.CzyP3s = c.CzyP3s;
    EXPECT_EQ(Znaleziska(Ocen(Parametr(QStringLiteral("P"), 1, {r}), u)), c.oczekiwane) << c.opis;
  }

  // An empty tolerance limit never triggers.
  auto r = Najnowszy(10.0f, {10.0, 10.35, 9.4});
  r.Rozstep = r.Odchylenie = 0.1f;
  auto p = Parametr(QStringLiteral("P"), 1, {r});
  // Without OD, the 9.4 that gave the tolerance finding in the cases above is no longer checked on
  // the lower side.
  p.setap->OD.reset();
  auto u = Ustawienia();
  u.CzyP3s = false;
  EXPECT_TRUE(Znaleziska(Ocen(p, u)).isEmpty());
}

TEST(OcenaStabilnosci, CapabilityAgainstTheChosenThreshold) {
  // The C locale makes the index in the finding read "=1.44", with a point as the decimal
  // separator.
  imagomet::spc::test::ScopedLocale c(QLocale::C);
  // Two rows of 9.9 and 10.1: mean 10, sigma total sqrt(0.04 / 3); with OG 10.5, OD 9.5 and K 6
  // both indices are 1 / (6 * 0.11547) = 1.4434.
  auto wiersze =
      std::vector<WierszBazySPC>{WierszZWartosci({9.9, 10.1}), WierszZWartosci({9.9, 10.1})};
  auto p = Parametr(QStringLiteral("P"), 1, wiersze);
  p.setap->Cp1 = 1.0f;
  p.setap->Cp2 = 2.0f;
  p.setap->Cp3 = 3.0f;
  auto u = Ustawienia();
  u.CzyPoziomCp = true;
  // The threshold is Cp2 = 2.0. At 1.4434 both indices fall below it, so both lines report.
  u.JakiPoziomCp = 1; // Cp2
  EXPECT_EQ(Znaleziska(Ocen(p, u)),
            (QStringList{QStringLiteral("Niski wartość wskaźnika rozproszenia =1.44"),
                         QStringLiteral("Niski wartość wskaźnika centyryczności =1.44")}));
  // Against Cp1 = 1.0, an index of 1.4434 passes and nothing reports.
  u.JakiPoziomCp = 2; // Cp1
  EXPECT_TRUE(Znaleziska(Ocen(p, u)).isEmpty());
  u.JakiPoziomCp = 3; // no threshold test
  EXPECT_TRUE(Znaleziska(Ocen(p, u)).isEmpty());

  // Only OG: the Cpk line alone, (10.5 - 10) / (3 * 0.11547).
  u.JakiPoziomCp = 1;
  p.setap->OD.reset();
  EXPECT_EQ(Znaleziska(Ocen(p, u)),
            QStringList{QStringLiteral("Niski wartość wskaźnika centyryczności =1.44")});
  // No tolerance at all: Cpk is never computed, so it reports nothing.
  p.setap->OG.reset();
  EXPECT_TRUE(Znaleziska(Ocen(p, u)).isEmpty());
}

TEST(PrawdopodobienstwoSerii, RunsOnOneSideOfTheCentreLine) {
  WierszSetapSPC p;
  p.OG = 10.6f;
  p.OD = 9.4f;
  // Rows are listed from oldest to newest. With bezSX the centre line is cleared, so the
  // probability must take its centre and sigma from OG and OD.
  auto wiersze = [](std::vector<float> odNajstarszego, bool bezSX = false) {
    std::vector<WierszBazySPC> w;
    for (float s : odNajstarszego) {
      w.push_back(WierszSredniej(s));
      if (bezSX)
        w.back().SX.reset();
    }
    return w;
  };
  struct Przypadek {
    const char *opis;
    std::vector<WierszBazySPC> w;
    double P;
  };
  const Przypadek przypadki[] = {
      // An eighth, older mean is beyond the seven that count.
      {"seven means far above",
       wiersze({9.0f, 10.21f, 10.2f, 10.19f, 10.18f, 10.17f, 10.16f, 10.15f}),
       6.835497934877886e-11},
      {"seven means near the centre", wiersze(std::vector<float>(7, 10.01f)), 0.004369613865329248},
      {"run broken by a mean below", wiersze({10.3f, 9.9f, 10.22f, 10.25f}), 8.75686387689693e-05},
      {"below; centre and sigma from OG and OD", wiersze({9.45f, 9.55f, 9.5f}, true),
       2.311971849226649e-07},
  };
  for (const auto &c : przypadki) {
    const float P = PrawdopodobienstwoSerii(p, c.w);
    // The function returns a float, so the tolerance is relative: one part in a thousand of the
    // expected probability.
    EXPECT_NEAR(P, c.P, c.P * 1e-3) << c.opis;
  }

  // No tolerance pair and no centre line: no test.
  WierszSetapSPC bez;
  bez.OG = 10.6f;
  // 1.0 is the value returned when no test can be made.
  EXPECT_EQ(PrawdopodobienstwoSerii(bez, wiersze({10.3f, 10.3f})), 1.0f);

  // Through the evaluation: the run of seven far above now reports.
  auto par = Parametr(QStringLiteral("P"), 5, przypadki[0].w);
  auto u = Ustawienia();
  u.CzySekwencja = true;
  EXPECT_EQ(Znaleziska(Ocen(par, u)),
            QStringList{QStringLiteral("Nieprzypadkowy układ punktów na karcie kontrolnej.")});
  // The run near the centre, with a probability of about 0.0044, gives no finding. The reporting
  // threshold therefore lies between 6.8e-11 and that value.
  par.wiersze = przypadki[1].w;
  EXPECT_TRUE(Znaleziska(Ocen(par, u)).isEmpty());
}

TEST(RozkladNormalny, SeriesAgainstTheExactDistribution) {
  double najgorzej = 0;
  for (int k = -400; k <= 400; ++k) {
    const double x = k / 100.0;
    // Exact standard normal CDF: Φ(x) = ½·erfc(−x/√2). The loop samples [-4, 4] in steps of 0.01.
    const double dokladny = 0.5 * std::erfc(-x / std::sqrt(2.0));
    najgorzej = std::max(najgorzej, std::fabs(RozkladNormalny(x) - dokladny));
    EXPECT_NEAR(RozkladNormalny(-x), 1 - RozkladNormalny(x), 1e-12);
  }
  // The series stops at a term of 0.001: about 9e-5 off at worst on [-4, 4].
  RecordProperty("largest_error_on_minus4_4", std::to_string(najgorzej));
  EXPECT_LT(najgorzej, 1e-4);
  // The lower bound pins the series' expected inaccuracy, so a differently computed distribution
  // with a smaller error fails here too.
  EXPECT_GT(najgorzej, 1e-5);
  EXPECT_EQ(RozkladNormalny(0), 0.5);

  // Far out the raw series is only rounding noise (about -1e10 at 10); the value stays in [0, 1].
  EXPECT_EQ(RozkladNormalny(10), 1.0);
  EXPECT_EQ(RozkladNormalny(-10), 0.0);
  // Between 4 and 7 the value must still not exceed 1.
  for (double x : {4.0, 5.0, 6.0, 7.0})
    EXPECT_LE(RozkladNormalny(x), 1.0);
}
