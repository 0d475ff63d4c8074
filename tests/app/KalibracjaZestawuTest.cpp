#include "app/KalibracjaZestawu.h"

#include <gtest/gtest.h>

using namespace imagomet;

// A set with K_X but no K_Y leaves the program not calibrated along Y.
TEST(KalibracjaZestawu, SetScaleOrZero) {
  app::StanProgramu s;
  sets::WybranyZestaw z;
  z.RekordZestawu = sets::WierszZestawu{};
  z.RekordZestawu->K_X = 0.02f;
  s.SkalaY = 5;
  app::KalibracjaZestawu(s, z);
  EXPECT_EQ(s.SkalaX, 0.02f);
  EXPECT_EQ(s.SkalaY, 0.0f);
  app::KalibracjaZestawu(s, {});
  EXPECT_EQ(s.SkalaX, 0.0f);
}
