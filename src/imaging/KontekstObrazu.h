#pragma once
// The buffers and results of the image operations. Each window (and each test) owns one context
// and passes it to the operations; nothing here is global.

#include "imaging/BuforPikseli.h"

#include <cstdint>

namespace imagomet::imaging {

// Bounding box of the part found by ObrysObiektu, in picture pixels from the top-left corner:
// ObrysLewo <= column < ObrysPrawo, ObrysGora <= row < ObrysDol. Each value is 0 when its scan
// finds nothing.
struct Obrys {
  int ObrysLewo = 0;
  int ObrysPrawo = 0;
  int ObrysGora = 0;
  int ObrysDol = 0;
  int szerokosc() const { return ObrysPrawo - ObrysLewo; }
  int wysokosc() const { return ObrysDol - ObrysGora; }
};

struct KontekstObrazu {
  BuforPikseli BuforObrazu;     // the whole displayed image; the filters work here
  BuforPikseli BuforRoboczy;    // small work surfaces: edge-search window, compared areas, outline
  BuforPikseli BuforPomocniczy; // reads of the reference image
  BuforPikseli ObszarBiezacy;   // the compared area of the current image in black and white
  BuforPikseli ObszarRoznic;    // the difference picture of the last comparison

  Obrys obrys; // the last ObrysObiektu
  // Offset of the current image against its reference; the measurement window sets it to 0
  // when it loads and a successful alignment changes it.
  std::int16_t PrzesuniecieX = 0;
  std::int16_t PrzesuniecieY = 0;
  float WynikPorownania = 100; // smallest percentage of differing pixels of the last comparison
  // The shift of the reference at which it was found; (-4, -4) when no shift was taken.
  int NajlepszeDx = -4;
  int NajlepszeDy = -4;
};

} // namespace imagomet::imaging
