#pragma once
// What the computation draws over the picture: the clicked points and, per parameter, its
// dimension line, circle or angle with the value. The computation produces the list; one
// drawing function paints it into any QPainter, so the window and the image archive show the
// same thing.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <utility>
#include <vector>

class QPainter;

namespace imagomet::session {

// A point taken on the current image: a red dot, and the row label when labels are on.
struct ZnacznikPunktu {
  QPointF p;
  QString etykieta;
  // What a tool click found, drawn thin in red beside the dot: a circle's outline (r > 0) and
  // the fitted edges of a corner or a line.
  QPointF srodek{};
  double r = 0;
  std::vector<std::pair<QPointF, QPointF>> odcinki{};
};

enum class RodzajNakladki {
  OSX,
  OSY,
  Prz,
  Pole,
  Srednica,
  OsX,
  OsY,
  Kat,
  // Many-point fits: a fitted line's stretch p1-p2 (with the value beside p2 when given), and a
  // point the fit dropped as an outlier (a cross at p1).
  Prosta,
  Odrzucony
};

struct Nakladka {
  RodzajNakladki rodzaj = RodzajNakladki::OSX;
  QPointF p1, p2;      // two-point kinds: the points of variables 1 and 2
  QPointF c;           // circle: the third point; angle: point a
  QPointF srodek;      // circle centre / angle: point b
  QPointF wierzcholek; // angle: the vertex
  double r = 0;        // circle radius / arc radius, display pixels
  QString wartosc;     // the label's value text
};

struct StylNakladek {
  QColor kolor = Qt::black;     // KolorP
  QFont czcionka;               // CzcionkaP at RozmiarP
  bool etykietyNaKoncu = false; // CzyPomiarEndKlik
  bool etykietyPunktow = true;  // row labels beside the dots (the window's labels)
};

struct ObrazNakladek {
  std::vector<ZnacznikPunktu> punkty;
  std::vector<Nakladka> nakladki;
};

// The colour of KolorP as the colour dialog stores it: red in the low byte, then green, blue.
QColor KolorZUstawien(int kolor);

// Paints the points and overlays; the painter's device is the display picture.
void RysujNakladki(QPainter &p, const ObrazNakladek &n, const StylNakladek &styl);

// Paints a few sample overlays in `styl` out of sight, so that the font files, their shaping and
// glyph caches are loaded when a picture loads rather than at the operator's first click (about
// 10 ms there); cheap once warm.
void RozgrzejNakladki(const StylNakladek &styl);

} // namespace imagomet::session
