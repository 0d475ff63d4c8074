#include "imaging/BuforPikseli.h"

#include <cmath>
#include <cstring>

namespace imagomet::imaging {

namespace {

bool formatBezposredni(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

} // namespace

BuforPikseli::BuforPikseli(const BuforPikseli &other) {
  *this = other;
}

BuforPikseli &BuforPikseli::operator=(const BuforPikseli &other) {
  if (this != &other) {
    przydziel(other.szerokosc(), other.wysokosc(), false);
    if (other.bajty() > 0)
      std::memcpy(dane(), other.dane(), other.bajty());
  }
  return *this;
}

void BuforPikseli::przydziel(int w, int h, bool zero) {
  wspolny_ = QImage();
  czekaNaKopie_ = false;
  naglowek_ = NaglowekBufora{};
  naglowek_.width = w > 0 ? w : 0;
  naglowek_.height = h > 0 ? h : 0;
  const std::size_t n = bajty();
  // Keep the block when the new picture is about as large: a fresh block costs page faults
  // on every run over a large picture, a far too large one wastes memory.
  if (n > pojemnosc_ || n < pojemnosc_ / 2) {
    dane_.reset();
    pojemnosc_ = 0;
    if (n > 0) {
      dane_.reset(new std::uint32_t[n / 4]);
      pojemnosc_ = n;
    }
  }
  if (zero && n > 0)
    std::memset(dane(), 0, n);
}

void BuforPikseli::pobierzLeniwie(const QImage &powierzchnia) {
  if (powierzchnia.isNull() || !formatBezposredni(powierzchnia.format())) {
    PobierzPiksele(powierzchnia, *this);
    return;
  }
  // The old block stays for the copy, should one be needed.
  naglowek_ = NaglowekBufora{};
  naglowek_.width = powierzchnia.width();
  naglowek_.height = powierzchnia.height();
  wspolny_ = powierzchnia;
  czekaNaKopie_ = true;
}

void BuforPikseli::skopiujWspolny() const {
  // Only mutable members change: the header already describes the shared picture.
  const QImage zrodlo = std::move(wspolny_);
  wspolny_ = QImage();
  czekaNaKopie_ = false;
  const std::size_t n = bajty();
  if (n > pojemnosc_ || n < pojemnosc_ / 2) {
    dane_.reset(n > 0 ? new std::uint32_t[n / 4] : nullptr);
    pojemnosc_ = n;
  }
  const int h = zrodlo.height();
  const std::size_t wiersz = std::size_t(4) * zrodlo.width();
  auto *cel = reinterpret_cast<std::uint8_t *>(dane_.get());
  for (int y = 1; y <= h; ++y)
    std::memcpy(cel + std::size_t(y - 1) * wiersz, zrodlo.constScanLine(h - y), wiersz);
}

void PobierzPiksele(const QImage &powierzchnia, BuforPikseli &bufor) {
  QImage konwersja;
  const QImage *zrodlo = &powierzchnia;
  if (!powierzchnia.isNull() && !formatBezposredni(powierzchnia.format())) {
    konwersja = powierzchnia.convertToFormat(QImage::Format_RGB32);
    zrodlo = &konwersja;
  }
  const int w = zrodlo->width();
  const int h = zrodlo->height();
  // Every byte is overwritten below, so zeroing first would be a wasted pass.
  bufor.przydziel(w, h, false);
  if (bufor.pusty())
    return;
  const std::size_t wiersz = std::size_t(4) * w;
  for (int y = 1; y <= h; ++y)
    std::memcpy(bufor.wiersz(y), zrodlo->constScanLine(h - y), wiersz);
}

void WstawPiksele(QImage &powierzchnia, const BuforPikseli &bufor) {
  if (powierzchnia.isNull()) {
    if (bufor.pusty())
      return;
    powierzchnia = QImage(bufor.szerokosc(), bufor.wysokosc(), QImage::Format_RGB32);
  } else if (!formatBezposredni(powierzchnia.format())) {
    powierzchnia.convertTo(QImage::Format_RGB32);
  }
  const int hs = powierzchnia.height();
  const int w = std::min(powierzchnia.width(), bufor.szerokosc());
  const int h = std::min(hs, bufor.wysokosc());
  if (w <= 0 || h <= 0)
    return;
  const std::size_t wiersz = std::size_t(4) * w;
  for (int y = 1; y <= h; ++y)
    std::memcpy(powierzchnia.scanLine(hs - y), bufor.wiersz(y), wiersz);
}

long long zaokraglij(double v) {
  const double d = std::floor(v);
  const double r = v - d;
  long long n = static_cast<long long>(d);
  if (r > 0.5 || (r == 0.5 && (n % 2 != 0)))
    ++n;
  return n;
}

} // namespace imagomet::imaging
