#pragma once
// What measuring the demo washer's part photos must give, however it is measured (the window's
// road, the command-line tool): the sizes the demo tool draws, per parameter row, and how far a
// measured value may be from them.

#include "ZestawDemo.h"

#include <QString>

namespace imagomet::test {

// "Średnica zewnętrzna", "Średnica wewnętrzna", "Szerokość pierścienia", "Grubość".
inline constexpr double NominalnePodkladki[] = {30.0, 15.0, 7.5, 3.0};
inline constexpr double TolerancjaPodkladki = 0.05;
inline constexpr int CzesciPodkladki = 5; // a sample of the washer; each part on two photos

// The demo photo of washer part `czesc` (1..5), image `nrObrazu` (1 top view, 2 side view).
inline QString ZdjeciePodkladki(const QString &katalogProgramu, int czesc, int nrObrazu) {
  return demo::KatalogZdjec(katalogProgramu) +
         QStringLiteral("/1_%1_%2.jpg").arg(czesc, 2, 10, QLatin1Char('0')).arg(nrObrazu);
}

} // namespace imagomet::test
