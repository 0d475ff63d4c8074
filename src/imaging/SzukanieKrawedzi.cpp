#include "imaging/SzukanieKrawedzi.h"

#include "imaging/Filtry.h"
#include "imaging/Wektory.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace imagomet::imaging {

namespace {

constexpr QRgb Bialy = 0xFFFFFFFFu;
constexpr QRgb Czerwony = 0xFFFF0000u;

void zaznacz(QImage &s, int u, int v, QRgb kolor) {
  if (u >= 0 && v >= 0 && u < s.width() && v < s.height())
    s.setPixel(u, v, kolor);
}

// Whole-number thresholds against the sum of the three channels: mean > t exactly when
// sum > 3t, mean >= f exactly when sum >= 3f.
std::uint32_t progSumy(int t, bool wlacznie) {
  long long p = 3LL * t - (wlacznie ? 1 : 0); // sum > p
  if (p < -1)
    p = -1;
  if (p > 765)
    p = 765;
  return std::uint32_t(p + 1); // sum >= this
}

void progujBufor(BuforPikseli &b, int t) {
  const int w = b.szerokosc();
  const int h = b.wysokosc();
  const std::uint32_t od = progSumy(t, false);
  for (int y = 1; y <= h - 1; ++y) {
    std::uint32_t *p = b.piksele() + std::size_t(y - 1) * w;
    for (int j = 0; j < w - 1; ++j) {
      const std::uint32_t s = (p[j] & 0xFFu) + ((p[j] >> 8) & 0xFFu) + ((p[j] >> 16) & 0xFFu);
      p[j] = (p[j] & 0xFF000000u) | (s >= od ? 0x00FFFFFFu : 0u);
    }
  }
}

void filtrFBWBufor(BuforPikseli &b, int f) {
  const int w = b.szerokosc();
  const int h = b.wysokosc();
  const std::uint32_t od = progSumy(f, true);
  // Rows from the bottom, each from the left: every pixel reads its right and upper
  // neighbours before they are changed, so the filter can work in place.
  for (int y = 1; y <= h - 1; ++y) {
    std::uint32_t *r = b.piksele() + std::size_t(y - 1) * w;
    const std::uint32_t *a = r + w;
    for (int j = 0; j < w - 1; ++j) {
      std::uint32_t suma = 0;
      for (int c = 0; c < 24; c += 8) {
        const std::uint32_t s4 = ((r[j] >> c) & 0xFFu) + ((r[j + 1] >> c) & 0xFFu) +
                                 ((a[j] >> c) & 0xFFu) + ((a[j + 1] >> c) & 0xFFu);
        suma += (s4 + 3) >> 2; // the mean of four, raised to a whole number
      }
      r[j] = (r[j] & 0xFF000000u) | (suma >= od ? 0x00FFFFFFu : 0u);
    }
  }
}

// The operators' kernels at element i of a row whose neighbours stand N elements away: 1 in the
// fast run's grey rows, 4 in a buffer's pixel rows, where each channel is computed on its own.
// d, m and u are the rows below, at and above the pixel; each returns the value to draw.
template <int N>
inline int sobelWartosc(const std::uint8_t *d, const std::uint8_t *m, const std::uint8_t *u,
                        int i) {
  const int gx =
      std::abs((d[i + N] + 2 * m[i + N] + u[i + N]) - (d[i - N] + 2 * m[i - N] + u[i - N]));
  const int gy = std::abs((u[i - N] + 2 * u[i] + u[i + N]) - (d[i - N] + 2 * d[i] + d[i + N]));
  const int n = std::max(510 - gx - gy, 0); // twice the value
  const int k = n >> 1;
  return k + (n & k & 1); // halves to even
}

template <int N>
inline int bwWartosc(const std::uint8_t *d, const std::uint8_t *m, const std::uint8_t *u, int i) {
  return 255 - std::min(std::abs(4 * m[i] - m[i - N] - m[i + N] - d[i] - u[i]), 255);
}

// Laplace from the column sums s of the 5 x 5 block's rows and the middle row m. Its value is
// inverted, so that edges come out dark like those of the other two operators and the search,
// which looks for black, stops on them.
template <int N, class Suma>
inline int laplaceWartosc(const Suma *s, const std::uint8_t *m, int i) {
  const int suma = s[i - 2 * N] + s[i - N] + s[i] + s[i + N] + s[i + 2 * N];
  return 255 - std::min(std::abs(25 * m[i] - suma), 255);
}

// Sums of the five rows r[0] .. r[4], element by element.
template <class Suma>
inline void sumyPieciuWierszy(const std::uint8_t *const r[5], Suma *s, int n) {
  for (int i = 0; i < n; ++i)
    s[i] = Suma(r[0][i] + r[1][i] + r[2][i] + r[3][i] + r[4][i]);
}

bool gotowaKrawedz(const BuforPikseli &g, QImage &e) {
  if (e.width() != g.szerokosc() || e.height() != g.wysokosc() ||
      e.format() != QImage::Format_RGB32)
    przygotujPowierzchnie(e, g.szerokosc(), g.wysokosc());
  return !e.isNull();
}

// The kernels. Each reads the rows r[0] .. r[2 * zasieg] (below to above the pixel) and, where
// it needs them, sums it prepares once a row; N is as for the value functions above.
struct JadroSobel {
  static constexpr int zasieg = 1, zapasKonca = 0;
  template <int N, class Suma> static void przygotuj(const std::uint8_t *const *, Suma *, int) {}
  template <int N, class Suma>
  static int wartosc(const std::uint8_t *const *r, const Suma *, int i) {
    return sobelWartosc<N>(r[0], r[1], r[2], i);
  }
};

struct JadroBW {
  static constexpr int zasieg = 1, zapasKonca = 0;
  template <int N, class Suma> static void przygotuj(const std::uint8_t *const *, Suma *, int) {}
  template <int N, class Suma>
  static int wartosc(const std::uint8_t *const *r, const Suma *, int i) {
    return bwWartosc<N>(r[0], r[1], r[2], i);
  }
};

struct JadroLaplace {
  static constexpr int zasieg = 2, zapasKonca = 1;
  template <int N, class Suma> static void przygotuj(const std::uint8_t *const *r, Suma *s, int n) {
    sumyPieciuWierszy(r, s, n);
  }
  template <int N, class Suma>
  static int wartosc(const std::uint8_t *const *r, const Suma *s, int i) {
    return laplaceWartosc<N>(s, r[2], i);
  }
};

// The fast chain's row of a kernel: grey bytes, one value per column.
template <class Jadro>
void wierszJadra(const std::uint8_t *const *rzedy, std::int16_t *out, int w, std::int16_t *sumy) {
  Jadro::template przygotuj<1>(rzedy, sumy, w);
  for (int j = Jadro::zasieg; j < w - Jadro::zasieg - Jadro::zapasKonca; ++j)
    out[j] = std::int16_t(Jadro::template wartosc<1>(rzedy, sumy, j));
}

// The plain chain's step of a kernel: the bytes of the drawn columns of the drawn rows, each
// channel on its own and drawn one column to the right; the fourth byte of a drawn pixel is
// that of white.
template <class Jadro> void krokamiJadra(const BuforPikseli &g, QImage &e) {
  constexpr int r = Jadro::zasieg;
  const int w = g.szerokosc();
  const int h = g.wysokosc();
  if (w < 2 * r + 1 || h < 2 * r + 1 || !gotowaKrawedz(g, e))
    return;
  std::vector<int> sumy(std::size_t(4) * w);
  for (int y = r + 1; y <= h - r - Jadro::zapasKonca; ++y) {
    const std::uint8_t *rzedy[2 * r + 1];
    for (int k = 0; k <= 2 * r; ++k)
      rzedy[k] = g.wiersz(y - r + k);
    Jadro::template przygotuj<4>(rzedy, sumy.data(), 4 * w);
    std::uint8_t *o = e.scanLine(h - y) + 4;
    for (int i = 4 * r; i < 4 * (w - r - Jadro::zapasKonca); ++i)
      o[i] = (i & 3) == 3 ? 0xFF : std::uint8_t(Jadro::template wartosc<4>(rzedy, sumy.data(), i));
  }
}

template <class Jadro> OperatorKrawedzi wierszTabeli(const char *nazwa, bool wlasnyProg = false) {
  return {nazwa,      Jadro::zasieg,       Jadro::zapasKonca,
          wlasnyProg, &wierszJadra<Jadro>, &krokamiJadra<Jadro>};
}

// Grid of the result picture: (gx, gy) from 1 at the top-left; -1 outside.
struct Siatka {
  const BuforPikseli &b;
  int w() const { return b.szerokosc(); }
  int h() const { return b.wysokosc(); }
  int operator()(int gx, int gy) const {
    if (gx < 1 || gy < 1 || gx > w() || gy > h())
      return -1;
    return b.at(1, gx, h() - gy + 1);
  }
  bool czarny(int gx, int gy) const { return (*this)(gx, gy) == 0; }
  // The single-block tests treat a look-up outside the grid as success.
  bool czarnyLubPoza(int gx, int gy) const { return (*this)(gx, gy) <= 0; }
};

// Where the search starts: the cursor's grid position (cx, cy) and c, from which the spiral's
// reach c - 2 follows.
struct Srodek {
  int cx = 0;
  int cy = 0;
  int c = 0;
};

// The centre of a window of width w: both coordinates from the width, also when the window is
// not square.
Srodek srodekOkna(int w) {
  const int c = w / 2;
  return {c + 1, c + 1, c};
}

// The search proper on a buffer that holds the result surface.
WynikSzukania szukaj(QImage &wynik, const BuforPikseli &bufor, QPointF kursor, const Srodek &z) {
  const Siatka s{bufor};
  const int c = z.c;
  const int cx = z.cx;
  const int cy = z.cy;

  int bloki = 0, bx = 0, by = 0;
  for (int gx = 1; gx <= s.w() - 1 && bloki < 2; ++gx)
    for (int gy = 1; gy <= s.h() - 1; ++gy)
      if (s.czarny(gx, gy) && s.czarny(gx + 1, gy) && s.czarny(gx, gy + 1) &&
          s.czarny(gx + 1, gy + 1)) {
        ++bloki;
        bx = gx;
        by = gy;
      }

  if (bloki == 1) {
    if (s.czarnyLubPoza(bx, by - 1) && s.czarnyLubPoza(bx + 2, by + 1)) {
      by += 1;
    } else if (s.czarnyLubPoza(bx - 1, by)) {
      bx += 1;
    } else if (s.czarnyLubPoza(bx + 2, by) && s.czarnyLubPoza(bx, by + 2)) {
    } else if (s.czarnyLubPoza(bx - 1, by + 1) && s.czarnyLubPoza(bx + 1, by - 1)) {
      bx += 1;
      by += 1;
    }
    bx += 1;
    by += 1;
    zaznacz(wynik, bx - 2, by - 2, Czerwony);
    return {kursor + QPointF(bx - cx, by - cy), false};
  }

  if (s.czarny(cx, cy)) {
    bool caly = true;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        caly = caly && s.czarny(cx + dx, cy + dy);
    if (caly) {
      zaznacz(wynik, cx - 1, cy - 2, Czerwony);
      return {kursor + QPointF(1, 0), true};
    }
  }

  // A hit marks its grid place; an axis probe moves the point along its axis only.
  auto trafienie = [&](int gx, int gy, double dx, double dy) {
    zaznacz(wynik, gx - 1, gy - 1, Czerwony);
    return WynikSzukania{kursor + QPointF(dx, dy), true};
  };
  for (int i = 0; i <= c - 2; ++i) {
    if (s.czarny(cx, cy + i))
      return trafienie(cx, cy + i, 0, i + 1);
    if (s.czarny(cx + i, cy))
      return trafienie(cx + i, cy, i + 1, 0);
    if (s.czarny(cx, cy - i))
      return trafienie(cx, cy - i, 0, -i + 1);
    if (s.czarny(cx - i, cy))
      return trafienie(cx - i, cy, -i + 1, 0);
    if (i > 1) {
      long long px = 0, py = 0;
      for (int k = 0; k <= 36; ++k) {
        const double theta = 3.14 * (10 * k) / 180; // 3.14, not pi: the ring's own steps
        const long long dx = zaokraglij(i * std::sin(theta));
        const long long dy = zaokraglij(i * std::cos(theta));
        if (k > 0 && dx == px && dy == py)
          continue;
        px = dx;
        py = dy;
        if (s.czarny(cx + int(dx), cy + int(dy)))
          return trafienie(cx + int(dx), cy + int(dy), double(dx + 1), double(dy + 1));
      }
    }
  }
  return {kursor, false};
}

void ramki(QImage &s, int w, int h) {
  for (int k = 1; k <= 3; ++k) {
    const int x1 = k, y1 = k, x2 = w - k, y2 = h - k;
    if (x2 < x1 || y2 < y1)
      continue;
    for (int x = x1; x <= x2; ++x) {
      zaznacz(s, x, y1, Bialy);
      zaznacz(s, x, y2, Bialy);
    }
    for (int y = y1; y <= y2; ++y) {
      zaznacz(s, x1, y, Bialy);
      zaznacz(s, x2, y, Bialy);
    }
  }
}

// The chain of cut, grey, operator, threshold and filter, run row by row from the bottom so
// that every row is still in the cache for the next step. It gives the surfaces and the work
// buffer exactly the bytes of the step-by-step chain (SzukajKrawedziKrokami):
// - the window is grey, so the three channels are equal everywhere after the cut, and each
//   operator, threshold and filter can work on one byte per pixel and copy it to the three;
// - the edge picture is white wherever no operator value is drawn;
// - a row's edge values need grey rows up to two above it, its threshold only itself, and its
//   filter the thresholded row above it, so each is ready when its row comes.
void potok(const BuforPikseli &obraz, const OknoRobocze &o, const UstawieniaKrawedzi &u,
           PowierzchnieRobocze &r, BuforPikseli &bufor) {
  const int w = o.w();
  const int h = o.h();
  const OperatorKrawedzi *op = operatorKrawedzi(u.MetodaKrawedzie);
  const int zasieg = op ? op->zasieg : 1;
  const bool filtrBW = u.FiltrBW;
  const int progBW = u.ProgBW;
  const int progFBW = u.ProgFBW;
  // Values are 0..255: thresholds beyond that range act as -1 or 255.
  const std::int16_t prog = std::int16_t(std::clamp(progBW, -1, 255));
  const std::int16_t progF = std::int16_t(std::clamp(progFBW, 0, 256));
  const int rzedow = 2 * zasieg + 1;
  std::vector<std::uint8_t> szare(std::size_t(rzedow) * w); // grey rows y - zasieg .. y + zasieg
  std::vector<std::uint8_t> progowe(std::size_t(2) * w);    // thresholded rows y - 1, y
  // Edge values of row y by column; 16 bits give twice the lanes of 32.
  std::vector<std::int16_t> wartosci(w);
  std::vector<std::int16_t> sumy(w); // the kernel's own sums of a row
  std::vector<const std::uint8_t *> rzedy(std::size_t(rzedow), nullptr);
  auto G = [&](int y) { return szare.data() + std::size_t(y % rzedow) * w; };
  auto T = [&](int y) { return progowe.data() + std::size_t(y % 2) * w; };
  bufor.przydziel(w, h, false);

  int szareDo = 0;
#if defined(__SSE2__)
  // Whole rows that are not read again soon: streaming stores skip fetching the destination
  // first. They need 16-byte alignment, which rows have when the width is a multiple of 4.
  const bool strumien = w % 4 == 0;
  auto zapisz = [strumien](std::uint32_t *p, __m128i v) {
    if (strumien && (reinterpret_cast<std::uintptr_t>(p) & 15) == 0)
      _mm_stream_si128(reinterpret_cast<__m128i *>(p), v);
    else
      _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v);
  };
#endif
  auto szaryWiersz = [&](int y) {
    // Buffer row y of the window is picture row h - y, that is source row Y0 + h - y.
    const std::uint32_t *z = obraz.wierszObrazu(o.Y0 + h - y) + o.X0;
    // Rows are visited from the bottom up, against the order in memory, which the hardware
    // does not foresee: fetch the next source row, and the surfaces' next rows for writing.
    if (y < h) {
      const auto *nastepny =
          reinterpret_cast<const char *>(obraz.wierszObrazu(o.Y0 + h - y - 1) + o.X0);
      char *cele[] = {reinterpret_cast<char *>(r.okno.scanLine(h - y - 1)),
                      reinterpret_cast<char *>(r.krawedzie.scanLine(h - y - 1)),
                      filtrBW ? reinterpret_cast<char *>(r.wynik.scanLine(h - y - 1)) : nullptr};
      for (std::size_t i = 0; i < std::size_t(4) * w; i += 64) {
        __builtin_prefetch(nastepny + i);
        for (char *c : cele)
          if (c)
            __builtin_prefetch(c + i, 1);
      }
    }
    auto *okno = reinterpret_cast<std::uint32_t *>(r.okno.scanLine(h - y));
    std::uint8_t *g = G(y);
    int j = 0;
#if defined(__SSE2__)
    for (; j + 4 <= w; j += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z + j));
      const __m128i s = szare4(v);
      const __m128i piksele =
          _mm_or_si128(_mm_and_si128(v, _mm_set1_epi32(int(0xFF000000u))), trzyRazy(s));
      zapisz(okno + j, piksele);
      const __m128i bajty = _mm_packus_epi16(_mm_packs_epi32(s, s), _mm_setzero_si128());
      const std::int32_t cztery = _mm_cvtsi128_si32(bajty);
      std::memcpy(g + j, &cztery, 4);
    }
#endif
    for (; j < w; ++j) {
      const std::uint32_t s = szaryPiksela(z[j]);
      okno[j] = (z[j] & 0xFF000000u) | (s * 0x010101u);
      g[j] = std::uint8_t(s);
    }
  };

  auto filtrWiersz = [&](int f) {
    const std::uint8_t *t0 = T(f);
    auto *rb = reinterpret_cast<std::uint32_t *>(bufor.wiersz(f));
    auto *wy = filtrBW ? reinterpret_cast<std::uint32_t *>(r.wynik.scanLine(h - f)) : rb;
    if (!filtrBW || f == h) { // the top row keeps its values
      for (int j = 0; j < w; ++j)
        rb[j] = wy[j] = 0xFF000000u | (std::uint32_t(t0[j]) * 0x010101u);
    } else {
      const std::uint8_t *t1 = T(f + 1);
      int j = 0;
#if defined(__SSE2__)
      // Sixteen pixels at a time: means of four in 16-bit lanes, one mask byte per pixel,
      // widened to whole pixels.
      const __m128i zero = _mm_setzero_si128();
      const __m128i prog16 = _mm_set1_epi16(std::int16_t(progF - 1));
      const __m128i czwarty = _mm_set1_epi32(int(0xFF000000u));
      auto srednia = [&](__m128i a, __m128i b, __m128i c, __m128i d) {
        const __m128i s = _mm_add_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, d));
        return _mm_srli_epi16(_mm_add_epi16(s, _mm_set1_epi16(3)), 2);
      };
      for (; j + 16 <= w - 1; j += 16) {
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t0 + j));
        const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t0 + j + 1));
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t1 + j));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t1 + j + 1));
        const __m128i nizsze = srednia(_mm_unpacklo_epi8(a0, zero), _mm_unpacklo_epi8(a1, zero),
                                       _mm_unpacklo_epi8(b0, zero), _mm_unpacklo_epi8(b1, zero));
        const __m128i wyzsze = srednia(_mm_unpackhi_epi8(a0, zero), _mm_unpackhi_epi8(a1, zero),
                                       _mm_unpackhi_epi8(b0, zero), _mm_unpackhi_epi8(b1, zero));
        const __m128i maska =
            _mm_packs_epi16(_mm_cmpgt_epi16(nizsze, prog16), _mm_cmpgt_epi16(wyzsze, prog16));
        const __m128i m16[2] = {_mm_unpacklo_epi8(maska, maska), _mm_unpackhi_epi8(maska, maska)};
        for (int c = 0; c < 4; ++c) {
          const __m128i m = c % 2 == 0 ? _mm_unpacklo_epi16(m16[c / 2], m16[c / 2])
                                       : _mm_unpackhi_epi16(m16[c / 2], m16[c / 2]);
          const __m128i px = _mm_or_si128(m, czwarty);
          zapisz(rb + j + 4 * c, px);
          zapisz(wy + j + 4 * c, px);
        }
      }
#endif
      for (; j < w - 1; ++j) {
        const std::int16_t m = std::int16_t((t0[j] + t0[j + 1] + t1[j] + t1[j + 1] + 3) >> 2);
        rb[j] = wy[j] = m >= progF ? 0xFFFFFFFFu : 0xFF000000u;
      }
      rb[w - 1] = wy[w - 1] = 0xFF000000u | (std::uint32_t(t0[w - 1]) * 0x010101u);
    }
  };

  for (int y = 1; y <= h; ++y) {
    while (szareDo < std::min(h, y + zasieg))
      szaryWiersz(++szareDo);

    std::int16_t *v = wartosci.data();
    std::fill(wartosci.begin(), wartosci.end(), std::int16_t(255));
    if (op && y >= zasieg + 1 && y <= h - zasieg - op->zapasKonca) {
      for (int k = 0; k < rzedow; ++k)
        rzedy[std::size_t(k)] = G(y - zasieg + k);
      op->wiersz(rzedy.data(), v + 1, w, sumy.data()); // drawn one column to the right
    }

    // Threshold, but not the right column nor the top row.
    auto *e = reinterpret_cast<std::uint32_t *>(r.krawedzie.scanLine(h - y));
    std::uint8_t *t = T(y);
    const int doKolumny = y <= h - 1 ? w - 1 : 0;
    int j = 0;
#if defined(__SSE2__)
    for (; j + 8 <= doKolumny; j += 8) {
      const __m128i maska = _mm_cmpgt_epi16(
          _mm_loadu_si128(reinterpret_cast<const __m128i *>(v + j)), _mm_set1_epi16(prog));
      _mm_storel_epi64(reinterpret_cast<__m128i *>(t + j), _mm_packs_epi16(maska, maska));
      const __m128i czwarty = _mm_set1_epi32(int(0xFF000000u));
      zapisz(e + j, _mm_or_si128(_mm_unpacklo_epi16(maska, maska), czwarty));
      zapisz(e + j + 4, _mm_or_si128(_mm_unpackhi_epi16(maska, maska), czwarty));
    }
#endif
    for (; j < doKolumny; ++j) {
      const bool bialy = v[j] > prog;
      t[j] = bialy ? 255 : 0;
      e[j] = bialy ? 0xFFFFFFFFu : 0xFF000000u;
    }
    for (j = doKolumny; j < w; ++j) {
      t[j] = std::uint8_t(v[j]);
      e[j] = 0xFF000000u | (std::uint32_t(t[j]) * 0x010101u);
    }

    if (y >= 2)
      filtrWiersz(y - 1);
  }
  filtrWiersz(h);
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

} // namespace

namespace {

// The window as the frame places it, before the picture's borders cut it.
OknoRobocze oknoCale(const ProstokatSzukania &r, int dodatek) {
  OknoRobocze o;
  o.X0 = int(zaokraglij(std::clamp(r.L, -1e9, 1e9)));
  o.Y0 = int(zaokraglij(std::clamp(r.T, -1e9, 1e9)));
  o.Wf = r.Sw + dodatek;
  o.Hf = r.Sh + dodatek;
  if (o.Wf % 2 == 0)
    ++o.Wf;
  if (o.Hf % 2 == 0)
    ++o.Hf;
  return o;
}

// Window geometry of a run, and where the search starts in it. The frame is centred on the
// cursor, so the cursor stands at the centre of the whole window; a border that cuts off the
// left or top of the window moves that place left or up by what was cut, and a cut at the right
// changes nothing about it. The spiral reaches as far as from the whole window; what lies
// outside the cut window is skipped like any probe outside the grid.
struct GeometriaSzukania {
  OknoRobocze okno;
  Srodek srodek;
};

// p is the search rectangle of a search; none (or all zero) takes the whole picture.
GeometriaSzukania geometria(const ProstokatSzukania *p, int wi, int hi) {
  GeometriaSzukania g;
  if (p && (p->L != 0 || p->T != 0 || p->Sw != 0 || p->Sh != 0)) {
    const OknoRobocze cale = oknoCale(*p, 4);
    g.okno = oknoLokalne(*p, 4, wi, hi);
    g.srodek = srodekOkna(cale.w());
    g.srodek.cx -= g.okno.X0 - cale.X0;
    g.srodek.cy -= g.okno.Y0 - cale.Y0;
  } else {
    g.okno = OknoRobocze{1, 1, wi, hi};
    g.srodek = srodekOkna(g.okno.w());
  }
  return g;
}

// The start of a run once the source is read: the geometry, and the work surfaces given the
// work window's size (the result surface only when the filter fills it; otherwise it takes the
// edge surface at the end). wyczysc false leaves them uncleared, for a run that writes every
// row. Nothing when the run ends here: an outer window below zero changes nothing, a work window
// cut to nothing empties the surfaces and the point stays.
std::optional<GeometriaSzukania> zacznij(const BuforPikseli &obraz, const ProstokatSzukania *p,
                                         bool filtrBW, bool wyczysc, PowierzchnieRobocze &r) {
  const GeometriaSzukania g = geometria(p, obraz.szerokosc(), obraz.wysokosc());
  const OknoRobocze &o = g.okno;
  if (o.Wf < 0 || o.Hf < 0)
    return std::nullopt;
  przygotujPowierzchnie(r.okno, o.w(), o.h(), wyczysc);
  przygotujPowierzchnie(r.krawedzie, o.w(), o.h(), wyczysc);
  przygotujPowierzchnie(r.wynik, filtrBW ? o.w() : 0, o.h(), wyczysc);
  if (r.okno.isNull())
    return std::nullopt;
  return g;
}

} // namespace

void przygotujPowierzchnie(QImage &s, int w, int h, bool wyczysc) {
  if (w <= 0 || h <= 0) {
    s = QImage();
    return;
  }
  if (s.width() != w || s.height() != h || s.format() != QImage::Format_RGB32)
    s = QImage(w, h, QImage::Format_RGB32);
  if (wyczysc) // white is every byte 255
    std::memset(s.bits(), 0xFF, std::size_t(s.sizeInBytes()));
}

void wytnijOkno(const BuforPikseli &obraz, int x0, int y0, QImage &cel) {
  const int u0 = std::max(0, -x0);
  const int u1 = std::min(cel.width(), obraz.szerokosc() - x0);
  if (u1 <= u0)
    return;
  for (int v = 0; v < cel.height(); ++v) {
    const int wiersz = y0 + v; // picture row, from the top
    if (wiersz < 0 || wiersz >= obraz.wysokosc())
      continue;
    std::memcpy(cel.scanLine(v) + 4 * std::size_t(u0), obraz.wierszObrazu(wiersz) + (x0 + u0),
                4 * std::size_t(u1 - u0));
  }
}

OknoRobocze oknoLokalne(const ProstokatSzukania &r, int dodatek, int wi, int hi) {
  OknoRobocze o = oknoCale(r, dodatek);
  if (o.X0 < 1)
    o.X0 = 1;
  if (o.Y0 < 1)
    o.Y0 = 1;
  if (o.X0 + o.Wf >= wi)
    o.Wf = wi - o.X0;
  if (o.Y0 + o.Hf >= hi)
    o.Hf = hi - o.Y0 - 1;
  return o;
}

namespace {

// The chain up to the result surface, row by row (SzukajKrawedziPikselowo, PodgladKrawedzi):
// the geometry of the run, nothing when it ended before the operator.
std::optional<GeometriaSzukania> lancuch(const QImage &zrodlo, const ProstokatSzukania *p,
                                         const UstawieniaKrawedzi &u, PowierzchnieRobocze &r,
                                         KontekstObrazu &k) {
  // The source is needed only for its size and the cut: the buffer shares its pixels.
  k.BuforObrazu.pobierzLeniwie(zrodlo);
  // Every row of the surfaces is written below, so they are not cleared first.
  const auto g = zacznij(k.BuforObrazu, p, u.FiltrBW, false, r);
  if (!g)
    return g;
  potok(k.BuforObrazu, g->okno, u, r, k.BuforRoboczy);
  if (!u.FiltrBW)
    r.wynik = r.krawedzie;
  return g;
}

// The same chain one whole step after another.
std::optional<GeometriaSzukania> lancuchKrokami(const QImage &zrodlo, const ProstokatSzukania *p,
                                                const UstawieniaKrawedzi &u, PowierzchnieRobocze &r,
                                                KontekstObrazu &k) {
  PobierzPiksele(zrodlo, k.BuforObrazu);
  const auto g = zacznij(k.BuforObrazu, p, u.FiltrBW, true, r);
  if (!g)
    return g;
  const OknoRobocze &o = g->okno;

  wytnijOkno(k.BuforObrazu, o.X0, o.Y0, r.okno);
  PobierzPiksele(r.okno, k.BuforRoboczy);
  NaSzaroscBufor(k.BuforRoboczy);
  // Written back for display; reading it again would give the bytes the buffer already holds.
  WstawPiksele(r.okno, k.BuforRoboczy);

  if (const OperatorKrawedzi *op = operatorKrawedzi(u.MetodaKrawedzie))
    op->krokami(k.BuforRoboczy, r.krawedzie);

  ProgujKrawedzie(r.krawedzie, k.BuforRoboczy, u.ProgBW);
  // From here on the buffer holds exactly what the next surface receives, so the search and the
  // filter work on it without reading the surface again.
  if (u.FiltrBW) {
    filtrFBWBufor(k.BuforRoboczy, u.ProgFBW);
    WstawPiksele(r.wynik, k.BuforRoboczy);
  } else {
    r.wynik = r.krawedzie;
  }
  return g;
}

} // namespace

// The operators; a new one is a row here (and its kernel above, when it has a new one).
const std::vector<OperatorKrawedzi> &OperatoryKrawedzi() {
  static const std::vector<OperatorKrawedzi> tabela = {
      wierszTabeli<JadroLaplace>("Laplace"),
      wierszTabeli<JadroSobel>("Sobel"),
      wierszTabeli<JadroBW>("B&W", true),
  };
  return tabela;
}

const OperatorKrawedzi *operatorKrawedzi(int metoda) {
  const auto &t = OperatoryKrawedzi();
  return metoda >= 0 && std::size_t(metoda) < t.size() ? &t[std::size_t(metoda)] : nullptr;
}

void KrawedzieSobel(const BuforPikseli &g, QImage &e) {
  krokamiJadra<JadroSobel>(g, e);
}

void KrawedzieLaplace(const BuforPikseli &g, QImage &e) {
  krokamiJadra<JadroLaplace>(g, e);
}

void KrawedzieBW(const BuforPikseli &g, QImage &e) {
  krokamiJadra<JadroBW>(g, e);
}

void ProgujKrawedzie(QImage &krawedzie, BuforPikseli &bufor, int t) {
  PobierzPiksele(krawedzie, bufor);
  progujBufor(bufor, t);
  WstawPiksele(krawedzie, bufor); // covers the whole surface: clearing it first changes nothing
}

void FiltrFBW(const QImage &krawedzie, QImage &wynik, BuforPikseli &bufor, int f) {
  PobierzPiksele(krawedzie, bufor);
  filtrFBWBufor(bufor, f);
  przygotujPowierzchnie(wynik, bufor.szerokosc(), bufor.wysokosc());
  WstawPiksele(wynik, bufor);
}

WynikSzukania ZnajdzKrawedz(QImage &wynik, BuforPikseli &bufor, QPointF kursor) {
  PobierzPiksele(wynik, bufor);
  return szukaj(wynik, bufor, kursor, srodekOkna(bufor.szerokosc()));
}

ProstokatSzukania ProstokatKlikniecia(QPointF kursor, QSize okno) {
  return {static_cast<int>(kursor.x() - okno.width() / 2.0) * 1.0,
          static_cast<int>(kursor.y() - okno.height() / 2.0) * 1.0, okno.width(), okno.height()};
}

WynikSzukania SzukajKrawedziPikselowo(const QImage &zrodlo, QPointF kursor,
                                      const ProstokatSzukania &p, const UstawieniaKrawedzi &u,
                                      PowierzchnieRobocze &r, KontekstObrazu &k) {
  const auto g = lancuch(zrodlo, &p, u, r, k);
  if (!g)
    return {kursor, false};
  const WynikSzukania w = szukaj(r.wynik, k.BuforRoboczy, kursor, g->srodek);
  ramki(r.wynik, g->okno.w(), g->okno.h());
  return w;
}

WynikSzukania SzukajKrawedziPikselowoKrokami(const QImage &zrodlo, QPointF kursor,
                                             const ProstokatSzukania &p,
                                             const UstawieniaKrawedzi &u, PowierzchnieRobocze &r,
                                             KontekstObrazu &k) {
  const auto g = lancuchKrokami(zrodlo, &p, u, r, k);
  if (!g)
    return {kursor, false};
  const WynikSzukania w = szukaj(r.wynik, k.BuforRoboczy, kursor, g->srodek);
  ramki(r.wynik, g->okno.w(), g->okno.h());
  return w;
}

void PodgladKrawedzi(const QImage &zrodlo, const UstawieniaKrawedzi &u, PowierzchnieRobocze &r,
                     KontekstObrazu &k) {
  if (const auto g = lancuch(zrodlo, nullptr, u, r, k))
    ramki(r.wynik, g->okno.w(), g->okno.h());
}

void PodgladKrawedziKrokami(const QImage &zrodlo, const UstawieniaKrawedzi &u,
                            PowierzchnieRobocze &r, KontekstObrazu &k) {
  if (const auto g = lancuchKrokami(zrodlo, nullptr, u, r, k))
    ramki(r.wynik, g->okno.w(), g->okno.h());
}

QString podpisTestuKrawedzi(int szerokosc, int wysokosc, double sekundy) {
  return QStringLiteral("Przykad ") + QString::number(szerokosc) + QStringLiteral(" x ") +
         QString::number(wysokosc) + QStringLiteral("  w czasie ") +
         QLocale().toString(sekundy, 'f', 1) + QStringLiteral(" s");
}

WynikTestuKrawedzi SprawdzKrawedzTest(const QImage &probka, const UstawieniaKrawedzi &u,
                                      PowierzchnieRobocze &robocze, KontekstObrazu &k) {
  QElapsedTimer zegar;
  zegar.start();
  PodgladKrawedzi(probka, u, robocze, k);
  WynikTestuKrawedzi wynik;
  wynik.sekundy = double(zegar.elapsed()) / 1000;
  wynik.podpis = podpisTestuKrawedzi(probka.width(), probka.height(), wynik.sekundy);
  return wynik;
}

} // namespace imagomet::imaging
