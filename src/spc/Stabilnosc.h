#pragma once
// The stability evaluation: looks at the newest sample of every shown parameter of a set for
// signs of an unstable process and writes the findings as a text report (CR LF lines, findings
// indented by a TAB). It also names the parameter with the most findings, which the
// corrective-action window records against.

#include "platform/TekstStaly.h"
#include "spc/RegulyPrzebiegu.h"
#include "spc/TabliceSPC.h"
#include "spc/WierszeSPC.h"

#include <QString>

#include <span>
#include <vector>

namespace imagomet::spc {

// One parameter of the set, as the caller read it.
struct ParametrOceny {
  QString Nazwa;
  std::optional<bool> CzyWysW;         // true: the parameter's chart is hidden, skip it
  std::optional<WierszSetapSPC> setap; // its control-program parameter; none: adds nothing
  WierszProgramuSPC program;           // its control program (Kontrola for the indices)
  std::vector<WierszBazySPC> wiersze;  // all its samples, oldest first
};

struct WynikOceny {
  QString raport;             // the findings, empty when there were none
  bool cosZnaleziono = false; // any finding at all
  qint64 idNajwiecej = 0;     // SPC_Setap ID of the parameter with most findings, 0 for none
  // What the report window shows: the report, or the "nothing found" text.
  QString tekst() const;
};

extern const platform::TekstStaly TekstBrakuSygnalow;

// After the findings the KOVA settings ask for, each parameter gets one finding per run rule of
// `reguly` broken on its chart (its newest Gestosc samples; all of them when Gestosc is not
// positive), with the samples numbered as on the chart.
WynikOceny OcenaStabilnosci(std::span<const ParametrOceny> parametry,
                            const WierszUstawienSPC &ustawienia, const TabliceSPC &tablice,
                            const WyborRegul &reguly = {});

// Probability of the run of means (newest first, at most seven) that lie on the newest mean's
// side of the centre line: the product over the run of each mean's tail probability
// 1 - Phi(|z|). 1 when the parameter gives no centre line or sigma.
float PrawdopodobienstwoSerii(const WierszSetapSPC &parametr,
                              std::span<const WierszBazySPC> wiersze);

// Phi(x) by its Taylor series around 0, summed until a term is at most 0.001 (at most 100
// terms); within 1e-4 of the exact value on [-4, 4]. Beyond |x| = 6 the series cannot be summed
// in floating point, and there the value is 0 or 1; the result never leaves [0, 1].
double RozkladNormalny(double x);

} // namespace imagomet::spc
