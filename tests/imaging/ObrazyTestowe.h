#pragma once
// Small pictures built in memory for the imaging tests.

#include <QImage>

#include <cstdint>
#include <cstring>
#include <random>

namespace imagomet::imaging::test {

// Random pixels, fourth byte included.
inline QImage losowy(int w, int h, unsigned ziarno, QImage::Format f = QImage::Format_ARGB32) {
  QImage obraz(w, h, f);
  std::mt19937 los(ziarno);
  for (int v = 0; v < h; ++v) {
    auto *p = reinterpret_cast<std::uint32_t *>(obraz.scanLine(v));
    for (int u = 0; u < w; ++u)
      p[u] = std::uint32_t(los());
  }
  return obraz;
}

// Random black and white blocks of bs x bs pixels: no shifted copy of it matches itself.
inline QImage bloki(int w, int h, int bs, unsigned ziarno) {
  QImage obraz(w, h, QImage::Format_RGB32);
  std::mt19937 los(ziarno);
  for (int by = 0; by < h; by += bs)
    for (int bx = 0; bx < w; bx += bs) {
      const QRgb c = (los() & 1) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      for (int v = by; v < std::min(h, by + bs); ++v)
        for (int u = bx; u < std::min(w, bx + bs); ++u)
          obraz.setPixel(u, v, c);
    }
  return obraz;
}

inline QImage jednolity(int w, int h, QRgb c) {
  QImage obraz(w, h, QImage::Format_RGB32);
  obraz.fill(c);
  return obraz;
}

// Byte-for-byte equality of two 32-bit pictures.
inline bool teSameBajty(const QImage &a, const QImage &b) {
  if (a.size() != b.size() || a.depth() != 32 || b.depth() != 32)
    return false;
  for (int v = 0; v < a.height(); ++v)
    if (std::memcmp(a.constScanLine(v), b.constScanLine(v), std::size_t(4) * a.width()) != 0)
      return false;
  return true;
}

// Channel c (0 blue, 1 green, 2 red, 3 fourth byte) of picture pixel (u, v).
inline int kanal(const QImage &obraz, int u, int v, int c) {
  return obraz.constScanLine(v)[4 * u + c];
}

} // namespace imagomet::imaging::test
