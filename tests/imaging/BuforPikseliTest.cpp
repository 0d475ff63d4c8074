#include "imaging/BuforPikseli.h"

#include "ObrazyTestowe.h"

#include <gtest/gtest.h>

using namespace imagomet::imaging;
using namespace imagomet::imaging::test;

TEST(BuforPikseli, ReadLaysRowsBottomUpWithHeaderAndAddressing) {
  QImage obraz(3, 2, QImage::Format_ARGB32);
  // picture pixel (u, v) gets blue u, green v, red 7, fourth byte 9
  for (int v = 0; v < 2; ++v)
    for (int u = 0; u < 3; ++u)
      obraz.setPixel(u, v, qRgba(7, v, u, 9));
  BuforPikseli b;
  PobierzPiksele(obraz, b);

  const NaglowekBufora &n = b.naglowek();
  EXPECT_EQ(n.size, 40);
  EXPECT_EQ(n.width, 3);
  EXPECT_EQ(n.height, 2);
  EXPECT_EQ(n.planes, 1);
  EXPECT_EQ(n.bitsPerPixel, 32);
  EXPECT_EQ(n.compression, 0);
  // The first row in memory is the bottom row of the picture (v = 1).
  const std::uint8_t *d = b.dane();
  EXPECT_EQ(d[0], 0);      // blue of (0, 1)
  EXPECT_EQ(d[1], 1);      // green
  EXPECT_EQ(d[2], 7);      // red
  EXPECT_EQ(d[3], 9);      // fourth byte
  EXPECT_EQ(d[12 + 4], 1); // second row in memory, column 1: picture (1, 0)
  EXPECT_EQ(d[12 + 5], 0);
  // (c, x, y) with x from 1 at the left and y from 1 at the bottom is picture (x - 1, H - y).
  for (int y = 1; y <= 2; ++y)
    for (int x = 1; x <= 3; ++x) {
      EXPECT_EQ(b.at(1, x, y), x - 1);
      EXPECT_EQ(b.at(2, x, y), 2 - y);
      EXPECT_EQ(b.at(3, x, y), 7);
      EXPECT_EQ(b.at(4, x, y), 9);
    }
}

TEST(BuforPikseli, WriteBackRestoresTheSurfaceExactly) {
  const QImage obraz = losowy(17, 9, 1);
  BuforPikseli b;
  PobierzPiksele(obraz, b);
  QImage cel(17, 9, QImage::Format_ARGB32);
  cel.fill(0);
  WstawPiksele(cel, b);
  EXPECT_TRUE(teSameBajty(obraz, cel));

  // A null surface takes the buffer's size.
  QImage pusta;
  WstawPiksele(pusta, b);
  EXPECT_EQ(pusta.size(), QSize(17, 9));
  EXPECT_TRUE(teSameBajty(obraz, pusta));
}

TEST(BuforPikseli, WriteIntoADifferentSizeAlignsBottomLeftAndClips) {
  BuforPikseli b;
  PobierzPiksele(jednolity(2, 2, qRgb(10, 20, 30)), b);
  QImage wieksza = jednolity(4, 3, qRgb(0, 0, 0));
  WstawPiksele(wieksza, b);
  EXPECT_EQ(wieksza.pixel(0, 2), qRgb(10, 20, 30)); // bottom-left
  EXPECT_EQ(wieksza.pixel(1, 1), qRgb(10, 20, 30));
  EXPECT_EQ(wieksza.pixel(0, 0), qRgb(0, 0, 0)); // top row untouched
  EXPECT_EQ(wieksza.pixel(2, 2), qRgb(0, 0, 0)); // right of the buffer untouched

  PobierzPiksele(jednolity(3, 3, qRgb(1, 2, 3)), b);
  QImage mniejsza = jednolity(1, 1, qRgb(0, 0, 0));
  WstawPiksele(mniejsza, b);
  EXPECT_EQ(mniejsza.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(BuforPikseli, OtherFormatsAreReadAsRgb32AndEmptySurfacesGiveEmptyBuffers) {
  QImage rgb(2, 1, QImage::Format_RGB888);
  rgb.setPixel(0, 0, qRgb(200, 100, 50));
  rgb.setPixel(1, 0, qRgb(1, 2, 3));
  BuforPikseli b;
  PobierzPiksele(rgb, b);
  EXPECT_EQ(b.at(1, 1, 1), 50);
  EXPECT_EQ(b.at(3, 1, 1), 200);
  EXPECT_EQ(b.at(4, 1, 1), 255);
  EXPECT_EQ(b.at(2, 2, 1), 2);

  PobierzPiksele(QImage(), b);
  EXPECT_TRUE(b.pusty());
  EXPECT_EQ(b.szerokosc(), 0);
  EXPECT_EQ(b.naglowek().size, 40);
}

TEST(BuforPikseli, RoundingTakesHalvesToTheEvenNumber) {
  const struct {
    double v;
    long long n;
  } przypadki[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},   {-0.5, 0}, {-1.5, -2},
                   {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
  for (const auto &p : przypadki)
    EXPECT_EQ(zaokraglij(p.v), p.n) << p.v;
}

// A read that shares the surface keeps the pixels of the moment of the read, even when the
// surface is painted on afterwards, and copies them when first touched.
TEST(BuforPikseli, SharedReadKeepsThePixelsOfTheRead) {
  QImage obraz = losowy(5, 4, 9, QImage::Format_RGB32);
  BuforPikseli oczekiwany;
  PobierzPiksele(obraz, oczekiwany);
  BuforPikseli b;
  b.pobierzLeniwie(obraz);
  EXPECT_EQ(b.szerokosc(), 5);
  EXPECT_EQ(b.wysokosc(), 4);
  EXPECT_FALSE(b.wspoldzielony().isNull());
  obraz.fill(qRgb(1, 2, 3));
  ASSERT_EQ(b.bajty(), oczekiwany.bajty());
  EXPECT_EQ(0, std::memcmp(b.dane(), oczekiwany.dane(), b.bajty()));
  EXPECT_TRUE(b.wspoldzielony().isNull());

  const BuforPikseli kopia = [&] {
    BuforPikseli c;
    c.pobierzLeniwie(obraz);
    return BuforPikseli(c);
  }();
  EXPECT_EQ(kopia.at(3, 2, 2), 1);
}
