#pragma once
// The lens and table-plane calibration of a station from target pictures: a chessboard or a dot
// grid of known pitch lying on the table is found in each picture, the camera's focal length and
// radial distortion and the target's pose are fitted (OpenCV's calib3d; it stays inside the .cpp),
// and the first picture's pose gives the table plane. A fit that cannot be trusted is refused
// with the reason in the operator's words.
//
// One picture is enough on a station: with a single view of a plane the principal point is held
// at the picture's centre, the pixels square and the tangential terms zero, leaving the focal
// length, two radial terms and the pose. Further pictures (the target moved over the table)
// cover more of the field and steady the distortion.

#include "imaging/Obiektyw.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace imagomet::imaging {

enum class RodzajTarczy { Szachownica = 0, Kropki = 1 };

struct Tarcza {
  RodzajTarczy rodzaj = RodzajTarczy::Szachownica;
  int kolumny = 0;      // inner corners of a chessboard (or dots) along a row
  int wiersze = 0;      // ... along a column
  double podzialka = 0; // mm between neighbouring corners or dot centres
};

// When a fit is refused.
struct GraniceKalibracji {
  double maxBladRms = 0.3;   // reprojection RMS, pixels
  double minPokrycie = 0.25; // the targets' outline over the picture's area
  int minPunktow = 20;
};

// The target's corners or dot centres in a picture, row by row; empty when it was not found.
std::vector<QPointF> ZnajdzTarcze(const QImage &obraz, const Tarcza &t);

struct WynikKalibracjiObiektywu {
  std::optional<ModelObiektywu> model; // nothing: refused, `powod` says why
  QString powod;
  double bladRms = 0, bladMax = 0; // pixels
  double pokrycie = 0;             // 0..1
  int punktow = 0;
  std::vector<std::vector<QPointF>> punkty; // per picture, as found (empty: not found)
  bool ok() const { return model.has_value(); }
};

WynikKalibracjiObiektywu KalibrujObiektyw(const std::vector<QImage> &obrazy, const Tarcza &t,
                                          const GraniceKalibracji &g = {});

} // namespace imagomet::imaging
