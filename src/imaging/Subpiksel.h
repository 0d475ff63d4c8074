#pragma once
// Sub-pixel edge position. With the setting on, a click goes to the edge nearest to it in the
// search window (a crest of the grey gradient, whatever the operator), and then across that
// edge to a fraction of a pixel: the peak of the gradient along the gradient direction, fitted
// over a few samples of the grey profile.
//
// Positions follow the whole-pixel convention of the points table: X = u is the centre of
// picture column u (counted from 0 at the left), so an edge found exactly on a pixel keeps that
// pixel's whole coordinates.

#include "imaging/KontekstObrazu.h"
#include "imaging/SzukanieKrawedzi.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <optional>

namespace imagomet::imaging {

// A crest found in a grey picture: its pixel and the unit gradient direction (towards the
// brighter side).
struct Grzbiet {
  QPoint piksel;
  QPointF kierunek;
};

// The gradient crest nearest to `start` (by distance, ties in a fixed order) within `zasieg`
// pixels, in a picture whose blue byte holds the grey value (the work window's grey surface).
// A crest is a pixel whose gradient is a local maximum across the edge and at least a fifth of
// the picture's grey range per pixel (and never below 12 grey levels per pixel), so texture and
// noise inside a part do not stop the search. Nothing when no such crest is in reach.
std::optional<Grzbiet> NajblizszyGrzbiet(const QImage &szary, QPoint start, int zasieg);

// The edge position across the crest: the peak of the grey profile's derivative along the
// gradient direction, sampled bilinearly at whole steps and averaged over three parallel lines,
// then fitted with a parabola through the three samples around the peak.
QPointF PolozenieSubpikselowe(const QImage &szary, const Grzbiet &g);

// The click with the setting on: the whole-pixel chain fills the work surfaces as it always
// does (the operator's picture is what the window shows), then the point goes from the click to
// the nearest crest of the grey window and to its sub-pixel position, marked red on the result
// surface. No crest in reach: the point stays where it was clicked, no edge found.
WynikSzukania SzukajKrawedziSubpiksel(const QImage &zrodlo, QPointF kursor,
                                      const ProstokatSzukania &prostokat,
                                      const UstawieniaKrawedzi &u, PowierzchnieRobocze &robocze,
                                      KontekstObrazu &k);

// The click: the whole chain on the search window of kursor, then the point to the edge, by the
// whole-pixel rule or to a fraction of a pixel as the settings say. The surfaces show the
// window's steps and the hit in red; BuforObrazu is refilled from the source.
WynikSzukania SzukajKrawedziKlikniecia(const QImage &zrodlo, QPointF kursor, QSize okno,
                                       const UstawieniaKrawedzi &u, PowierzchnieRobocze &robocze,
                                       KontekstObrazu &k);

} // namespace imagomet::imaging
