#include "imaging/Porownanie.h"

#include "imaging/Filtry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace imagomet::imaging {

namespace {

// Black-and-white value of ObrysObiektu: mean above 127 (a sum above 381) is white.
inline bool bialy(const BuforPikseli &b, int x, int y) {
  const std::uint32_t p = b.piksele()[std::size_t(y - 1) * b.szerokosc() + (x - 1)];
  return (p & 0xFFu) + ((p >> 8) & 0xFFu) + ((p >> 16) & 0xFFu) > 381;
}

void przygotuj(QImage &s, int w, int h) {
  if (w <= 0 || h <= 0) {
    s = QImage();
    return;
  }
  if (s.width() != w || s.height() != h || s.format() != QImage::Format_RGB32)
    s = QImage(w, h, QImage::Format_RGB32);
  s.fill(0xFFFFFFFFu);
}

// Cut, grey and threshold one area: the three surfaces show the steps and the buffer ends up
// holding the area in black and white.
void obszar(const BuforPikseli &obraz, const OknoRobocze &o, PowierzchnieRobocze &r, int prog,
            BuforPikseli &bufor) {
  const int w = o.w();
  const int h = o.h();
  przygotuj(r.okno, w, h);
  przygotuj(r.krawedzie, w, h);
  przygotuj(r.wynik, w, h);
  if (r.okno.isNull()) {
    bufor.przydziel(0, 0);
    return;
  }
  // Picture pixels (X0 + u, Y0 + v) to (u, v); parts outside the picture stay white.
  for (int v = 0; v < h; ++v) {
    const int wiersz = o.Y0 + v;
    if (wiersz < 0 || wiersz >= obraz.wysokosc())
      continue;
    const int u0 = std::max(0, -o.X0);
    const int u1 = std::min(w, obraz.szerokosc() - o.X0);
    if (u1 > u0)
      std::memcpy(r.okno.scanLine(v) + 4 * std::size_t(u0),
                  obraz.wiersz(obraz.wysokosc() - wiersz) + 4 * std::size_t(o.X0 + u0),
                  4 * std::size_t(u1 - u0));
  }
  PobierzPiksele(r.okno, bufor);
  NaSzaroscBufor(bufor);
  WstawPiksele(r.krawedzie, bufor);
  ProgujKrawedzie(r.krawedzie, bufor, prog);
  WstawPiksele(r.wynik, bufor);
}

} // namespace

Obrys ObrysObiektu(const QImage &powierzchnia, KontekstObrazu &k) {
  PobierzPiksele(powierzchnia, k.BuforRoboczy);
  const BuforPikseli &b = k.BuforRoboczy;
  const int W = b.szerokosc();
  const int H = b.wysokosc();
  Obrys o;
  if (b.pusty()) {
    k.obrys = o;
    return o;
  }

  // Left: a hit in the first column gives 0 and the scan goes on with the next column.
  bool r = bialy(b, 1, 1);
  for (int x = 1; x <= W && o.ObrysLewo < 1; ++x)
    for (int y = 1; y <= H; ++y)
      if (bialy(b, x, y) != r) {
        o.ObrysLewo = x - 1;
        break;
      }

  r = bialy(b, W, 1);
  for (int x = W; x >= 1 && o.ObrysPrawo == 0; --x)
    for (int y = 1; y <= H; ++y)
      if (bialy(b, x, y) != r) {
        o.ObrysPrawo = x;
        break;
      }

  r = bialy(b, 1, 1);
  for (int y = 1; y <= H && o.ObrysDol == 0; ++y)
    for (int x = 1; x <= W; ++x)
      if (bialy(b, x, y) != r) {
        o.ObrysDol = H - y + 1;
        break;
      }

  // Top: a hit in the top row gives 0 and the scan goes on with the next row.
  r = bialy(b, W, H);
  for (int y = H; y >= 1 && o.ObrysGora < 1; --y)
    for (int x = 1; x <= W; ++x)
      if (bialy(b, x, y) != r) {
        o.ObrysGora = H - y;
        break;
      }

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
                     const ProstokatSzukania &p, const StanKrawedzi &stan, KontekstObrazu &k) {
  PobierzPiksele(biezacy, k.BuforObrazu);
  const int wi = k.BuforObrazu.szerokosc();
  const int hi = k.BuforObrazu.wysokosc();
  const int prog = stan.progBW();

  const OknoRobocze ob = oknoLokalne(p, 6, wi, hi);
  obszar(k.BuforObrazu, ob, robocze, prog, k.BuforRoboczy);
  k.ObszarBiezacy = k.BuforRoboczy;

  ProstokatSzukania pw = p;
  pw.L -= k.PrzesuniecieX;
  pw.T -= k.PrzesuniecieY;
  const OknoRobocze ow = oknoLokalne(pw, 6, wi, hi);
  PobierzPiksele(wzorzec, k.BuforPomocniczy);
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
  przygotuj(roznice, w, h);
  WstawPiksele(roznice, d);
  k.NajlepszeDx = najDx;
  k.NajlepszeDy = najDy;
  return k.WynikPorownania;
}

} // namespace imagomet::imaging
