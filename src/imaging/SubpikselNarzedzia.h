#pragma once
// One-click measuring tools beside the click's edge search: a corner point (the two edges that
// meet near the click, each fitted as a line, and their intersection), a circle (rays from a
// click inside or on a hole to its edge, the least-squares circle through the edge points) and a
// line (edge points along a drag or along the edge nearest to a click, the least-squares line).
// Each is a pure function of the picture, the click and the search window; the edge points are
// found to a fraction of a pixel across the edge, as the sub-pixel click finds its point, and
// fitted with the outlier rule of imaging/Dopasowania.h.
//
// Positions follow the points table's convention: X = u is the centre of picture column u.

#include "imaging/Dopasowania.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>
#include <utility>
#include <vector>

namespace imagomet::imaging {

// What a click of a point row measures. The value is what a click description stores (Rodzaj),
// so the order is fixed.
enum class RodzajKlikniecia : int { Krawedz = 0, Naroznik = 1, Okrag = 2, Linia = 3 };
// A stored value as a kind; anything unknown (or Null) is the ordinary edge click.
RodzajKlikniecia RodzajZWartosci(int wartosc);

using Odcinek = std::pair<QPointF, QPointF>;

struct WynikNaroznika {
  bool znaleziono = false;
  QPointF punkt;                    // the intersection of the two fitted edges
  std::array<Odcinek, 2> krawedzie; // each edge over the points it was fitted to, to the corner
  double kat = 0;                   // degrees between the edges at the corner (inside the window)
  int odrzucone = 0;                // edge points the outlier rule dropped
};
// The corner nearest to the click within the search window `okno` (centred on the click).
WynikNaroznika SzukajNaroznika(const QImage &zrodlo, QPointF kursor, QSize okno);

struct WynikOkregu {
  bool znaleziono = false;
  Okrag okrag;                 // picture pixels
  std::vector<QPointF> punkty; // the edge points the circle was fitted to (the used ones)
  int odrzucone = 0;
};
// The circle around a click inside the hole or on its edge. Edges further than `promienMaks`
// from the start are not looked for (0: the picture's longer side); the search reaches out
// only as far as it must.
WynikOkregu SzukajOkregu(const QImage &zrodlo, QPointF kursor, int promienMaks = 0);

struct WynikLinii {
  bool znaleziono = false;
  Prosta prosta;
  Odcinek odcinek;             // the fitted line between the first and the last point
  QPointF punkt;               // the middle of the segment: the point the row takes
  std::vector<QPointF> punkty; // used edge points
  int odrzucone = 0;
};
// The edge crossed by stations evenly spread from a to b (a drag along the edge), each station
// searched across the edge within the window `okno`.
WynikLinii SzukajLiniiWzdluz(const QImage &zrodlo, QPointF a, QPointF b, QSize okno);
// One click: the edge nearest to it, followed along its own direction across the window.
WynikLinii SzukajLinii(const QImage &zrodlo, QPointF kursor, QSize okno);

} // namespace imagomet::imaging
