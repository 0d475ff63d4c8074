#pragma once
// The values a test station sends, known to the station and to the test that checks them.

#include <QString>

namespace imagomet::test {

// Value of part c (1..5) of sample k of station nr, as the results table shows it.
inline QString WartoscStacji(int nr, int k, int c) {
  return QString::number(25.0 + 0.001 * (nr * 7 + k % 13) + 0.002 * c, 'f', 3);
}

inline constexpr int CzesciStacji = 5;

} // namespace imagomet::test
