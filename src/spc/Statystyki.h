#pragma once
// Statistics of the newest stored samples of one control-program parameter: grand mean, mean
// range and deviation, four sigma estimates and the capability indices. Everything is summed in
// single precision, as the charts have always shown it.

#include "spc/TabliceSPC.h"
#include "spc/WierszeSPC.h"

#include <span>

namespace imagomet::spc {

// The rows the statistics depend on besides the samples; the caller keeps them current.
struct ZrodlaStatystyk {
  const WierszSetapSPC &parametr;
  const WierszProgramuSPC &program;
  const WierszUstawienSPC &ustawienia;
  const TabliceSPC &tablice;
};

struct WynikStatystyk {
  float Xsr = 0;           // grand mean
  float Rsr = 0;           // mean range
  float Ssr = 0;           // mean standard deviation
  float SigmaCalk = 0;     // of all individual values
  float SigmaSrednich = 0; // of the subgroup means around the grand mean
  float SigmaR = 0;        // from the mean range
  float SigmaS = 0;        // from the mean standard deviation
  int m = 0;               // rows used
  int N = 0;               // individual values used
  float Cp = 0;
  float Cpk = 0;
  // Whether the indices were really computed (a K, a positive sigma and the limits they need);
  // a 0 that was never computed must not read as a poor process.
  bool CpPoliczone = false;
  bool CpkPoliczone = false;
  // Capability study: the multiplier K and the sigma estimate the indices were computed with
  // (empty when the kind of control or the settings chose none).
  Wartosc K, Sigma;
};

// The grand mean alone (first pass), over the same rows ObliczStatystyki uses.
float SredniaOgolna(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                    const WierszSetapSPC &parametr);

// wiersze: the parameter's samples, oldest first. ile: how many of the newest usable rows
// (CzyOb true) to take; empty or 0 takes all.
// zakres: the chart range that gives sigma when the data have no spread at all. Pass the
// parameter's own chart range, ZakresDlaStatystyk below; it depends only on the parameter row
// and the grand mean, so it is known before the statistics.
// zamianaJakCp4: let JakCp4 override the sigma chosen by Kontrola (every caller wants this).
WynikStatystyk ObliczStatystyki(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                                const ZrodlaStatystyk &zrodla, const Zakres &zakres,
                                bool zamianaJakCp4 = true);

// The chart's value range from the tolerance and control limits, the grand mean and the stored
// extremes. `start` is the range before the call; an end that neither the start nor any field
// gives stays unknown. The chart code starts from an empty range, so one parameter's range
// never leaks into the next frame.
Zakres UstawZakresyP(const WierszSetapSPC &parametr, float Xsr, const Zakres &start);

// The parameter's own chart range for the zero-spread rule: UstawZakresyP of the parameter row
// and the grand mean, starting from an empty range.
Zakres ZakresDlaStatystyk(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                          const WierszSetapSPC &parametr);

} // namespace imagomet::spc
