#pragma once
// Everything one chart frame shows, worked out before anything is drawn: the statistics, the
// value range, each sample's position, limits and marker, the histogram, and which tolerance
// lines fit inside the plot. Positions are in twips of the chart picture.

#include "spc/Statystyki.h"
#include "spc/Wykres.h"

#include <span>
#include <vector>

namespace imagomet::spc {

struct PunktWykresu {
  Wartosc wartosc;                     // plotted value (Srednia or W1)
  std::optional<double> x, y;          // marker centre; y empty without a value or range
  std::optional<double> yMini, yMaxi;  // spread line of a means-and-ranges sample
  std::optional<double> yGX, yDX, ySX; // limits in force for the sample
  KolorZnacznika znacznik;
};

struct RamkaWykresu {
  std::vector<float> wartosciOstatniej; // the last sample's values, for the value list
  WynikStatystyk statystyki;
  Zakres zakres;
  std::vector<PunktWykresu> punkty; // oldest first; consecutive points are joined
  std::vector<int> histogram;       // counts per class, class 1 at the bottom
  bool liniaOG = false;             // OG lies below the top, so its line is drawn
  bool liniaOD = false;             // OD lies above the bottom
};

struct WymiaryWykresu {
  double W, H; // chart picture
  int kolorTla;
};

// wiersze: the newest Gestosc samples, oldest first (the wrapped newest-rows query).
// The statistics take IleCp of these rows, JakCp4 replacing the sigma choice, and the zero-spread
// rule uses the parameter's own chart range.
RamkaWykresu PrzygotujRamke(std::span<const WierszBazySPC> wiersze, const ZrodlaStatystyk &zrodla,
                            const WymiaryWykresu &wymiary);

// One histogram bar (class b = 1..hist, count of the class, largest count M) in twips of the
// histogram picture of width W3 and height H3 beside a chart of height H: lying from the left
// edge with the given length, between the two heights. Nothing when M or hist is not positive.
struct PasekHistogramu {
  double dlugosc, yDol, yGora;
};
std::optional<PasekHistogramu> PasekKlasy(int b, int liczba, int M, int hist, double W3, double H3,
                                          double H);

} // namespace imagomet::spc
