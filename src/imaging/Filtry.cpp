#include "imaging/Filtry.h"
#include "imaging/Wektory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif

namespace imagomet::imaging {

namespace {

// The per-pixel filters do not depend on the visiting order, so they run over memory in order.
// Saturating byte arithmetic on four pixels at a time does three of them in one instruction
// each; the constant leaves every fourth byte alone (+0, -0, xor 0).

constexpr std::uint32_t Jasnosc = 0x00191919u; // 25 in blue, green and red
constexpr std::uint32_t Kanaly = 0x00FFFFFFu;

// n pixels from q on: whole vectors, then the rest one pixel at a time.
template <class Wektor, class Piksel>
void poPikselach(std::uint32_t *q, std::size_t n, [[maybe_unused]] Wektor wektor, Piksel piksel) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q + i));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(q + i), wektor(v));
  }
#endif
  for (; i < n; ++i)
    q[i] = piksel(q[i]);
}

// One pixel's saturating step in blue, green and red.
inline std::uint32_t nasycony(std::uint32_t px, int delta) {
  std::uint32_t wynik = px & 0xFF000000u;
  for (int c = 0; c < 24; c += 8) {
    const int v = std::clamp(int((px >> c) & 0xFFu) + delta, 0, 255);
    wynik |= std::uint32_t(v) << c;
  }
  return wynik;
}

#if defined(__SSE2__)
#define IMAGOMET_WEKTOR(wyrazenie) [](__m128i v) { return wyrazenie; }
#else
#define IMAGOMET_WEKTOR(wyrazenie) [](auto v) { return v; }
#endif

void rozjasnij(std::uint32_t *q, std::size_t n) {
  poPikselach(q, n, IMAGOMET_WEKTOR(_mm_adds_epu8(v, _mm_set1_epi32(int(Jasnosc)))),
              [](std::uint32_t px) { return nasycony(px, 25); });
}

void przyciemnij(std::uint32_t *q, std::size_t n) {
  poPikselach(q, n, IMAGOMET_WEKTOR(_mm_subs_epu8(v, _mm_set1_epi32(int(Jasnosc)))),
              [](std::uint32_t px) { return nasycony(px, -25); });
}

void odwroc(std::uint32_t *q, std::size_t n) {
  poPikselach(q, n, IMAGOMET_WEKTOR(_mm_xor_si128(v, _mm_set1_epi32(int(Kanaly)))),
              [](std::uint32_t px) { return px ^ Kanaly; });
}

#undef IMAGOMET_WEKTOR

void szarosc(std::uint32_t *q, std::size_t n) {
  poPikselach(
      q, n,
#if defined(__SSE2__)
      [](__m128i v) {
        const __m128i g = szare4(v);
        return _mm_or_si128(_mm_andnot_si128(_mm_set1_epi32(int(Kanaly)), v), trzyRazy(g));
      },
#else
      [](auto v) { return v; },
#endif
      [](std::uint32_t px) { return (px & 0xFF000000u) | (szaryPiksela(px) * 0x010101u); });
}

void czarnoBialy(std::uint32_t *q, std::size_t n, int progFBW) {
  // mean > t exactly when the sum > 3t (t is whole).
  const int prog3 = int(std::clamp(3LL * progFBW, -1LL, 765LL));
  poPikselach(
      q, n,
#if defined(__SSE2__)
      [prog3](__m128i v) {
        const __m128i bialy = _mm_cmpgt_epi32(sumaKanalow(v), _mm_set1_epi32(prog3));
        return _mm_or_si128(_mm_andnot_si128(_mm_set1_epi32(int(Kanaly)), v),
                            _mm_and_si128(bialy, _mm_set1_epi32(int(Kanaly))));
      },
#else
      [](auto v) { return v; },
#endif
      [prog3](std::uint32_t px) {
        const int s = int((px & 0xFFu) + ((px >> 8) & 0xFFu) + ((px >> 16) & 0xFFu));
        return (px & 0xFF000000u) | (s > prog3 ? Kanaly : 0u);
      });
}

// Each new value is p + 0.2(p - a) + 0.2(p - b) + 0.2(p - d) = (8p - a - b - d) / 5. That
// fraction never ends in .5, and the real sum lies far closer to it than the distance to the
// next rounding or clamping boundary, so the rounded, clamped real equals this integer form.
// The left, lower and lower-left neighbours already hold new values: visiting the rows from the
// bottom, each from the left, meets them first just as the column order does.
inline void wyostrzPiksel(std::uint8_t *wiersz, const std::uint8_t *dol, int x) {
  const int i = 4 * (x - 1);
  for (int c = 0; c < 3; ++c) {
    const int k = 8 * wiersz[i + c] - dol[i - 4 + c] - dol[i + c] - wiersz[i - 4 + c] + 2;
    wiersz[i + c] = std::uint8_t(k < 0 ? 0 : std::min(k / 5, 255));
  }
}

#if defined(__SSE2__)
inline __m128i dwaPiksele(const std::uint8_t *a, const std::uint8_t *b) {
  std::int32_t pa, pb;
  std::memcpy(&pa, a, 4);
  std::memcpy(&pb, b, 4);
  return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(pa), _mm_cvtsi32_si128(pb)),
                           _mm_setzero_si128());
}

// [high half of a, low half of b]
inline __m128i srodek(__m128i a, __m128i b) {
  return _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(a), _mm_castsi128_pd(b), 1));
}

// Pixel x of row y and pixel x - 1 of row y + 1 at once, as 16-bit lanes, from the pixels p
// and their neighbours a (lower-left), b (lower) and d (left). Returns the new pixels, the
// fourth bytes as they were, and stores them.
inline __m128i wyostrzPare(__m128i p, __m128i a, __m128i bb, __m128i d, std::uint8_t *L,
                           std::uint8_t *U) {
  __m128i k = _mm_sub_epi16(_mm_slli_epi16(p, 3), _mm_add_epi16(_mm_add_epi16(a, bb), d));
  k = _mm_max_epi16(_mm_add_epi16(k, _mm_set1_epi16(2)), _mm_setzero_si128());
  // k / 5 as k * 13108 >> 16: exact for every k up to 2042, far beyond 8 * 255 + 2.
  const __m128i n = _mm_min_epi16(_mm_mulhi_epu16(k, _mm_set1_epi16(13108)), _mm_set1_epi16(255));
  const __m128i czwarty = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i wynik = _mm_or_si128(_mm_andnot_si128(czwarty, n), _mm_and_si128(czwarty, p));
  const __m128i bajty = _mm_packus_epi16(wynik, wynik);
  const std::int32_t dolny = _mm_cvtsi128_si32(bajty);
  const std::int32_t gorny = _mm_cvtsi128_si32(_mm_srli_si128(bajty, 4));
  std::memcpy(L, &dolny, 4);
  std::memcpy(U, &gorny, 4);
  return wynik;
}
#endif

constexpr int Pas = 8; // rows per band

// A band of rows y0 .. y0 + S - 1 in a skewed scan: at step t, row y0 + r does column t - r.
// Each pixel then finds its left, lower and lower-left neighbours finished, as in the column
// order, while neighbouring rows' pixels of one step do not depend on each other, so pairs of
// rows share one vector. Each pair keeps its last two results in registers: they are its own
// left neighbours and the lower neighbours of the pair above, so only the pixels themselves
// (and the row under the band) are read from memory.
// wiersze[0 .. S] are the rows y0 - 1 .. y0 + S - 1, w pixels each.
void wyostrzPas(std::uint8_t *const *wiersze, int w, int S) {
  const int pary = S / 2;
#if defined(__SSE2__)
  // Pair k's results of the last two steps: lower row at column t - 2k, upper at one less.
  __m128i r1[Pas / 2], r2[Pas / 2];
  for (int k = 0; k < pary; ++k)
    r1[k] = r2[k] = _mm_setzero_si128();
  // A pair's pixels as they stand in memory; columns outside the picture read as 0 (no step
  // that uses them as neighbours can need them).
  auto zPamieci = [&](int k, int x) {
    std::int32_t dolny = 0, gorny = 0;
    if (x >= 1 && x <= w)
      std::memcpy(&dolny, wiersze[2 * k + 1] + 4 * (x - 1), 4);
    if (x - 1 >= 1 && x - 1 <= w)
      std::memcpy(&gorny, wiersze[2 * k + 2] + 4 * (x - 2), 4);
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(dolny), _mm_cvtsi32_si128(gorny)),
                             _mm_setzero_si128());
  };
#endif
  for (int t = 1; t <= (w - 1) + (S - 1); ++t) { // from 1: the first pair needs step 1 held
    // Downwards, so that a pair reads the pair below's results of earlier steps.
    for (int k = pary - 1; k >= 0; --k) {
      const int x = t - 2 * k;
      const bool dolny = x >= 2 && x <= w - 1;
      const bool gorny = x - 1 >= 2 && x - 1 <= w - 1;
      std::uint8_t *L = wiersze[2 * k + 1] + 4 * (x - 1);
      std::uint8_t *U = wiersze[2 * k + 2] + 4 * (x - 2);
#if defined(__SSE2__)
      __m128i wynik;
      if (dolny && gorny) {
        const __m128i p = dwaPiksele(L, U);
        __m128i a, bb;
        if (k == 0) { // the row under the band is in memory
          const std::uint8_t *D = wiersze[0] + 4 * (x - 1);
          a = _mm_unpacklo_epi64(dwaPiksele(D - 4, D - 4), r2[0]);
          bb = _mm_unpacklo_epi64(dwaPiksele(D, D), r1[0]);
        } else {
          a = srodek(r2[k - 1], r2[k]);
          bb = srodek(r1[k - 1], r1[k]);
        }
        wynik = wyostrzPare(p, a, bb, r1[k], L, U);
      } else {
        if (dolny)
          wyostrzPiksel(wiersze[2 * k + 1], wiersze[2 * k], x);
        if (gorny)
          wyostrzPiksel(wiersze[2 * k + 2], wiersze[2 * k + 1], x - 1);
        wynik = zPamieci(k, x);
      }
      r2[k] = r1[k];
      r1[k] = wynik;
#else
      (void)L;
      (void)U;
      if (dolny)
        wyostrzPiksel(wiersze[2 * k + 1], wiersze[2 * k], x);
      if (gorny)
        wyostrzPiksel(wiersze[2 * k + 2], wiersze[2 * k + 1], x - 1);
#endif
    }
    // An odd band's top row goes alone.
    if (S % 2 == 1) {
      const int x = t - (S - 1);
      if (x >= 2 && x <= w - 1)
        wyostrzPiksel(wiersze[S], wiersze[S - 1], x);
    }
  }
}

// A surface in another pixel format goes the plain way, converted on the way in: a whole read,
// the step, a whole write. False for the 32-bit formats, which the filters work on directly.
template <class Krok> bool przezKonwersje(QImage &powierzchnia, BuforPikseli &b, Krok krok) {
  const QImage::Format f = powierzchnia.format();
  if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32)
    return false;
  PobierzPiksele(powierzchnia, b);
  if (!b.pusty()) {
    krok(b);
    WstawPiksele(powierzchnia, b);
  }
  return true;
}

// Read, change, write, one row at a time while the row is in the cache: the buffer and the
// surface receive exactly what a whole read, a whole change and a whole write would give them,
// because each row's change needs only that row and the rows below it.
template <class KrokWiersza>
void filtr(QImage &powierzchnia, KontekstObrazu &k, KrokWiersza krokWiersza) {
  BuforPikseli &b = k.BuforObrazu;
  if (przezKonwersje(powierzchnia, b, [&](BuforPikseli &c) {
        for (int y = 1; y <= c.wysokosc(); ++y)
          krokWiersza(c, y);
      }))
    return;
  const int w = powierzchnia.width();
  const int h = powierzchnia.height();
  b.przydziel(w, h, false);
  if (b.pusty())
    return;
  const std::size_t dlugosc = std::size_t(4) * w;
  for (int y = 1; y <= h; ++y) {
    std::uint8_t *linia = powierzchnia.scanLine(h - y);
    std::memcpy(b.wiersz(y), linia, dlugosc);
    krokWiersza(b, y);
    std::memcpy(linia, b.wiersz(y), dlugosc);
  }
}

std::uint32_t *wierszPikseli(BuforPikseli &b, int y) {
  return b.piksele() + std::size_t(y - 1) * b.szerokosc();
}

} // namespace

void RozjasnijBufor(BuforPikseli &b) {
  rozjasnij(b.piksele(), b.liczbaPikseli());
}
void PrzyciemnijBufor(BuforPikseli &b) {
  przyciemnij(b.piksele(), b.liczbaPikseli());
}
void OdwrocKoloryBufor(BuforPikseli &b) {
  odwroc(b.piksele(), b.liczbaPikseli());
}
void NaSzaroscBufor(BuforPikseli &b) {
  szarosc(b.piksele(), b.liczbaPikseli());
}
void NaCzarnoBialyBufor(BuforPikseli &b, int progFBW) {
  czarnoBialy(b.piksele(), b.liczbaPikseli(), progFBW);
}
void WyostrzBufor(BuforPikseli &b) {
  if (b.szerokosc() < 3)
    return;
  for (int y = 2; y <= b.wysokosc() - 1; y += Pas) {
    const int S = std::min(Pas, b.wysokosc() - y);
    std::uint8_t *wiersze[Pas + 1];
    for (int i = 0; i <= S; ++i)
      wiersze[i] = b.wiersz(y - 1 + i);
    wyostrzPas(wiersze, b.szerokosc(), S);
  }
}

void Rozjasnij(QImage &s, KontekstObrazu &k) {
  filtr(s, k, [](BuforPikseli &b, int y) { rozjasnij(wierszPikseli(b, y), b.szerokosc()); });
}
void Przyciemnij(QImage &s, KontekstObrazu &k) {
  filtr(s, k, [](BuforPikseli &b, int y) { przyciemnij(wierszPikseli(b, y), b.szerokosc()); });
}
// Sharpening works band by band in the surface itself; each finished band is copied into the
// buffer while it is in the cache. The bottom and top rows do not change.
void Wyostrz(QImage &s, KontekstObrazu &k) {
  BuforPikseli &b = k.BuforObrazu;
  if (przezKonwersje(s, b, WyostrzBufor))
    return;
  const int w = s.width();
  const int h = s.height();
  b.przydziel(w, h, false);
  if (b.pusty())
    return;
  const std::size_t dlugosc = std::size_t(4) * w;
  auto wiersz = [&](int y) { return s.scanLine(h - y); };
  auto doBufora = [&](int y) { std::memcpy(b.wiersz(y), s.constScanLine(h - y), dlugosc); };
  doBufora(1);
  for (int y = 2; y <= h - 1; y += Pas) {
    const int S = std::min(Pas, h - y);
    if (w >= 3) {
      std::uint8_t *wiersze[Pas + 1];
      for (int i = 0; i <= S; ++i)
        wiersze[i] = wiersz(y - 1 + i);
      wyostrzPas(wiersze, w, S);
    }
    for (int i = 0; i < S; ++i)
      doBufora(y + i);
  }
  if (h >= 2)
    doBufora(h);
}
void OdwrocKolory(QImage &s, KontekstObrazu &k) {
  filtr(s, k, [](BuforPikseli &b, int y) { odwroc(wierszPikseli(b, y), b.szerokosc()); });
}
void NaSzarosc(QImage &s, KontekstObrazu &k) {
  filtr(s, k, [](BuforPikseli &b, int y) { szarosc(wierszPikseli(b, y), b.szerokosc()); });
}
void NaCzarnoBialy(QImage &s, KontekstObrazu &k, int progFBW) {
  filtr(s, k, [progFBW](BuforPikseli &b, int y) {
    czarnoBialy(wierszPikseli(b, y), b.szerokosc(), progFBW);
  });
}

} // namespace imagomet::imaging
