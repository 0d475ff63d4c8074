#pragma once
// What both test files of the measurement window use.
#include "RysunekCzesci.h"
#include "TestSupport.h"
#include "sets/WierszeMoje.h"

#include <QDir>
#include <QWidget>

namespace imagomet::test {

// With IMAGOMET_EKRANY set (scripts/screens), the window is photographed into that folder.
inline void zdjecie(QWidget &w, const char *nazwa) {
  const QString folder = env("IMAGOMET_EKRANY");
  if (!folder.isEmpty())
    w.grab().save(QDir(folder).filePath(QString::fromLatin1(nazwa)));
}

// The measurement window tests' part: a dark disc of radius 150 at (260, 240) and a slot from
// x 470 to 550 on light grey, 640 x 480.
inline QImage DetalPomiaru() {
  return Narysuj(
      {{640, 480}, QColor(235, 235, 235), QColor(30, 30, 30), {260, 240}, 150, {470, 60, 80, 360}});
}

// A parameter of the set's first image, three decimals, without limits.
inline sets::WierszParametru ParametrObrazu1(int lp, const QString &nazwa, const QString &f) {
  sets::WierszParametru p;
  p.ID = 100 + lp;
  p.Lp = lp;
  p.Nazwa = nazwa;
  p.Formula = f;
  p.Format = "0.000";
  p.NrObraz = 1;
  return p;
}

} // namespace imagomet::test
