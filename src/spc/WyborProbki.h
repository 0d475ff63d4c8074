#pragma once
// Choosing a sample on a chart frame: where each sample's marker lies in the frame, which one a
// click hits, how the keyboard selection moves along them, and the selection's own marker.
// Positions are twips of the frame: the points of the frame's value (PoliczRamke) through the
// transform the painting uses.

#include "spc/RamkaWykresu.h"

#include <QPointF>

#include <optional>
#include <vector>

class QPainter;

namespace imagomet::spc {

// The marker centre of each sample of o.wiersze in the frame w x h (twips); none for a sample
// without a plotted value or without a value range, and none at all when the frame shows a
// message or a table.
std::vector<std::optional<QPointF>> PolozeniaProbek(const ObrazRamki &o, double w, double h);

// A click counts on a marker within this distance of its centre (the marker's radius is 50).
inline constexpr double PromienTrafienia = 110;

// The sample whose marker centre is nearest to `punkt` within `promien`; nothing elsewhere.
std::optional<int> ProbkaPod(const std::vector<std::optional<QPointF>> &polozenia, QPointF punkt,
                             double promien = PromienTrafienia);

// The keyboard selection moved `krok` samples along the chart (negative: towards the oldest),
// skipping samples that have no marker and stopping at either end. From no selection it starts
// at the newest sample. Nothing when no sample has a marker.
std::optional<int> PrzesunWybor(const std::vector<std::optional<QPointF>> &polozenia,
                                std::optional<int> wybor, int krok);

// The selection's marker around a sample's marker centre, in twips.
void RysujWybor(QPainter &p, QPointF srodek);

} // namespace imagomet::spc
