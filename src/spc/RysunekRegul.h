#pragma once
// The run-rule marks on a control chart: a ring around each point that completes a run and the
// numbers of the rules it breaks in small text beside the ring. Twips of the chart picture, like
// the rest of the frame.

#include "spc/RamkaWykresu.h"

#include <span>

class QPainter;
class QTransform;

namespace imagomet::spc {

// The ring's radius: clear of the sample marker (radius 50) and its outline.
inline constexpr double PromienPierscienia = 110;

// A ring on every point that completes a rule; `uklad` maps the points' frame units to the
// painter's twips.
void RysujPierscienie(QPainter &p, std::span<const PunktWykresu> punkty, const QTransform &uklad);

} // namespace imagomet::spc
