#pragma once
// Plain geometry of three points that the computation and the fits share: a circle and an
// angle. It includes nothing of the session, so both can build on it without a loop.

#include "imaging/Dopasowania.h"

#include <QPointF>

#include <optional>

namespace imagomet::session {

using imaging::Okrag;
// The circle through three points; nothing for collinear (or coincident) points.
std::optional<Okrag> OkragTrzechPunktow(QPointF a, QPointF b, QPointF c);
// The angle in degrees at c between the arms c-a and c-b; nothing when an arm has no length.
std::optional<double> KatTrzechPunktow(QPointF a, QPointF b, QPointF c);

} // namespace imagomet::session
