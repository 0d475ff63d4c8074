#pragma once
// The six image filters of the filter buttons. Each reads the surface into BuforObrazu, changes
// the buffer and writes it back into the same surface; the fourth byte of every pixel is left
// as it was. The *Bufor functions are the in-memory steps alone.

#include "imaging/KontekstObrazu.h"

#include <QImage>

namespace imagomet::imaging {

void Rozjasnij(QImage &powierzchnia, KontekstObrazu &k);    // blue, green, red + 25, at most 255
void Przyciemnij(QImage &powierzchnia, KontekstObrazu &k);  // - 25, at least 0
void Wyostrz(QImage &powierzchnia, KontekstObrazu &k);      // sharpen from left and lower pixels
void OdwrocKolory(QImage &powierzchnia, KontekstObrazu &k); // 255 - v
void NaSzarosc(QImage &powierzchnia, KontekstObrazu &k);    // the rounded mean into all three
// Mean above progFBW gives white, otherwise black. The caller passes the settings row's ProgFBW
// (also while the settings window previews other values).
void NaCzarnoBialy(QImage &powierzchnia, KontekstObrazu &k, int progFBW);

void RozjasnijBufor(BuforPikseli &b);
void PrzyciemnijBufor(BuforPikseli &b);
void WyostrzBufor(BuforPikseli &b);
void OdwrocKoloryBufor(BuforPikseli &b);
void NaSzaroscBufor(BuforPikseli &b);
void NaCzarnoBialyBufor(BuforPikseli &b, int progFBW);

// Grey value of a pixel: (blue + green + red) / 3 to the nearest whole number. The sum is never
// a half away from a multiple of 3, so plain integer arithmetic gives the rounded mean.
inline std::uint32_t szaryPiksela(std::uint32_t px) {
  const std::uint32_t s = (px & 0xFFu) + ((px >> 8) & 0xFFu) + ((px >> 16) & 0xFFu);
  return ((s + 1) * 0xAAABu) >> 17; // (s + 1) / 3, exact for every sum of three bytes
}

} // namespace imagomet::imaging
