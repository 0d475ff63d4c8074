#pragma once
// The computation of every parameter of a set from the points table (RysPoint): formula kinds,
// the X/Y/Z/P variables, the three geometric functions, the image comparison results, the
// corrections, the display rounding and the verdict colours. Pure: it reads the points and the
// parameters and writes the current part's column of the results table; the session window,
// the calibration, teaching and automatic windows all call it.

#include "imaging/Obiektyw.h"
#include "session/Geometria.h"
#include "session/Nakladki.h"
#include "session/Tabele.h"
#include "sets/WierszeMoje.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace imagomet::session {

enum class RodzajFormuly { Porownanie, Okrag, Kat, Arytmetyczna };

// Tested in this order on the upper-cased formula: "COMPARE", "Ś", "Ą", anything else.
RodzajFormuly Rodzaj(const QString &formula);

// The compare-area number of "COMPARE" & n.
int NumerObszaru(const QString &formula);

struct LiczbaWierszy {
  int N = 0; // LiczbaPunktow
  int M = 0; // LiczbaObszarow
};
// PoliczPunkty: the points and compare areas the formulas of a set need.
LiczbaWierszy PoliczPunkty(const std::vector<sets::WierszParametru> &parametry);

// The point rows a formula uses (visibility of the points table, the overlay's "on this image"
// test): the three points of a function, or the number of each variable of an arithmetic
// formula; with `zObszarem` a comparison gives its compare-area row (N + n).
std::vector<int> WierszeFormuly(const QString &formula, int n, bool zObszarem);

// Verdict of a judged value: red beyond a tolerance limit, yellow beyond a control limit,
// white inside; a Null limit never triggers and a value on a limit is inside.
Kolor Ocena(float v, const sets::WierszParametru &p);

// The calibrated position of a point.
QPointF Skalibrowany(const Punkt &p, float skalaX, float skalaY);
// The diameter of a circle point (the variable D<n> of a formula) in length units: the circle
// fitted through its edge points, each calibrated as Skalibrowany calibrates a point. Nothing
// for a point that is not a circle.
std::optional<double> SrednicaPunktu(const Punkt &p, float skalaX, float skalaY);
// The same with any mapping of a point to length units (the lens map of a set that has one).
std::optional<double> SrednicaPunktu(const Punkt &p,
                                     const std::function<QPointF(const Punkt &)> &naDlugosc);
// The same through a set's lens calibration: the display position back to the picture's pixel
// (over skalaD), through the lens onto the table, in millimetres; the rulers are added as ever.
QPointF NaStole(const Punkt &p, const imaging::ModelObiektywu &m, float skalaD);

// What one pass reads besides the tables.
struct DaneObliczen {
  const std::vector<sets::WierszParametru> *parametry = nullptr;
  const TabelaPunktow *punkty = nullptr;
  int NrPomiaru = 1; // the part whose column is computed
  int obraz = 0;     // current image index
  float SkalaX = 0, SkalaY = 0;
  // A set with a lens calibration: points go through it and SkalaX, SkalaY are not used.
  std::optional<imaging::ModelObiektywu> obiektyw;
  float SkalaD = 1;                    // display pixels per picture pixel
  std::vector<QString> WynikiPorownan; // by compare-area number (index 0 unused)
  std::optional<int> ProcentPix;
  bool nakladki = true; // overlays on (SSRibbon7)
  int LiczbaO = 1;
};

struct WynikPrzebiegu {
  bool WszystkieObliczone = true;
  bool WidoczneObliczone = true;
  bool PokazZapiszZmierzone = false; // Command5 in a multi-image set
  ObrazNakladek rysunek;
};

// One pass of RysPoint over every parameter; results go to column NrPomiaru.
WynikPrzebiegu RysPoint(const DaneObliczen &d, TabelaWynikow &wyniki);

} // namespace imagomet::session
