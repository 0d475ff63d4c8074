#pragma once
// A calibration target to print: a chessboard or a dot grid at true scale on the smallest sheet
// (A4, then A3) it fits, with its size and pitch written below it and a 100 mm check bar, so the
// operator can see with a ruler that the printer did not scale it.

#include "imaging/KalibracjaObiektywu.h"

#include <QString>

namespace imagomet::imaging {

// Writes the target as a PDF; empty on success, else the reason for the operator.
QString ZapiszTarczePdf(const QString &plik, const Tarcza &t);

} // namespace imagomet::imaging
