#pragma once
// The drawn reference part of the calibration, teaching and automatic tests: a black 200 x 120
// plate at (100, 80) plus a shift, on a white picture.

#include <QImage>
#include <QPainter>

namespace imagomet::test {

inline QImage Plytka(QSize rozmiar = {420, 300}, QPoint przesuniecie = {}) {
  QImage o(rozmiar, QImage::Format_RGB32);
  o.fill(Qt::white);
  QPainter p(&o);
  p.fillRect(QRect(QPoint(100, 80) + przesuniecie, QSize(200, 120)), Qt::black);
  return o;
}

} // namespace imagomet::test
