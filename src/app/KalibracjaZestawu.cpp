/*
 * Sets the program's scale to the selected set's own K_X and K_Y, 0 where absent.
 */
#include "app/KalibracjaZestawu.h"

namespace imagomet::app {

void KalibracjaZestawu(StanProgramu &s, const sets::WybranyZestaw &z) {
  s.SkalaX = z.jest() ? z.RekordZestawu->K_X.value_or(0) : 0;
  s.SkalaY = z.jest() ? z.RekordZestawu->K_Y.value_or(0) : 0;
}

} // namespace imagomet::app
