/*
 * Computes the circle through three points and the angle at a vertex in plain double arithmetic,
 * returning nothing where the geometry is undefined.
 */
#include "session/Geometria.h"

#include <algorithm>
#include <cmath>

namespace imagomet::session {

std::optional<Okrag> OkragTrzechPunktow(QPointF a, QPointF b, QPointF c) {
  // Circumcentre from the perpendicular bisectors; the determinant vanishes on a line.
  const double d =
      2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
  // The collinearity threshold scales with the square of the largest coordinate (at least 1), so
  // nearly collinear points are refused alike at small and at large magnitudes.
  const double skala = std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y()),
                                 std::abs(c.x()), std::abs(c.y()), 1.0});
  if (std::abs(d) <= 1e-12 * skala * skala)
    return std::nullopt;
  const double a2 = a.x() * a.x() + a.y() * a.y();
  const double b2 = b.x() * b.x() + b.y() * b.y();
  const double c2 = c.x() * c.x() + c.y() * c.y();
  Okrag o;
  o.cx = (a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d;
  o.cy = (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d;
  o.r = std::hypot(c.x() - o.cx, c.y() - o.cy);
  return o;
}

// Law of cosines: l1 and l2 are the arms from c and l3 is the side opposite c; a == b with nonzero
// arms gives l3 = 0 and an angle of 0 degrees.
std::optional<double> KatTrzechPunktow(QPointF a, QPointF b, QPointF c) {
  const double l1 = std::hypot(a.x() - c.x(), a.y() - c.y());
  const double l2 = std::hypot(b.x() - c.x(), b.y() - c.y());
  const double l3 = std::hypot(a.x() - b.x(), a.y() - b.y());
  if (l1 == 0 || l2 == 0)
    return std::nullopt;
  // Rounding can push a straight angle's cosine just past -1.
  const double cosinus = std::clamp((l1 * l1 + l2 * l2 - l3 * l3) / (2 * l1 * l2), -1.0, 1.0);
  return std::acos(cosinus) * 180 / 3.14159265358979;
}

} // namespace imagomet::session
