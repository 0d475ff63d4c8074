#pragma once
// The values a test station sends, known to the station and to the test that checks them.

#include "sets/WierszeMoje.h"

#include <QString>

namespace imagomet::test {

// Value of part c (1..5) of sample k of station nr, as the results table shows it.
inline QString WartoscStacji(int nr, int k, int c) {
  return QString::number(25.0 + 0.001 * (nr * 7 + k % 13) + 0.002 * c, 'f', 3);
}

inline constexpr int CzesciStacji = 5;

// Rows of one stored sample: one on the means-and-ranges chart (parameter 1) and one per part on
// the individuals chart (parameter 2).
inline constexpr int WierszyProbkiStacji = 1 + CzesciStacji;

// The station's two parameters: Xid of image 1, linked to control program 1's parameter idpp.
inline sets::WierszParametru ParametrStacji(int id, int idpp) {
  sets::WierszParametru p;
  p.ID = id;
  p.Formula = QStringLiteral("X%1").arg(id);
  p.Format = QStringLiteral("0.000");
  p.NrObraz = 1;
  p.IDPK = 1;
  p.IDPP = idpp;
  return p;
}

} // namespace imagomet::test
