#include "imaging/Porownanie.h"

#include "imaging/Filtry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace imagomet::imaging {

namespace {

// Picture row r (from the top) of the buffer's picture, without copying a shared read.
const std::uint8_t *wierszObrazu(const BuforPikseli &b, int r) {
  if (!b.wspoldzielony().isNull())
    return b.wspoldzielony().constScanLine(r);
  return b.wiersz(b.wysokosc() - r);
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
                  wierszObrazu(obraz, wiersz) + 4 * std::size_t(o.X0 + u0),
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
  // Picture row v from the top is buffer row y = H - v.
  auto wiersz = [&](int y) -> const std::uint32_t * {
    if (!b.wspoldzielony().isNull())
      return reinterpret_cast<const std::uint32_t *>(b.wspoldzielony().constScanLine(H - y));
    return reinterpret_cast<const std::uint32_t *>(b.wiersz(y));
  };
  auto bialy = [](std::uint32_t p) {
    return (p & 0xFFu) + ((p >> 8) & 0xFFu) + ((p >> 16) & 0xFFu) > 381;
  };
  const bool rLewyDol = bialy(wiersz(1)[0]);
  const bool rPrawyDol = bialy(wiersz(1)[W - 1]);
  const bool rPrawaGora = bialy(wiersz(H)[W - 1]);

  // The four scans as first described run column by column; these find the same extremes row
  // by row, which reads memory in order and stops each row early:
  // left = the first column after the first one holding a pixel unlike the bottom-left one;
  // right = the last column holding a pixel unlike the bottom-right one;
  // bottom = the lowest row holding a pixel unlike the bottom-left one;
  // top = the highest row below the top one holding a pixel unlike the top-right one.
  int lewaKolumna = 0; // 0-based column + 1 of the left hit, 0 for none
  int prawaKolumna = 0;
  for (int y = 1; y <= H; ++y) {
    const std::uint32_t *p = wiersz(y);
    const int doLewej = lewaKolumna ? lewaKolumna - 1 : W; // columns 1 .. before the best
    for (int j = 1; j < doLewej; ++j)
      if (bialy(p[j]) != rLewyDol) {
        lewaKolumna = j + 1;
        break;
      }
    for (int j = W - 1; j >= prawaKolumna; --j)
      if (bialy(p[j]) != rPrawyDol) {
        prawaKolumna = j + 1;
        break;
      }
    if (o.ObrysDol == 0)
      for (int j = 0; j < W; ++j)
        if (bialy(p[j]) != rLewyDol) {
          o.ObrysDol = H - y + 1;
          break;
        }
  }
  o.ObrysLewo = lewaKolumna ? lewaKolumna - 1 : 0;
  o.ObrysPrawo = prawaKolumna;
  for (int y = H - 1; y >= 1 && o.ObrysGora == 0; --y) {
    const std::uint32_t *p = wiersz(y);
    for (int j = 0; j < W; ++j)
      if (bialy(p[j]) != rPrawaGora) {
        o.ObrysGora = H - y;
        break;
      }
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
  // Only the size and the cut are needed: both buffers share the surfaces' pixels.
  k.BuforObrazu.pobierzLeniwie(biezacy);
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
  przygotuj(roznice, w, h);
  WstawPiksele(roznice, d);
  k.NajlepszeDx = najDx;
  k.NajlepszeDy = najDy;
  return k.WynikPorownania;
}

} // namespace imagomet::imaging
