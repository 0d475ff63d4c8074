// Expected figures come from tests/spc/expectations.py (double precision, outside the program).
#include "spc/Statystyki.h"
#include "FixturySPC.h"

#include <gtest/gtest.h>

using namespace imagomet::spc;
using imagomet::spc::test::WartoscWzoru;
using imagomet::spc::test::WierszZWartosci;

namespace {

// Single-precision sums of values near 10 keep about four to five significant digits of a spread.
void Blisko(float a, double e, const char *co) {
  EXPECT_NEAR(a, e, std::fabs(e) * 2e-4 + 1e-6) << co;
}

struct Otoczenie {
  WierszSetapSPC parametr;
  WierszProgramuSPC program;
  WierszUstawienSPC ustawienia;
  TabliceSPC tablice;
  Otoczenie() {
    parametr.TypKarty = 0;
    parametr.PxG = parametr.PxD = parametr.PxS = 1.0f;
    program.Kontrola = 0;
    // Distinct K and sigma choices per kind of control, so a mix-up shows.
    ustawienia.KCp1 = 6.0f;
    ustawienia.JakCp1 = 0;
    ustawienia.KCp2 = 5.0f;
    ustawienia.JakCp2 = 2;
    ustawienia.KCp3 = 8.0f;
    ustawienia.JakCp3 = 1;
  }
  ZrodlaStatystyk zrodla() const { return {parametr, program, ustawienia, tablice}; }
};

// 35 rows of five values; five of the newest 30 rows are left out of the statistics.
std::vector<WierszBazySPC> TrzydziesciPiecWierszy(bool zWykluczonymi) {
  std::vector<WierszBazySPC> w;
  for (int r = 0; r < 35; ++r) {
    std::vector<double> v;
    for (int k = 0; k < 5; ++k)
      v.push_back(WartoscWzoru(r, k));
    const int odNajnowszego = 34 - r;
    const bool wykluczony = odNajnowszego == 1 || odNajnowszego == 6 || odNajnowszego == 10 ||
                            odNajnowszego == 18 || odNajnowszego == 27;
    w.push_back(WierszZWartosci(v, !(zWykluczonymi && wykluczony)));
  }
  return w;
}

const Zakres zakres{10.5f, 9.5f};

} // namespace

TEST(ObliczStatystyki, NewestUsableRowsThroughTheTable) {
  Otoczenie o;
  o.parametr.OG = 10.3f;
  o.parametr.OD = 9.9f;
  const auto wiersze = TrzydziesciPiecWierszy(true);
  const auto w = ObliczStatystyki(wiersze, 25, o.zrodla(), zakres);
  EXPECT_EQ(w.m, 25);
  EXPECT_EQ(w.N, 125);
  Blisko(w.Xsr, 10.09556, "X");
  Blisko(w.Rsr, 0.1324, "R");
  Blisko(w.Ssr, 0.05332575773296115, "s");
  Blisko(w.SigmaCalk, 0.050030700252364585, "sigma total");
  Blisko(w.SigmaSrednich, 0.014323872846871203, "sigma of means");
  Blisko(w.SigmaR, 0.05794310722100689, "sigma R = R / 2.285");
  Blisko(w.SigmaS, 0.05783704743271274, "sigma S = s / 0.922");
  Blisko(w.Cp, 1.3325151622980909, "Cp");
  Blisko(w.Cpk, 1.3029333256950746, "Cpk");
  EXPECT_TRUE(w.CpPoliczone && w.CpkPoliczone);

  // JakCp4 replaces the sigma chosen by Kontrola (here by sigma from ranges), K stays KCp1.
  o.ustawienia.JakCp4 = 1;
  Blisko(ObliczStatystyki(wiersze, 25, o.zrodla(), zakres).Cp, 1.1505538771399744, "Cp by R");
  Blisko(ObliczStatystyki(wiersze, 25, o.zrodla(), zakres, false).Cp, 1.3325151622980909,
         "without replacement");
  o.ustawienia.JakCp4 = 7; // not a sigma code: no replacement
  Blisko(ObliczStatystyki(wiersze, 25, o.zrodla(), zakres).Cp, 1.3325151622980909, "JakCp4 7");
}

TEST(ObliczStatystyki, CorrectionFactorsScaleEverySigma) {
  Otoczenie o;
  o.parametr.PxG = 4.0f;
  o.parametr.PxD = 2.25f;
  const auto w = ObliczStatystyki(TrzydziesciPiecWierszy(true), 25, o.zrodla(), zakres);
  Blisko(w.SigmaCalk, 0.15009210075709375, "total");
  Blisko(w.SigmaSrednich, 0.04297161854061361, "means");
  Blisko(w.SigmaR, 0.17382932166302068, "R");
  Blisko(w.SigmaS, 0.17351114229813824, "S");
}

TEST(ObliczStatystyki, EmptyOrZeroCountTakesEveryRow) {
  Otoczenie o;
  const auto wiersze = TrzydziesciPiecWierszy(false);
  for (std::optional<int> ile : {std::optional<int>{}, std::optional<int>{0}}) {
    const auto w = ObliczStatystyki(wiersze, ile, o.zrodla(), zakres);
    EXPECT_EQ(w.m, 35);
    EXPECT_EQ(w.N, 175);
    Blisko(w.Xsr, 10.096314285714286, "X");
    Blisko(SredniaOgolna(wiersze, ile, o.parametr), 10.096314285714286, "first pass alone");
  }
}

TEST(ObliczStatystyki, NoSpreadTakesATwentiethOfTheChartRange) {
  Otoczenie o;
  o.parametr.OG = 10.3f;
  o.parametr.OD = 9.9f;
  const std::vector<WierszBazySPC> jeden{WierszZWartosci({10.05})};
  const auto w = ObliczStatystyki(jeden, {}, o.zrodla(), zakres);
  EXPECT_EQ(w.m, 1);
  for (float s : {w.SigmaCalk, w.SigmaSrednich, w.SigmaR, w.SigmaS})
    Blisko(s, 0.05, "(10.5 - 9.5) / 20");
  Blisko(w.Cp, 0.4 / (6 * 0.05), "Cp");
  Blisko(w.Cpk, 0.15 / (3 * 0.05), "Cpk, lower side nearer");

  // One row with spread: its mean has no spread of its own, the rule does not apply.
  const std::vector<WierszBazySPC> dwa{WierszZWartosci({10.0, 10.2})};
  const auto d = ObliczStatystyki(dwa, {}, o.zrodla(), zakres);
  Blisko(d.SigmaCalk, 0.1414213562, "sqrt(0.02 / 1)");
  EXPECT_EQ(d.SigmaSrednich, 0.0f);

  // Nothing marked for the statistics: only the zero-spread rule gives a value.
  std::vector<WierszBazySPC> zadne{WierszZWartosci({10.0, 10.2}, false)};
  const auto z = ObliczStatystyki(zadne, {}, o.zrodla(), zakres);
  EXPECT_EQ(z.m, 0);
  EXPECT_EQ(z.Xsr, 0.0f);
  Blisko(z.SigmaR, 0.05, "rule");
}

TEST(ObliczStatystyki, IndividualValuesKontrolaAndOneSidedIndices) {
  Otoczenie o;
  o.parametr.TypKarty = 1;
  o.parametr.Probka = 1;
  std::vector<WierszBazySPC> wiersze;
  for (int r = 0; r < 6; ++r) {
    auto w = WierszZWartosci({WartoscWzoru(r, 0), WartoscWzoru(r, 1), WartoscWzoru(r, 2)});
    for (int k = 1; k < 3; ++k)
      w.W[k].reset();
    w.LP = 1;
    wiersze.push_back(w);
  }
  const auto podstawa = ObliczStatystyki(wiersze, {}, o.zrodla(), zakres);
  Blisko(podstawa.Xsr, 10.064166666666667, "mean of W1");
  Blisko(podstawa.SigmaCalk, 0.055804719035818816, "total");
  Blisko(podstawa.SigmaSrednich, 0.023531303028566448, "window means around X");
  Blisko(podstawa.SigmaR, 0.10119047619047668, "R / 1.12 (row Probka)");
  Blisko(podstawa.SigmaS, 0.0711740905752522, "s / 0.811");

  // Kontrola 1: KCp3 and JakCp3 (sigma R); only OG, so only Cpk.
  o.program.Kontrola = 1;
  o.parametr.OG = 10.4f;
  auto w = ObliczStatystyki(wiersze, {}, o.zrodla(), zakres);
  EXPECT_EQ(w.Cp, 0.0f);
  EXPECT_FALSE(w.CpPoliczone);
  Blisko(w.Cpk, 0.8297058823529374, "upper side alone");

  // Kontrola 2: KCp2 and JakCp2 (sigma S); only OD.
  o.program.Kontrola = 2;
  o.parametr.OG.reset();
  o.parametr.OD = 9.9f;
  Blisko(ObliczStatystyki(wiersze, {}, o.zrodla(), zakres).Cpk, 0.9226203824443309, "lower");
  o.ustawienia.JakCp4 = 3;
  Blisko(ObliczStatystyki(wiersze, {}, o.zrodla(), zakres).Cpk, 2.7906090277681965, "JakCp4 3");

  // Any other Kontrola: no K, no indices.
  o.program.Kontrola = 3;
  w = ObliczStatystyki(wiersze, {}, o.zrodla(), zakres);
  EXPECT_EQ(w.Cpk, 0.0f);
  EXPECT_FALSE(w.CpkPoliczone);

  // A subgroup size outside the table: no sigma from ranges or deviations.
  o.parametr.Probka = 41;
  w = ObliczStatystyki(wiersze, {}, o.zrodla(), zakres);
  EXPECT_EQ(w.SigmaR, 0.0f);
  EXPECT_EQ(w.SigmaS, 0.0f);
}

TEST(TabliceSPC, ProgramCopyKeepsTheIrregularRows) {
  const auto &t = TabliceSPCDomyslne();
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(t[i].LP, i + 1);
  EXPECT_EQ(t[36].R1, 6.75); // 37: above its neighbours
  EXPECT_EQ(t[23].R2, 3.01); // 24
  EXPECT_EQ(t[30].R2, 4.01); // 31
  EXPECT_EQ(t[38].R2, 5.15); // 39
  EXPECT_EQ(t[2].S2, 0.73);  // 3
  EXPECT_EQ(t[10].S, 1.101); // 11
  EXPECT_EQ(t[11].S, 1.109); // 12
  EXPECT_EQ(t[4].R, 2.285);
  EXPECT_EQ(t[4].S, 0.922);
  const TabliceSPC tablice;
  EXPECT_FALSE(tablice.wiersz(0));
  EXPECT_FALSE(tablice.wiersz(41));
  EXPECT_EQ(tablice.wiersz(40)->S, 1.129);
}
