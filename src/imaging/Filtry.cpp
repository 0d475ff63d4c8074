#include "imaging/Filtry.h"

#include <algorithm>
#include <cstddef>

namespace imagomet::imaging {

// The per-pixel filters do not depend on the visiting order, so they run over memory in order,
// 16 bytes (four pixels) at a time with per-byte constants that leave every fourth byte alone;
// GCC turns each inner loop into a handful of vector instructions.

namespace {

constexpr std::uint8_t kanaly(int j, std::uint8_t v, std::uint8_t czwarty) {
  return (j & 3) == 3 ? czwarty : v;
}

struct Wzor {
  std::uint8_t b[16];
};

constexpr Wzor wzor(std::uint8_t v, std::uint8_t czwarty) {
  Wzor w{};
  for (int j = 0; j < 16; ++j)
    w.b[j] = kanaly(j, v, czwarty);
  return w;
}

constexpr Wzor GornaJasno = wzor(230, 255);
constexpr Wzor DodajJasno = wzor(25, 0);
constexpr Wzor Maska = wzor(255, 0);

} // namespace

void RozjasnijBufor(BuforPikseli &b) {
  std::uint8_t *p = b.dane();
  const std::size_t n = b.bajty(); // a multiple of 16 or of 4
  std::size_t i = 0;
  // min(v, 230) + 25 is the saturating add; the fourth byte gets min(v, 255) + 0.
  for (; i + 16 <= n; i += 16)
    for (int j = 0; j < 16; ++j)
      p[i + j] = std::uint8_t(std::min(p[i + j], GornaJasno.b[j]) + DodajJasno.b[j]);
  for (; i < n; ++i)
    p[i] = std::uint8_t(std::min(p[i], GornaJasno.b[i & 15]) + DodajJasno.b[i & 15]);
}

void PrzyciemnijBufor(BuforPikseli &b) {
  std::uint8_t *p = b.dane();
  const std::size_t n = b.bajty();
  std::size_t i = 0;
  // max(v, 25) - 25 is the saturating subtraction; the fourth byte gets max(v, 0) - 0.
  for (; i + 16 <= n; i += 16)
    for (int j = 0; j < 16; ++j)
      p[i + j] = std::uint8_t(std::max(p[i + j], DodajJasno.b[j]) - DodajJasno.b[j]);
  for (; i < n; ++i)
    p[i] = std::uint8_t(std::max(p[i], DodajJasno.b[i & 15]) - DodajJasno.b[i & 15]);
}

void OdwrocKoloryBufor(BuforPikseli &b) {
  std::uint8_t *p = b.dane();
  const std::size_t n = b.bajty();
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16)
    for (int j = 0; j < 16; ++j)
      p[i + j] ^= Maska.b[j];
  for (; i < n; ++i)
    p[i] ^= Maska.b[i & 15];
}

void NaSzaroscBufor(BuforPikseli &b) {
  std::uint32_t *p = b.piksele();
  const std::size_t n = b.liczbaPikseli();
  for (std::size_t i = 0; i < n; ++i)
    p[i] = (p[i] & 0xFF000000u) | (szaryPiksela(p[i]) * 0x010101u);
}

void NaCzarnoBialyBufor(BuforPikseli &b, int progFBW) {
  std::uint32_t *p = b.piksele();
  const std::size_t n = b.liczbaPikseli();
  // mean > t exactly when the sum > 3t (t is whole); a negative t makes every pixel white.
  const long long prog3 = 3LL * progFBW;
  if (prog3 < 0) {
    for (std::size_t i = 0; i < n; ++i)
      p[i] |= 0x00FFFFFFu;
    return;
  }
  const std::uint32_t t = prog3 > 765 ? 765u : std::uint32_t(prog3);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t s = (p[i] & 0xFFu) + ((p[i] >> 8) & 0xFFu) + ((p[i] >> 16) & 0xFFu);
    p[i] = (p[i] & 0xFF000000u) | (s > t ? 0x00FFFFFFu : 0u);
  }
}

// Each new value is p + 0.2(p - a) + 0.2(p - b) + 0.2(p - d) = (8p - a - b - d) / 5. That
// fraction never ends in .5, and the real sum lies far closer to it than the distance to the
// next rounding or clamping boundary, so the rounded, clamped real equals this integer form.
// The left, lower and lower-left neighbours already hold new values: visiting the rows from the
// bottom, each from the left, meets them first just as the column order does.
void WyostrzBufor(BuforPikseli &b) {
  const int w = b.szerokosc();
  const int h = b.wysokosc();
  if (w < 3 || h < 3)
    return;
  for (int y = 2; y <= h - 1; ++y) {
    const std::uint8_t *dol = b.wiersz(y - 1);
    std::uint8_t *wiersz = b.wiersz(y);
    for (int x = 2; x <= w - 1; ++x) {
      const int i = 4 * (x - 1);
      for (int c = 0; c < 3; ++c) {
        const int k = 8 * wiersz[i + c] - dol[i - 4 + c] - dol[i + c] - wiersz[i - 4 + c] + 2;
        wiersz[i + c] = std::uint8_t(k < 0 ? 0 : std::min(k / 5, 255));
      }
    }
  }
}

namespace {

template <class Krok> void filtr(QImage &powierzchnia, KontekstObrazu &k, Krok krok) {
  PobierzPiksele(powierzchnia, k.BuforObrazu);
  if (k.BuforObrazu.pusty())
    return;
  krok(k.BuforObrazu);
  WstawPiksele(powierzchnia, k.BuforObrazu);
}

} // namespace

void Rozjasnij(QImage &s, KontekstObrazu &k) { filtr(s, k, RozjasnijBufor); }
void Przyciemnij(QImage &s, KontekstObrazu &k) { filtr(s, k, PrzyciemnijBufor); }
void Wyostrz(QImage &s, KontekstObrazu &k) { filtr(s, k, WyostrzBufor); }
void OdwrocKolory(QImage &s, KontekstObrazu &k) { filtr(s, k, OdwrocKoloryBufor); }
void NaSzarosc(QImage &s, KontekstObrazu &k) { filtr(s, k, NaSzaroscBufor); }
void NaCzarnoBialy(QImage &s, KontekstObrazu &k, int progFBW) {
  filtr(s, k, [progFBW](BuforPikseli &b) { NaCzarnoBialyBufor(b, progFBW); });
}

} // namespace imagomet::imaging
