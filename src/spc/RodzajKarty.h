#pragma once
// The kinds of control chart (TypKarty of SPC_Setap) and what each of them means wherever a
// sample is stored, read, plotted, judged or exported. A new kind is one more row of the table
// in RodzajKarty.cpp; no other code tests a kind's number.

#include "platform/TekstStaly.h"
#include "spc/WierszeSPC.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace imagomet::spc {

struct RodzajKarty {
  std::optional<int> typ; // TypKarty; empty for the row that takes every other number
  // The kind as the program-choice message names it.
  platform::TekstStaly opis;
  // The samples belong to a parameter (IDPK); otherwise to the control program alone.
  bool parametru;
  // A row holds one measured part's value (W1) and its moving window's figures: a sample of
  // several parts is stored as a row per part.
  bool indywidualne;
  // The chart draws the sample's spread (Mini to Maxi) through its marker.
  bool rozrzut;
  // The export writes at least this many value columns.
  int kolumnyWartosci;
  // The value a sample's point shows.
  Wartosc (*wartoscPunktu)(const WierszBazySPC &w);
  // The values a sample adds to the histogram and the value list.
  std::vector<float> (*wartosciProbki)(const WierszBazySPC &w);
  // The subgroup size whose row of the constants table turns the mean range and deviation into
  // sigma: m rows used, N individual values in them.
  std::optional<int> (*licznosc)(const WierszSetapSPC &p, int m, int N);
};

// Every kind, the catch-all row last.
std::span<const RodzajKarty> RodzajeKart();
// The kind of a TypKarty value; empty reads as 0, an unknown number as the catch-all row.
const RodzajKarty &Rodzaj(std::optional<int> typKarty);
// The kind a set with `liczbaCzesci` parts per sample is charted on.
const RodzajKarty &RodzajDlaCzesci(int liczbaCzesci);

// Shorthands of the table for the callers that only plot.
Wartosc WartoscWykresu(const WierszBazySPC &wiersz, std::optional<int> typKarty);
std::vector<float> WartosciHistogramu(const WierszBazySPC &wiersz, std::optional<int> typKarty);

} // namespace imagomet::spc
