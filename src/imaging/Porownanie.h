#pragma once
// Outline of the part in a picture, alignment of an image with its reference, and comparison of
// one area of the current image with the same area of the reference.

#include "imaging/KontekstObrazu.h"
#include "imaging/SzukanieKrawedzi.h"

#include <QImage>

namespace imagomet::imaging {

// Reads the surface into BuforRoboczy and sets k.obrys: the box around every pixel whose
// black-and-white value (mean above 127) differs from the background corner of its scan.
Obrys ObrysObiektu(const QImage &powierzchnia, KontekstObrazu &k);

// The alignment rule: the found box matches the reference box when neither its width nor its
// height differs by more than 10 % of the display's width / height. Then the offset
// PrzesuniecieX, PrzesuniecieY becomes the difference of the boxes' left and top sides and the
// result is true; otherwise the offset keeps its value.
bool DopasujObrys(const Obrys &wzorzec, const Obrys &znaleziony, int szerokoscEkranu,
                  int wysokoscEkranu, KontekstObrazu &k);

// Compares the search rectangle of the current picture with the same rectangle of the reference
// picture moved by the offset, both in black and white, over shifts of -2..3 in each direction;
// sets and returns WynikPorownania (100 when no shift could be judged). The work surfaces show
// the steps (cut, thresholded grey, black and white); roznice receives the difference picture
// (white where the areas differ at the best shift). Thresholds as for the edge search.
float PorownajObszar(const QImage &biezacy, PowierzchnieRobocze &robocze, const QImage &wzorzec,
                     PowierzchnieRobocze &roboczeWzorca, QImage &roznice,
                     const ProstokatSzukania &prostokat, const UstawieniaKrawedzi &u,
                     KontekstObrazu &k);

} // namespace imagomet::imaging
