#pragma once
// KalibracjaZestawu: the selected set's own scale becomes the program's scale.

#include "app/StanProgramu.h"

namespace imagomet::app {

// SkalaX := the set's K_X, SkalaY := its K_Y; 0 (not calibrated) where the set has none.
void KalibracjaZestawu(StanProgramu &s, const sets::WybranyZestaw &z);

} // namespace imagomet::app
