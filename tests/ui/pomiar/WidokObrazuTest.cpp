// The view of a session window's picture: fitting, the zoom steps and the way back from a
// screen position to the picture's pixel.
#include "session/WidokObrazu.h"

#include <gtest/gtest.h>

#include <cmath>

using imagomet::session::WidokObrazu;

TEST(WidokObrazu, AFitShowsTheWholePictureAsLargeAsTheAreaAllows) {
  struct Przypadek {
    QSize obraz, pole;
    double skala;
    QSize naEkranie;
  };
  const Przypadek przypadki[] = {
      {{8000, 6000}, {900, 600}, 0.1, {800, 600}},  // a camera's big frame
      {{3000, 1000}, {900, 600}, 0.3, {900, 300}},  // wide: the width decides
      {{640, 480}, {1280, 1200}, 2.0, {1280, 960}}, // small pictures are enlarged
      {{3, 3}, {10, 10}, 10 / 3.0, {10, 10}},       // no pixel lost to rounding
      {{200000, 10}, {800, 600}, WidokObrazu::Najmniejsza, {4000, 1}}, // the zoom's floor
  };
  for (const auto &p : przypadki) {
    WidokObrazu w;
    w.Dopasuj(p.obraz, p.pole);
    EXPECT_TRUE(w.dopasowany());
    EXPECT_DOUBLE_EQ(w.skala(), p.skala) << p.obraz.width();
    EXPECT_EQ(w.RozmiarPola(p.obraz), p.naEkranie) << p.obraz.width();
  }
}

TEST(WidokObrazu, EveryScreenPixelOfAFittedPictureLandsWithinTheScaleOfItsPicturePixel) {
  WidokObrazu w;
  w.Dopasuj({8000, 6000}, {1000, 700});
  const double krok = 1 / w.skala(); // picture pixels under one screen pixel
  for (const QPointF cel : {QPointF(0, 0), QPointF(6000, 4500), QPointF(7999, 5999)}) {
    const QPointF ekran = w.NaPole(cel);
    const QPointF klik(std::floor(ekran.x()) + 0.5, std::floor(ekran.y()) + 0.5);
    const QPointF trafiony = w.NaObraz(klik);
    EXPECT_LE(std::abs(trafiony.x() - cel.x()), krok) << cel.x();
    EXPECT_LE(std::abs(trafiony.y() - cel.y()), krok) << cel.y();
  }
}

TEST(WidokObrazu, ZoomStepsPassThroughOneToOneStopAtTheEndsAndLeaveTheFit) {
  WidokObrazu w;
  w.Dopasuj({8000, 6000}, {900, 600});
  w.Powieksz();
  EXPECT_FALSE(w.dopasowany()); // a resized panel no longer changes the zoom
  EXPECT_DOUBLE_EQ(w.skala(), 0.125);
  w.Dopasuj({1000, 1000}, {900, 900});
  w.Powieksz();
  EXPECT_DOUBLE_EQ(w.skala(), 1);
  w.Powieksz();
  EXPECT_DOUBLE_EQ(w.skala(), 1.25);
  w.Pomniejsz();
  w.Pomniejsz();
  EXPECT_DOUBLE_EQ(w.skala(), 0.8);
  for (int i = 0; i < 40; ++i)
    w.Powieksz();
  EXPECT_DOUBLE_EQ(w.skala(), WidokObrazu::Najwieksza);
  EXPECT_FALSE(w.MoznaPowiekszyc());
  for (int i = 0; i < 80; ++i)
    w.Pomniejsz();
  EXPECT_DOUBLE_EQ(w.skala(), WidokObrazu::Najmniejsza);
  EXPECT_FALSE(w.MoznaPomniejszyc());
  w.Skala1();
  EXPECT_DOUBLE_EQ(w.skala(), 1);
  EXPECT_EQ(w.Opis(), " Widok: 100%");
}
