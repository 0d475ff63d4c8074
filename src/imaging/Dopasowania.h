#pragma once
// Least-squares fits over any number of points, for the many-point geometric functions:
// - a circle: the algebraic (Kasa) fit as the start, refined by Gauss-Newton steps of the
//   geometric fit (the sum of squared distances of the points from the circle);
// - a line: total least squares (orthogonal regression through the centroid).
// The outlier rule: after the first fit, points whose residual lies beyond 3 sigma
// (sigma = sqrt(sum of squared residuals / (n - parameters))) are dropped once and the fit is
// repeated on the rest. Pure functions on plain points. They sit below the session's
// many-point functions and the picture's one-click tools, which both fit with them.

#include <QPointF>

#include <optional>
#include <vector>

namespace imagomet::imaging {

struct Okrag {
  double cx = 0, cy = 0, r = 0;
};

// What a fit kept and dropped.
struct Odrzucenia {
  std::vector<bool> uzyty; // per input point: false when dropped as an outlier
  int odrzucone = 0;
  double sigma = 0; // of the residuals of the final fit (0 when it had no redundancy)
};

struct DopasowanyOkrag {
  Okrag okrag;
  Odrzucenia odrzucenia;
};
// Nothing for fewer than 3 points or points on one line (coincident points included).
// `odrzucaj` false: no outlier rule (every point is used).
std::optional<DopasowanyOkrag> DopasujOkrag(const std::vector<QPointF> &p, bool odrzucaj = true);

// A line through `punkt` with the unit direction `kierunek`, which points from the first
// used point's projection towards the last's (the order the points were taken in).
struct Prosta {
  QPointF punkt;
  QPointF kierunek;
};
struct DopasowanaProsta {
  Prosta prosta;
  Odrzucenia odrzucenia;
};
// Nothing for fewer than 2 points or when all points coincide.
std::optional<DopasowanaProsta> DopasujProsta(const std::vector<QPointF> &p, bool odrzucaj = true);

// The distance of q from the line (never negative) and the foot of the perpendicular.
double OdlegloscOdProstej(const Prosta &l, QPointF q);
QPointF RzutNaProsta(const Prosta &l, QPointF q);

// The angle in degrees (0 to 180) between two fitted lines, measured at their intersection
// between the arms that lead towards each line's own points (as KĄT3 measures at its vertex).
// Parallel lines give 0. `p1`, `p2` are the points each line was fitted to (the used ones).
struct KatProstych {
  double stopnie = 0;
  std::optional<QPointF> wierzcholek; // none for parallel lines
};
KatProstych KatMiedzyProstymi(const Prosta &l1, const std::vector<QPointF> &p1, const Prosta &l2,
                              const std::vector<QPointF> &p2);

// The points a fit used (uzyty true).
std::vector<QPointF> Uzyte(const std::vector<QPointF> &p, const Odrzucenia &o);

// The intersection of two lines; nothing for parallel ones.
std::optional<QPointF> PrzeciecieProstych(const Prosta &l1, const Prosta &l2);

} // namespace imagomet::imaging
