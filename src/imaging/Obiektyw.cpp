/*
 * Maps picture pixels to table millimetres and back through a ModelObiektywu. NaStol normalises by
 * the pinhole, removes the radial distortion by iteration and applies H. ZeStolu inverts H,
 * applies the distortion forward in closed form and then the pinhole. SkalaWPunkcie takes numeric
 * differences of NaStol.
 */
#include "imaging/Obiektyw.h"

#include <cmath>

namespace imagomet::imaging {

namespace {

// The distortion is mild (a few per cent at the corner), so the fixed-point inversion converges
// in a handful of steps; the tolerance is far below any edge position's error.
QPointF bezZnieksztalcenia(const ModelObiektywu &m, QPointF d) {
  // Solves p = d / (1 + k1 r² + k2 r⁴) by fixed-point iteration, starting from the distorted
  // point. It stops after a change below 1e-13 or after 50 steps.
  QPointF p = d;
  for (int i = 0; i < 50; ++i) {
    const double r2 = p.x() * p.x() + p.y() * p.y();
    const double f = 1 + m.k1 * r2 + m.k2 * r2 * r2;
    const QPointF n = d / f;
    const double zmiana = std::abs(n.x() - p.x()) + std::abs(n.y() - p.y());
    p = n;
    if (zmiana < 1e-13)
      break;
  }
  return p;
}

QPointF homografia(const std::array<double, 9> &h, QPointF p) {
  // Projective divide by the third row.
  const double w = h[6] * p.x() + h[7] * p.y() + h[8];
  return {(h[0] * p.x() + h[1] * p.y() + h[2]) / w, (h[3] * p.x() + h[4] * p.y() + h[5]) / w};
}

std::array<double, 9> odwrotna(const std::array<double, 9> &a) {
  // The inverse is the adjugate over the determinant, both row-major.
  const double w = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) +
                   a[2] * (a[3] * a[7] - a[4] * a[6]);
  return {(a[4] * a[8] - a[5] * a[7]) / w, (a[2] * a[7] - a[1] * a[8]) / w,
          (a[1] * a[5] - a[2] * a[4]) / w, (a[5] * a[6] - a[3] * a[8]) / w,
          (a[0] * a[8] - a[2] * a[6]) / w, (a[2] * a[3] - a[0] * a[5]) / w,
          (a[3] * a[7] - a[4] * a[6]) / w, (a[1] * a[6] - a[0] * a[7]) / w,
          (a[0] * a[4] - a[1] * a[3]) / w};
}

} // namespace

QPointF NaStol(const ModelObiektywu &m, QPointF piksel) {
  const QPointF d((piksel.x() - m.cx) / m.fx, (piksel.y() - m.cy) / m.fy);
  return homografia(m.H, bezZnieksztalcenia(m, d));
}

QPointF ZeStolu(const ModelObiektywu &m, QPointF mm) {
  const QPointF p = homografia(odwrotna(m.H), mm);
  const double r2 = p.x() * p.x() + p.y() * p.y();
  const double f = 1 + m.k1 * r2 + m.k2 * r2 * r2;
  return {p.x() * f * m.fx + m.cx, p.y() * f * m.fy + m.cy};
}

QPointF SkalaWPunkcie(const ModelObiektywu &m, QPointF piksel) {
  // Central differences over one pixel; taking the vectors' lengths makes the scale independent of
  // the table's rotation.
  const QPointF x = NaStol(m, piksel + QPointF(0.5, 0)) - NaStol(m, piksel - QPointF(0.5, 0));
  const QPointF y = NaStol(m, piksel + QPointF(0, 0.5)) - NaStol(m, piksel - QPointF(0, 0.5));
  return {std::hypot(x.x(), x.y()), std::hypot(y.x(), y.y())};
}

} // namespace imagomet::imaging
