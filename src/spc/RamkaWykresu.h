#pragma once
// One chart frame's value: what the frame's rows and parameter are (ObrazRamki) and everything
// worked out from them once, when they change (RamkaWykresu): the statistics, the value range,
// each sample's point, limits, marker and run-rule ring, the histogram, the tolerance lines and
// labels, the value list, and the Cp/Cpk panels. Painting and the click test only read it.
//
// Points are in frame units, whatever the frame's size: u along the samples (sample i at
// i / Gestosc), t along the value range (0 at its bottom, 1 at its top). UkladWykresu maps them
// onto a chart picture of any size, so a resize recomputes nothing.

#include "spc/RegulyPrzebiegu.h"
#include "spc/Statystyki.h"
#include "spc/Wykres.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <span>
#include <vector>

namespace imagomet::spc {

struct PunktWykresu {
  Wartosc wartosc;                     // plotted value (by the chart kind)
  std::optional<double> u, t;          // marker centre; t empty without a value or range
  std::optional<double> tMini, tMaxi;  // spread line of a means-and-ranges sample
  std::optional<double> tGX, tDX, tSX; // limits in force for the sample
  KolorZnacznika znacznik;
  std::vector<int> reguly; // the run rules this point completes: a ring with their numbers
};

// A value written right of the chart, its text's top `wyzej` twips above the value's height.
struct EtykietaWykresu {
  double t;
  double wyzej;
  int kolor;
  QString tekst;
};

struct RamkaWykresu {
  std::vector<float> wartosciOstatniej; // the last sample's values
  std::vector<QString> listaWartosci;   // the same as the value list shows them (Format)
  WynikStatystyk statystyki;
  Zakres zakres;
  std::vector<PunktWykresu> punkty; // oldest first; consecutive points are joined
  double krok = 0;                  // u from one sample to the next (0 without Gestosc)
  std::vector<int> histogram;       // counts per class, class 1 at the bottom
  bool liniaOG = false;             // OG lies below the top, so its line is drawn
  bool liniaOD = false;             // OD lies above the bottom
  std::vector<double> linie;        // the tolerance lines drawn across the chart (t)
  std::vector<EtykietaWykresu> etykiety;
};

// wiersze: the newest Gestosc samples, oldest first (the wrapped newest-rows query).
// The statistics take IleCp of these rows, JakCp4 replacing the sigma choice, and the zero-spread
// rule uses the parameter's own chart range. Markers without links are filled with `kolorTla`;
// the rules in `reguly` that are on put rings on the points that complete them.
RamkaWykresu PrzygotujRamke(std::span<const WierszBazySPC> wiersze, const ZrodlaStatystyk &zrodla,
                            int kolorTla = Paleta::TloWykresu, const WyborRegul &reguly = {});

// The command column's colours, to which the Cp panel is reset.
inline constexpr KolorPanelu KolorKolumnyPolecen{Paleta::TloPolecen, Paleta::TekstPolecen};

// What one frame shows: its rows (filled by the reader) and, after PoliczRamke, their chart.
struct ObrazRamki {
  QString podpis;
  // One of the three missing-data messages: printed centred on the chart, nothing else drawn.
  QString komunikat;
  bool tabela = false; // table mode: the frame shows its caption, the table is a widget
  WierszSetapSPC parametr;
  WierszProgramuSPC program;
  WierszUstawienSPC ustawienia;
  const TabliceSPC *tablice = nullptr;
  std::vector<WierszBazySPC> wiersze; // the newest Gestosc samples, oldest first
  PanelCp cp{KolorKolumnyPolecen, {}}, cpk{KolorKolumnyPolecen, QStringLiteral("Cpk")};
  // Run rules: the ones marked on the chart (none on: no rings).
  WyborRegul reguly{};
  RamkaWykresu wykres; // worked out by PoliczRamke; empty for a frame without a chart
};

// Whether the frame draws a chart of samples (not a message, not a table).
bool MaWykres(const ObrazRamki &o);

// Works the chart out of the frame's rows, once after they are filled or changed: o.wykres, and
// the Cp/Cpk panels coloured from its statistics starting from the panels o holds (the Cpk
// panel and, with one tolerance, the Cp caption keep what they showed).
void PoliczRamke(ObrazRamki &o);

// The values of the last sample as the value list shows them (Format of the parameter).
std::vector<QString> ListaWartosci(const ObrazRamki &o);

// Where the parts of a frame w x h (twips) lie.
struct UkladRamki {
  QRectF picture2, list1, picture3, panel2, panel3, grid2;
};
UkladRamki RozmiescRamke(double w, double h);

// Frame units to twips of the frame w x h: the chart picture's transform moved to its place.
QTransform UkladPunktow(double w, double h);

// One histogram bar (class b = 1..hist, count of the class, largest count M) in twips of the
// histogram picture of width W3 and height H3 beside a chart of height H: lying from the left
// edge with the given length, between the two heights. Nothing when M or hist is not positive.
struct PasekHistogramu {
  double dlugosc, yDol, yGora;
};
std::optional<PasekHistogramu> PasekKlasy(int b, int liczba, int M, int hist, double W3, double H3,
                                          double H);

} // namespace imagomet::spc
