#include "imaging/Filtry.h"

#include "ObrazyTestowe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace imagomet::imaging;
using namespace imagomet::imaging::test;

namespace {

// The filters in their plain form: column by column, each column from the bottom up, one
// channel at a time, reals rounded half to even. The fast filters must give the same bytes.
int polowkiDoParzystej(double v) {
  return int(std::nearbyint(v));
} // default mode: to even

void naiwnie(BuforPikseli &b, const std::function<void(BuforPikseli &, int, int)> &piksel,
             int margines = 0) {
  for (int x = 1 + margines; x <= b.szerokosc() - margines; ++x)
    for (int y = 1 + margines; y <= b.wysokosc() - margines; ++y)
      piksel(b, x, y);
}

void rozjasnijNaiwnie(BuforPikseli &b) {
  naiwnie(b, [](BuforPikseli &b, int x, int y) {
    for (int c = 1; c <= 3; ++c)
      b.at(c, x, y) = std::uint8_t(std::min(b.at(c, x, y) + 25, 255));
  });
}
void przyciemnijNaiwnie(BuforPikseli &b) {
  naiwnie(b, [](BuforPikseli &b, int x, int y) {
    for (int c = 1; c <= 3; ++c)
      b.at(c, x, y) = std::uint8_t(std::max(b.at(c, x, y) - 25, 0));
  });
}
void odwrocNaiwnie(BuforPikseli &b) {
  naiwnie(b, [](BuforPikseli &b, int x, int y) {
    for (int c = 1; c <= 3; ++c)
      b.at(c, x, y) = std::uint8_t(255 - b.at(c, x, y));
  });
}
void szaroscNaiwnie(BuforPikseli &b) {
  naiwnie(b, [](BuforPikseli &b, int x, int y) {
    const double g = (b.at(1, x, y) + b.at(2, x, y) + b.at(3, x, y)) / 3.0;
    for (int c = 1; c <= 3; ++c)
      b.at(c, x, y) = std::uint8_t(polowkiDoParzystej(g));
  });
}
void czarnoBialyNaiwnie(BuforPikseli &b, int prog) {
  naiwnie(b, [prog](BuforPikseli &b, int x, int y) {
    const double a = (b.at(1, x, y) + b.at(2, x, y) + b.at(3, x, y)) / 3.0;
    for (int c = 1; c <= 3; ++c)
      b.at(c, x, y) = a > prog ? 255 : 0;
  });
}
void wyostrzNaiwnie(BuforPikseli &b) {
  naiwnie(
      b,
      [](BuforPikseli &b, int x, int y) {
        for (int c = 1; c <= 3; ++c) {
          const double p = b.at(c, x, y);
          double n = p + 0.2 * (p - b.at(c, x - 1, y - 1)) + 0.2 * (p - b.at(c, x, y - 1)) +
                     0.2 * (p - b.at(c, x - 1, y));
          if (n > 255)
            n = 255;
          if (n < 0)
            n = 0;
          b.at(c, x, y) = std::uint8_t(polowkiDoParzystej(n));
        }
      },
      1);
}

struct Filtr {
  const char *nazwa;
  std::function<void(QImage &, KontekstObrazu &)> szybki;
  std::function<void(BuforPikseli &)> naiwny;
};

const std::vector<Filtr> &filtry() {
  static const std::vector<Filtr> f = {
      {"Rozjasnij", Rozjasnij, rozjasnijNaiwnie},
      {"Przyciemnij", Przyciemnij, przyciemnijNaiwnie},
      {"Wyostrz", Wyostrz, wyostrzNaiwnie},
      {"OdwrocKolory", OdwrocKolory, odwrocNaiwnie},
      {"NaSzarosc", NaSzarosc, szaroscNaiwnie},
      {"NaCzarnoBialy100", [](QImage &s, KontekstObrazu &k) { NaCzarnoBialy(s, k, 100); },
       [](BuforPikseli &b) { czarnoBialyNaiwnie(b, 100); }},
      {"NaCzarnoBialy200", [](QImage &s, KontekstObrazu &k) { NaCzarnoBialy(s, k, 200); },
       [](BuforPikseli &b) { czarnoBialyNaiwnie(b, 200); }},
  };
  return f;
}

QImage jedenPiksel(int b, int g, int r, int czwarty = 0x5A) {
  QImage obraz(1, 1, QImage::Format_ARGB32);
  obraz.setPixel(0, 0, qRgba(r, g, b, czwarty));
  return obraz;
}

} // namespace

// Every fast filter gives the bytes of the plain column-by-column form, fourth byte included,
// on odd sizes that leave a tail after the 16-byte steps and on a picture too small to sharpen.
TEST(Filtry, FastFormsGiveTheBytesOfThePlainForms) {
  const QSize rozmiary[] = {{37, 23}, {64, 16}, {40, 10}, {17, 4}, {3, 3}, {5, 1}, {2, 7}, {1, 1}};
  unsigned ziarno = 11;
  for (const Filtr &f : filtry())
    for (const QSize &r : rozmiary) {
      QImage obraz = losowy(r.width(), r.height(), ++ziarno);
      BuforPikseli oczekiwany;
      PobierzPiksele(obraz, oczekiwany);
      f.naiwny(oczekiwany);

      KontekstObrazu k;
      f.szybki(obraz, k);
      BuforPikseli wynik;
      PobierzPiksele(obraz, wynik);
      ASSERT_EQ(wynik.bajty(), oczekiwany.bajty());
      EXPECT_EQ(0, std::memcmp(wynik.dane(), oczekiwany.dane(), wynik.bajty()))
          << f.nazwa << " " << r.width() << "x" << r.height();
      // The filter leaves its result in the image buffer too.
      EXPECT_EQ(0, std::memcmp(k.BuforObrazu.dane(), oczekiwany.dane(), wynik.bajty()));
    }
}

// A surface in another format (here 24-bit) is converted to 32 bits on the way in and then
// receives the plain form's bytes, as does the image buffer.
TEST(Filtry, OtherFormatsAreConvertedThenFiltered) {
  for (const Filtr &f : filtry()) {
    QImage obraz = losowy(19, 9, 5).convertToFormat(QImage::Format_RGB888);
    BuforPikseli oczekiwany;
    PobierzPiksele(obraz, oczekiwany);
    f.naiwny(oczekiwany);

    KontekstObrazu k;
    f.szybki(obraz, k);
    ASSERT_EQ(obraz.format(), QImage::Format_RGB32) << f.nazwa;
    BuforPikseli wynik;
    PobierzPiksele(obraz, wynik);
    ASSERT_EQ(wynik.bajty(), oczekiwany.bajty());
    EXPECT_EQ(0, std::memcmp(wynik.dane(), oczekiwany.dane(), wynik.bajty())) << f.nazwa;
    EXPECT_EQ(0, std::memcmp(k.BuforObrazu.dane(), oczekiwany.dane(), wynik.bajty())) << f.nazwa;
  }
}

// Sharpening must agree with the real formula for every neighbourhood, including those that
// land next to a rounding or clamping boundary. A 3 x 3 picture has one inner pixel whose three
// neighbours are border pixels, so each run checks one neighbourhood per channel.
TEST(Filtry, SharpenAgreesWithTheRealFormulaOverManyNeighbourhoods) {
  BuforPikseli b;
  for (int p = 0; p < 256; p += 3)
    for (int a = 0; a < 256; a += 5)
      for (int bb = 0; bb < 256; bb += 7)
        for (int d = 0; d < 256; d += 6) {
          b.przydziel(3, 3);
          const int wartosci[3][4] = {{p, a, bb, d}, {255 - p, a, d, bb}, {p, 255 - d, a, bb}};
          for (int c = 1; c <= 3; ++c) {
            const int *w = wartosci[c - 1];
            b.at(c, 2, 2) = std::uint8_t(w[0]);
            b.at(c, 1, 1) = std::uint8_t(w[1]);
            b.at(c, 2, 1) = std::uint8_t(w[2]);
            b.at(c, 1, 2) = std::uint8_t(w[3]);
          }
          WyostrzBufor(b);
          for (int c = 1; c <= 3; ++c) {
            const int *w = wartosci[c - 1];
            const double v = w[0];
            double n = v + 0.2 * (v - w[1]) + 0.2 * (v - w[2]) + 0.2 * (v - w[3]);
            n = std::clamp(n, 0.0, 255.0);
            ASSERT_EQ(b.at(c, 2, 2), polowkiDoParzystej(n))
                << w[0] << " " << w[1] << " " << w[2] << " " << w[3];
          }
        }
}

TEST(Filtry, ListedValues) {
  const struct {
    const char *nazwa;
    std::function<void(QImage &, KontekstObrazu &)> filtr;
    int b, g, r;    // before
    int nb, ng, nr; // after
  } przypadki[] = {
      {"Rozjasnij", Rozjasnij, 250, 10, 0, 255, 35, 25},
      {"Przyciemnij", Przyciemnij, 20, 30, 255, 0, 5, 230},
      {"NaSzarosc 2/3", NaSzarosc, 0, 0, 2, 1, 1, 1},
      {"NaSzarosc 1/3", NaSzarosc, 0, 1, 0, 0, 0, 0},
      {"OdwrocKolory", OdwrocKolory, 0, 100, 255, 255, 155, 0},
      {"NaCzarnoBialy mean 100", [](QImage &s, KontekstObrazu &k) { NaCzarnoBialy(s, k, 100); },
       100, 100, 100, 0, 0, 0},
      {"NaCzarnoBialy mean 100.33", [](QImage &s, KontekstObrazu &k) { NaCzarnoBialy(s, k, 100); },
       100, 100, 101, 255, 255, 255},
  };
  for (const auto &p : przypadki) {
    QImage obraz = jedenPiksel(p.b, p.g, p.r);
    KontekstObrazu k;
    p.filtr(obraz, k);
    EXPECT_EQ(kanal(obraz, 0, 0, 0), p.nb) << p.nazwa;
    EXPECT_EQ(kanal(obraz, 0, 0, 1), p.ng) << p.nazwa;
    EXPECT_EQ(kanal(obraz, 0, 0, 2), p.nr) << p.nazwa;
    EXPECT_EQ(kanal(obraz, 0, 0, 3), 0x5A) << p.nazwa;
  }
}

TEST(Filtry, SharpenKeepsTheBorderAndAFlatPicture) {
  QImage plaski(6, 5, QImage::Format_ARGB32);
  plaski.fill(qRgba(90, 80, 70, 3));
  const QImage przed = plaski;
  KontekstObrazu k;
  Wyostrz(plaski, k);
  EXPECT_TRUE(teSameBajty(plaski, przed));

  QImage obraz = losowy(6, 5, 7);
  const QImage oryginal = obraz;
  Wyostrz(obraz, k);
  for (int u = 0; u < 6; ++u)
    for (int v = 0; v < 5; ++v)
      if (u == 0 || v == 0 || u == 5 || v == 4) {
        EXPECT_EQ(obraz.pixel(u, v), oryginal.pixel(u, v)) << u << "," << v;
      }
  EXPECT_FALSE(teSameBajty(obraz, oryginal));

  // A pixel brighter than its left, lower and lower-left neighbours gets brighter: the scan
  // uses the picture's left and lower pixels.
  QImage krok(3, 3, QImage::Format_RGB32);
  krok.fill(qRgb(100, 100, 100));
  krok.setPixel(1, 1, qRgb(110, 110, 110));
  Wyostrz(krok, k);
  EXPECT_EQ(qRed(krok.pixel(1, 1)), 116); // 110 + 3 * 0.2 * 10
}

TEST(Filtry, InvertTwiceRestoresThePicture) {
  QImage obraz = losowy(19, 11, 5);
  const QImage oryginal = obraz;
  KontekstObrazu k;
  OdwrocKolory(obraz, k);
  EXPECT_FALSE(teSameBajty(obraz, oryginal));
  OdwrocKolory(obraz, k);
  EXPECT_TRUE(teSameBajty(obraz, oryginal));
}

TEST(Filtry, EmptySurfaceIsLeftAlone) {
  for (const Filtr &f : filtry()) {
    QImage pusty;
    KontekstObrazu k;
    f.szybki(pusty, k);
    EXPECT_TRUE(pusty.isNull()) << f.nazwa;
    EXPECT_TRUE(k.BuforObrazu.pusty());
  }
}
