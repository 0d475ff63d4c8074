#include "imaging/Porownanie.h"

#include "imaging/Filtry.h"
#include "imaging/Wektory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace imagomet::imaging {

namespace {

// Black-and-white value of ObrysObiektu: mean above 127 (a sum above 381) is white.
inline bool bialy(std::uint32_t p) {
  return (p & 0xFFu) + ((p >> 8) & 0xFFu) + ((p >> 16) & 0xFFu) > 381;
}

#if defined(__SSE2__)
// One bit per pixel of four: set where the pixel's black-and-white value is not r.
inline int inne4(const std::uint32_t *p, bool r) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  const int biale =
      _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(sumaKanalow(v), _mm_set1_epi32(381))));
  return r ? (~biale & 15) : biale;
}
#endif

// The first column j in [od, doK) whose pixel's value is not r, or -1.
int pierwszyInny(const std::uint32_t *p, int od, int doK, bool r) {
  int j = od;
#if defined(__SSE2__)
  for (; j + 4 <= doK; j += 4)
    if (const int m = inne4(p + j, r))
      return j + __builtin_ctz(unsigned(m));
#endif
  for (; j < doK; ++j)
    if (bialy(p[j]) != r)
      return j;
  return -1;
}

// The last column j in [od, doK) whose pixel's value is not r, or -1.
int ostatniInny(const std::uint32_t *p, int od, int doK, bool r) {
  int j = doK;
#if defined(__SSE2__)
  for (; j - 4 >= od; j -= 4)
    if (const int m = inne4(p + j - 4, r))
      return j - 4 + 31 - __builtin_clz(unsigned(m));
#endif
  for (; j > od; --j)
    if (bialy(p[j - 1]) != r)
      return j - 1;
  return -1;
}

// Cut, grey and threshold one area: the three surfaces show the steps and the buffer ends up
// holding the area in black and white.
void obszar(const BuforPikseli &obraz, const OknoRobocze &o, PowierzchnieRobocze &r, int prog,
            BuforPikseli &bufor) {
  const int w = o.w();
  const int h = o.h();
  przygotujPowierzchnie(r.okno, w, h);
  przygotujPowierzchnie(r.krawedzie, w, h);
  przygotujPowierzchnie(r.wynik, w, h);
  if (r.okno.isNull()) {
    bufor.przydziel(0, 0);
    return;
  }
  wytnijOkno(obraz, o.X0, o.Y0, r.okno); // parts outside the picture stay white
  PobierzPiksele(r.okno, bufor);
  NaSzaroscBufor(bufor);
  WstawPiksele(r.krawedzie, bufor);
  ProgujKrawedzie(r.krawedzie, bufor, prog);
  WstawPiksele(r.wynik, bufor);
}

} // namespace

Obrys ObrysObiektu(const QImage &powierzchnia, KontekstObrazu &k) {
  // The buffer shares the surface's pixels; the scans read the surface's rows directly.
  k.BuforRoboczy.pobierzLeniwie(powierzchnia);
  const BuforPikseli &b = k.BuforRoboczy;
  const int W = b.szerokosc();
  const int H = b.wysokosc();
  Obrys o;
  if (b.pusty()) {
    k.obrys = o;
    return o;
  }
  // Buffer row y is picture row H - y.
  auto wiersz = [&](int y) { return b.wierszObrazu(H - y); };
  const bool rLewyDol = bialy(wiersz(1)[0]);
  const bool rPrawyDol = bialy(wiersz(1)[W - 1]);
  const bool rPrawaGora = bialy(wiersz(H)[W - 1]);

  // The four scans in their plain form run column by column; these find the same extremes row
  // by row, which reads memory in order and stops each row early:
  // left = the first column after the first one holding a pixel unlike the bottom-left one;
  // right = the last column holding a pixel unlike the bottom-right one;
  // bottom = the lowest row holding a pixel unlike the bottom-left one;
  // top = the highest row below the top one holding a pixel unlike the top-right one.
  int lewa = W;   // 0-based column of the left hit, W for none
  int prawa = -1; // 0-based column of the right hit
  for (int y = 1; y <= H; ++y) {
    const std::uint32_t *p = wiersz(y);
    const int l = pierwszyInny(p, 1, lewa, rLewyDol);
    if (l >= 0)
      lewa = l;
    const int pr = ostatniInny(p, prawa + 1, W, rPrawyDol);
    if (pr >= 0)
      prawa = pr;
    if (o.ObrysDol == 0 && pierwszyInny(p, 0, W, rLewyDol) >= 0)
      o.ObrysDol = H - y + 1;
  }
  o.ObrysLewo = lewa < W ? lewa : 0;
  o.ObrysPrawo = prawa + 1;
  for (int y = H - 1; y >= 1 && o.ObrysGora == 0; --y)
    if (pierwszyInny(wiersz(y), 0, W, rPrawaGora) >= 0)
      o.ObrysGora = H - y;
  k.obrys = o;
  return o;
}

bool DopasujObrys(const Obrys &wzorzec, const Obrys &znaleziony, int szerokoscEkranu,
                  int wysokoscEkranu, KontekstObrazu &k) {
  // 10 % compared in whole numbers, so the boundary itself is exact.
  const long long dw = std::llabs(znaleziony.szerokosc() - wzorzec.szerokosc());
  const long long dh = std::llabs(znaleziony.wysokosc() - wzorzec.wysokosc());
  if (10 * dw > szerokoscEkranu || 10 * dh > wysokoscEkranu)
    return false;
  auto krotka = [](int v) { return std::int16_t(std::clamp(v, -32768, 32767)); };
  k.PrzesuniecieX = krotka(znaleziony.ObrysLewo - wzorzec.ObrysLewo);
  k.PrzesuniecieY = krotka(znaleziony.ObrysGora - wzorzec.ObrysGora);
  return true;
}

float PorownajObszar(const QImage &biezacy, PowierzchnieRobocze &robocze, const QImage &wzorzec,
                     PowierzchnieRobocze &roboczeWzorca, QImage &roznice,
                     const ProstokatSzukania &p, const UstawieniaKrawedzi &u, KontekstObrazu &k) {
  // Only the size and the cut are needed: both buffers share the surfaces' pixels.
  k.BuforObrazu.pobierzLeniwie(biezacy);
  const int wi = k.BuforObrazu.szerokosc();
  const int hi = k.BuforObrazu.wysokosc();
  const int prog = u.ProgBW;

  const OknoRobocze ob = oknoLokalne(p, 6, wi, hi);
  obszar(k.BuforObrazu, ob, robocze, prog, k.BuforRoboczy);
  k.ObszarBiezacy = k.BuforRoboczy;

  ProstokatSzukania pw = p;
  pw.L -= k.PrzesuniecieX;
  pw.T -= k.PrzesuniecieY;
  const OknoRobocze ow = oknoLokalne(pw, 6, wi, hi);
  k.BuforPomocniczy.pobierzLeniwie(wzorzec);
  obszar(k.BuforPomocniczy, ow, roboczeWzorca, prog, k.BuforRoboczy);

  const BuforPikseli &ref = k.BuforRoboczy;
  const BuforPikseli &cur = k.ObszarBiezacy;
  const int w = ref.szerokosc();
  const int h = ref.wysokosc();
  k.WynikPorownania = 100;
  int najDx = -4, najDy = -4;
  const long long dzielnik = (long long)(w - 6) * (h - 6);
  // An area too small to hold one position between its margins is not judged.
  if (w > 6 && h > 6) {
    for (int dx = -2; dx <= 3; ++dx)
      for (int dy = -2; dy <= 3; ++dy) {
        long long ile = 0;
        for (int y = 3; y <= h - 3; ++y)
          for (int x = 3; x <= w - 3; ++x) {
            if (!cur.wSrodku(x, y)) {
              ++ile; // outside the current area counts as different
              continue;
            }
            const std::uint32_t a = ref.piksele()[std::size_t(y + dy - 1) * w + (x + dx - 1)];
            const std::uint32_t c = cur.piksele()[std::size_t(y - 1) * cur.szerokosc() + (x - 1)];
            ile += ((a ^ c) & 0x00FFFFFFu) != 0;
          }
        // Single precision like the stored result, so equal counts compare equal.
        const float procent = float(double(ile) * 100 / double(dzielnik));
        if (procent < k.WynikPorownania) {
          k.WynikPorownania = procent;
          najDx = dx;
          najDy = dy;
        }
      }
  }

  BuforPikseli &d = k.ObszarRoznic;
  d.przydziel(w, h);
  for (int y = 3; y <= h - 3; ++y)
    for (int x = 3; x <= w - 3; ++x) {
      // With no shift taken the best one stays (-4, -4), which reaches outside the area there.
      if (!ref.wSrodku(x + najDx, y + najDy) || !cur.wSrodku(x, y))
        continue;
      const std::uint32_t a = ref.piksele()[std::size_t(y + najDy - 1) * w + (x + najDx - 1)];
      const std::uint32_t c = cur.piksele()[std::size_t(y - 1) * cur.szerokosc() + (x - 1)];
      d.piksele()[std::size_t(y - 1) * w + (x - 1)] = (a ^ c) & 0x00FFFFFFu;
    }
  przygotujPowierzchnie(roznice, w, h);
  WstawPiksele(roznice, d);
  k.NajlepszeDx = najDx;
  k.NajlepszeDy = najDy;
  return k.WynikPorownania;
}

} // namespace imagomet::imaging
