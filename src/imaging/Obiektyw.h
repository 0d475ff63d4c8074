#pragma once
// A station's lens and table plane as plain numbers: the camera's pinhole with radial
// distortion, and the mapping of the undistorted view onto the table in millimetres. Measured
// points (never the picture) go through it, so snapping stays on the real pixels.

#include <QPointF>
#include <QSize>

#include <array>

namespace imagomet::imaging {

struct ModelObiektywu {
  double fx = 1, fy = 1, cx = 0, cy = 0; // pinhole, picture pixels
  double k1 = 0, k2 = 0;                 // radial distortion of normalised coordinates
  // Undistorted normalised coordinates to table millimetres, row by row (a homography). The
  // table's axes follow the picture's at its centre and picture pixel (0, 0) lies at (0, 0), so a
  // calibrated position reads like a scaled pixel position did.
  std::array<double, 9> H{1, 0, 0, 0, 1, 0, 0, 0, 1};
  QSize obraz; // the picture size the model was fitted on
};

// A picture pixel (the whole-pixel convention of the points table) to table millimetres.
QPointF NaStol(const ModelObiektywu &m, QPointF piksel);
// Table millimetres to the picture pixel that shows them (the inverse of NaStol).
QPointF ZeStolu(const ModelObiektywu &m, QPointF mm);
// Millimetres per picture pixel along the picture's X and Y at a pixel.
QPointF SkalaWPunkcie(const ModelObiektywu &m, QPointF piksel);

} // namespace imagomet::imaging
