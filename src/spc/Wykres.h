#pragma once
// The arithmetic of a control-chart frame, kept apart from the drawing: the value range, where a
// sample and a value land (in twips of the chart picture), the histogram classes, the colours of
// the sample markers and of the Cp/Cpk panels. Colours are numbers of the 16-colour palette.

#include "spc/RodzajKarty.h"
#include "spc/Statystyki.h"

#include <QColor>
#include <QString>
#include <QTransform>

#include <span>
#include <vector>

namespace imagomet::spc {

namespace Paleta {
inline constexpr int Czarny = 0;
inline constexpr int JasnyNiebieski = 9;
inline constexpr int JasnyZielony = 10;
inline constexpr int JasnyCzerwony = 12;
inline constexpr int JasnyZolty = 14;
inline constexpr int Bialy = 15;
// Beyond the 16-colour palette: the chart background and the command column's colours.
inline constexpr int TloWykresu = -1;
inline constexpr int TloPolecen = -2;
inline constexpr int TekstPolecen = -3;
} // namespace Paleta

// The colour of a palette number (Paleta).
QColor KolorPalety(int numer);

// Where a sample and a value land, in frame units that no size changes: u of sample i (0 = oldest
// shown) is i / Gestosc, nothing when Gestosc is not positive; t of value v is its place in the
// range (0 at the bottom, 1 at the top), nothing when the range is unknown or empty.
std::optional<double> UProbki(int i, std::optional<int> gestosc);
std::optional<double> TWartosci(float v, const Zakres &zakres);
// Frame units to twips of a chart picture W x H: 50 twips left of the first sample, 1100 of the
// width kept for the labels, the range 50 twips inside the top and bottom.
QTransform UkladWykresu(double W, double H);
// The same in twips of a chart picture of width W / height H.
std::optional<double> XProbki(int i, double W, std::optional<int> gestosc);
std::optional<double> YWartosci(float v, const Zakres &zakres, double H);

// Counts per class b = 1..hist (index b - 1) of equal classes over [dol, gora); each class is
// half-open, values outside the range are not counted. Empty when hist is not positive.
std::vector<int> KlasyHistogramu(std::span<const float> wartosci, const Zakres &zakres,
                                 std::optional<int> hist);

struct KolorZnacznika {
  int wypelnienie;
  int obrys;
};
// A sample's marker: filled with the background, white with a note, light yellow with a
// corrective action, light red with a non-conformity (the later wins); outlined black, or white
// when the sample is left out of the statistics. A link counts as set when present and not 0.
KolorZnacznika KolorZnacznikaProbki(const WierszBazySPC &wiersz, int kolorTla);

struct KolorPanelu {
  int tlo;
  int tekst;
};
struct PanelCp {
  KolorPanelu kolor;
  QString napis;
};
// Colours and captions of the Cp and Cpk panels. `kolumnaPolecen` holds the colours of the
// command column, to which the Cp panel is reset first; the Cpk panel is not reset, so a Cpk
// equal to Cp3 keeps whatever colours it had. Numbers use the locale's decimal separator.
void KolorCp(PanelCp &cp, PanelCp &cpk, const KolorPanelu &kolumnaPolecen,
             const WierszSetapSPC &parametr, float Cp, float Cpk);

// "0.00" in the current locale (the panels and the stability report use it).
QString FormatDwaMiejsca(float v);

} // namespace imagomet::spc
