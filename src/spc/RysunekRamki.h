#pragma once
// Painting one chart frame: the caption, the control chart, the value list, the sideways
// histogram and the Cp/Cpk panels, onto any QPainter. Everything is laid out in twips of the
// frame, so the caller only scales the painter: the main window by 1/15, a picture for a report
// by whatever it needs. It paints the frame's value as PoliczRamke left it and works nothing out.

#include "spc/RamkaWykresu.h"

#include <QColor>

class QPainter;

namespace imagomet::spc {

// Paints the frame into the rectangle (0, 0, w, h) of the painter's current coordinates, which
// the caller has scaled to twips. A frame whose chart was never worked out paints no chart.
void RysujRamke(QPainter &p, double w, double h, const ObrazRamki &o);

} // namespace imagomet::spc
