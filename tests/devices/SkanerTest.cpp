// Scanning through SANE's test backend, configured in a private folder.

#include "TestSupport.h"
#include "devices/SkanerSANE.h"
#include "platform/PlikObrazu.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sane/sane.h>

using namespace imagomet;
using namespace imagomet::platform;
using imagomet::test::TempFolder;

namespace {

// SANE_CONFIG_DIR pointing at a folder with only the test backend, whose defaults come from the
// given test.conf lines. 254 dpi is 10 pixels a millimetre: the 20 x 10 mm area is 200 x 100.
// SANE remembers its configuration folder for the life of the process, so there is one folder
// whose files each test rewrites (they are read again at every initialisation).
class KonfiguracjaSANE {
public:
  explicit KonfiguracjaSANE(const QByteArray &ustawienia, const QByteArray &backendy = "test\n") {
    static TempFolder katalog;
    katalog_ = katalog.path();
    qputenv("SANE_CONFIG_DIR", katalog_.toUtf8()); // no ':' after it: only this folder
    zapisz("dll.conf", backendy);
    zapisz("test.conf", "resolution 254\ntl_x 0\ntl_y 0\nbr_x 20\nbr_y 10\n" + ustawienia);
  }
  ~KonfiguracjaSANE() { zapisz("dll.conf", "test\n"); }

private:
  void zapisz(const QString &nazwa, const QByteArray &tresc) {
    QFile f(katalog_ + u'/' + nazwa);
    if (f.open(QIODevice::WriteOnly))
      f.write(tresc);
  }
  QString katalog_;
};

QImage skanuj(const QByteArray &ustawienia) {
  KonfiguracjaSANE k(ustawienia);
  TempFolder t;
  const int wynik = devices::SkanujDoPliku("test:0", t.file("s.bmp"));
  EXPECT_EQ(wynik, 0) << ustawienia.toStdString();
  const WynikObrazu w = WczytajObraz(t.file("s.bmp"));
  return w.obraz;
}

} // namespace

TEST(SkanerSANE, DevicesAreListedOffTheInterfaceThreadAndOnlyWhenThereAreAny) {
  {
    KonfiguracjaSANE k("");
    devices::SkanerSANE s;
    QSignalSpy lista(&s, &Skaner::listaZmieniona);
    ASSERT_TRUE(lista.wait(5000));
    ASSERT_TRUE(s.listaGotowa());
    ASSERT_EQ(s.zrodla().size(), 2u);
    EXPECT_EQ(s.zrodla()[0].nazwa, "test:0");
    EXPECT_EQ(s.zrodla()[1].nazwa, "test:1");
    EXPECT_EQ(s.TWAIN_IsAvailable(), 1);
  }
  KonfiguracjaSANE k("", "");
  devices::SkanerSANE s;
  QSignalSpy lista(&s, &Skaner::listaZmieniona);
  ASSERT_TRUE(lista.wait(5000));
  EXPECT_TRUE(s.zrodla().empty());
  EXPECT_EQ(s.TWAIN_IsAvailable(), 0);
}

TEST(SkanerSANE, EveryFrameLayoutGivesTheSamePicture) {
  // Grey, colour in one frame or in three, 8 or 16 bits, small reads, a hand scanner that does
  // not know its length: each must come out as the same picture of the same size.
  const QImage szary = skanuj("mode Gray\ntest-picture \"Grid\"\n");
  ASSERT_EQ(szary.size(), QSize(200, 100));
  // The grid's 10 mm squares alternate black and white.
  EXPECT_NE(szary.pixel(50, 50), szary.pixel(150, 50));
  for (QRgb p : {szary.pixel(50, 50), szary.pixel(150, 50)})
    EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
  EXPECT_EQ(skanuj("mode Gray\ndepth 1\ntest-picture \"Grid\"\n"), szary);
  EXPECT_EQ(skanuj("mode Gray\ndepth 16\ntest-picture \"Grid\"\n"), szary);

  const QImage kolor = skanuj("mode Color\ntest-picture \"Color pattern\"\n");
  ASSERT_EQ(kolor.size(), QSize(200, 100));
  QSet<QRgb> barwy;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      barwy.insert(kolor.pixel(x, y));
  EXPECT_GE(barwy.size(), 3); // really a pattern, not one colour
  for (const char *inny :
       {"three-pass true\nthree-pass-order BGR\n", "read-limit true\nread-limit-size 37\n"})
    EXPECT_EQ(skanuj(QByteArray("mode Color\ntest-picture \"Color pattern\"\n") + inny), kolor)
        << inny;

  const QImage bialy = skanuj("mode Color\ntest-picture \"Solid white\"\nhand-scanner true\n");
  ASSERT_FALSE(bialy.isNull());
  EXPECT_GT(bialy.height(), 0);
  EXPECT_EQ(bialy.pixel(bialy.width() / 2, bialy.height() / 2), qRgb(255, 255, 255));
}

TEST(SkanerSANE, AFailedScanReturnsNonZeroAndLeavesNoFile) {
  TempFolder t;
  {
    KonfiguracjaSANE k("read-status-code \"SANE_STATUS_JAMMED\"\nenable-test-options true\n");
    EXPECT_NE(devices::SkanujDoPliku("test:0", t.file("a.bmp")), 0);
    EXPECT_FALSE(QFile::exists(t.file("a.bmp")));
  }
  KonfiguracjaSANE k("");
  EXPECT_NE(devices::SkanujDoPliku("test:7", t.file("b.bmp")), 0);
  EXPECT_NE(devices::SkanujDoPliku("test:0", t.file("brak/c.bmp")), 0);
  EXPECT_FALSE(QFile::exists(t.file("b.bmp")));

  // The adapter scans with the chosen device and the window's events keep flowing meanwhile.
  devices::SkanerSANE s;
  QSignalSpy lista(&s, &Skaner::listaZmieniona);
  ASSERT_TRUE(lista.wait(5000));
  s.wybierzZrodlo("test:1");
  int zdarzenia = 0;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] { ++zdarzenia; });
  zegar.start(0);
  EXPECT_EQ(s.TWAIN_AcquireToFilename(t.file("d.bmp")), 0);
  EXPECT_GT(zdarzenia, 0);
  EXPECT_EQ(WczytajObraz(t.file("d.bmp")).obraz.size(), QSize(200, 100));
}

TEST(SkanerSANE, ScanProgressReachesThePageAndACancelStopsTheScannerLeavingNoFile) {
  // Small reads, so the page comes in many pieces.
  KonfiguracjaSANE k("mode Gray\nread-limit true\nread-limit-size 500\n");
  TempFolder t;
  std::vector<Postep::Stan> stany;
  Postep postep([&](const Postep::Stan &s) { stany.push_back(s); });
  ASSERT_EQ(devices::SkanujDoPliku("test:0", t.file("a.bmp"), &postep), 0);
  ASSERT_GT(stany.size(), 10u);
  EXPECT_EQ(stany.back().calosc, 200 * 100); // grey, one byte a pixel
  EXPECT_EQ(stany.back().czesc, stany.back().calosc);
  EXPECT_LT(stany[stany.size() / 2].czesc, stany.back().calosc);

  // Stopped half-way: SANE's cancel status and no file.
  Postep *p = nullptr;
  Postep stop([&](const Postep::Stan &s) {
    if (s.czesc >= 10000)
      p->przerwij();
  });
  p = &stop;
  EXPECT_EQ(devices::SkanujDoPliku("test:0", t.file("b.bmp"), &stop), SANE_STATUS_CANCELLED);
  EXPECT_FALSE(QFile::exists(t.file("b.bmp")));
  // The device is free again at once.
  EXPECT_EQ(devices::SkanujDoPliku("test:0", t.file("c.bmp")), 0);
}

TEST(SkanerSANE, AGivenUpSearchLeavesTheListAndALaterSearchFillsIt) {
  KonfiguracjaSANE k("");
  devices::SkanerSANE s;
  ASSERT_TRUE(s.szuka());
  QSignalSpy lista(&s, &Skaner::listaZmieniona);
  s.przerwijSzukanie();
  EXPECT_EQ(lista.size(), 1); // at once, not when the probe ends
  EXPECT_FALSE(s.szuka());
  EXPECT_FALSE(s.listaGotowa());
  // The probe's late answer is dropped.
  QTest::qWait(1000);
  EXPECT_EQ(lista.size(), 1);
  EXPECT_TRUE(s.zrodla().empty());

  s.odswiezListe();
  EXPECT_TRUE(s.szuka());
  ASSERT_TRUE(lista.wait(5000));
  EXPECT_TRUE(s.listaGotowa());
  EXPECT_EQ(s.zrodla().size(), 2u);
}
