#pragma once
// Pixel buffers: the one way image operations touch pixels. A picture surface is copied into a
// buffer in one transfer, changed in memory, and copied back in one transfer.
//
// Picture surfaces are QImages in a 32-bit format. The windows hold each picture box's persistent
// bitmap as a QImage of Format_RGB32 sized to the box's drawable area and paint it as it is; any
// other format is converted to Format_RGB32 on the way in (and a surface that receives pixels is
// converted to it first). In memory such a pixel is blue, green, red, then a fourth byte, which is
// what the buffer carries.

#include <QImage>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace imagomet::imaging {

// The transfer header every buffer carries; filled at every read.
struct NaglowekBufora {
  std::int32_t size = 40;
  std::int32_t width = 0;
  std::int32_t height = 0; // positive: rows are stored bottom-up
  std::int16_t planes = 1;
  std::int16_t bitsPerPixel = 32;
  std::int32_t compression = 0; // uncompressed, colours given directly (no palette)
};

// W x H pixels of 4 bytes (blue, green, red, fourth byte), rows without gaps, the bottom row of
// the picture first. Addressing: channel c 1..4, column x 1..W from the left, row y 1..H from the
// bottom; buffer (x, y) is picture pixel (x - 1, H - y) counted from the top-left corner.
// Pixels are little-endian words: the byte order above is the memory order.
static_assert(std::endian::native == std::endian::little);

class BuforPikseli {
public:
  BuforPikseli() = default;
  BuforPikseli(const BuforPikseli &other);
  BuforPikseli &operator=(const BuforPikseli &other);
  BuforPikseli(BuforPikseli &&) noexcept = default;
  BuforPikseli &operator=(BuforPikseli &&) noexcept = default;
  ~BuforPikseli() = default;

  const NaglowekBufora &naglowek() const { return naglowek_; }
  int szerokosc() const { return naglowek_.width; }
  int wysokosc() const { return naglowek_.height; }
  bool pusty() const { return naglowek_.width <= 0 || naglowek_.height <= 0; }
  std::size_t bajty() const { return std::size_t(4) * liczbaPikseli(); }
  std::size_t liczbaPikseli() const {
    return pusty() ? 0 : std::size_t(naglowek_.width) * std::size_t(naglowek_.height);
  }

  // Sets the header to W x H and gives the buffer that size, all bytes zero. With zero = false
  // the bytes are left undefined: only for callers that overwrite every byte at once.
  void przydziel(int w, int h, bool zero = true);

  std::uint8_t *dane() { return reinterpret_cast<std::uint8_t *>(piksele()); }
  const std::uint8_t *dane() const { return reinterpret_cast<const std::uint8_t *>(piksele()); }
  // The same bytes as whole pixels (blue in the low byte), for loops that work pixel by pixel.
  std::uint32_t *piksele() {
    dociagnij();
    return dane_.get();
  }
  const std::uint32_t *piksele() const {
    dociagnij();
    return dane_.get();
  }
  // Row y (1 = bottom).
  std::uint8_t *wiersz(int y) { return dane() + std::size_t(y - 1) * 4 * naglowek_.width; }
  const std::uint8_t *wiersz(int y) const {
    return dane() + std::size_t(y - 1) * 4 * naglowek_.width;
  }
  std::uint8_t &at(int c, int x, int y) { return wiersz(y)[4 * (x - 1) + (c - 1)]; }
  std::uint8_t at(int c, int x, int y) const { return wiersz(y)[4 * (x - 1) + (c - 1)]; }
  bool wSrodku(int x, int y) const {
    return x >= 1 && y >= 1 && x <= naglowek_.width && y <= naglowek_.height;
  }

  // A read that copies nothing yet: the buffer takes the surface's size and shares its pixels
  // (a QImage copy, which Qt keeps unchanged when the surface is later painted on), and makes
  // its own copy only when its pixels are first touched. Operations that use a large picture
  // only for its size and a small cut read it this way. Until the next read the buffer keeps
  // those pixels alive, so a window that paints on the surface meanwhile makes Qt copy the
  // surface first. The surface must own its pixels (not wrap memory it does not own).
  void pobierzLeniwie(const QImage &powierzchnia);
  // The surface whose pixels the buffer still shares (null when it holds its own copy).
  const QImage &wspoldzielony() const { return wspolny_; }
  // Pixels of picture row v (0 = top): from the shared surface while there is one, so that
  // reading a few rows of a large picture copies nothing.
  const std::uint32_t *wierszObrazu(int v) const {
    if (!wspolny_.isNull())
      return reinterpret_cast<const std::uint32_t *>(wspolny_.constScanLine(v));
    return reinterpret_cast<const std::uint32_t *>(wiersz(naglowek_.height - v));
  }

private:
  void dociagnij() const {
    if (czekaNaKopie_) // a plain flag: this sits in every pixel access
      skopiujWspolny();
  }
  void skopiujWspolny() const;

  NaglowekBufora naglowek_;
  // Whole pixels, so both views are allowed. Mutable: a shared read is copied on first access.
  mutable std::unique_ptr<std::uint32_t[]> dane_;
  mutable std::size_t pojemnosc_ = 0;
  mutable QImage wspolny_;
  mutable bool czekaNaKopie_ = false;
};

// Sets the buffer's header from the surface's size, gives the buffer that size and copies every
// row of the surface into it.
void PobierzPiksele(const QImage &powierzchnia, BuforPikseli &bufor);

// Copies the buffer's rows into the surface, bottom row onto bottom row and left column onto
// left column; what does not fit the surface is left out and the rest of the surface keeps its
// pixels. A null surface is first given the buffer's size.
void WstawPiksele(QImage &powierzchnia, const BuforPikseli &bufor);

// The nearest whole number, halves to the even number.
long long zaokraglij(double v);

} // namespace imagomet::imaging
