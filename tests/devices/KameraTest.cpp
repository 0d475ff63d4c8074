// The GStreamer camera with GStreamer's own test picture as a real source.

#include "TestSupport.h"
#include "devices/KameraGStreamer.h"
#include "platform/PlikObrazu.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::platform;
using imagomet::test::TempFolder;

namespace {

// Sets the test-picture variable for one test.
class ZmiennaSrodowiska {
public:
  explicit ZmiennaSrodowiska(const char *wartosc) {
    if (wartosc)
      qputenv(devices::ZmiennaKameryTestowej, wartosc);
    else
      qunsetenv(devices::ZmiennaKameryTestowej);
  }
  ~ZmiennaSrodowiska() { qunsetenv(devices::ZmiennaKameryTestowej); }
};

// The seven full-height bars of the "smpte100" test picture, left to right.
const QRgb Pasy[] = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(0, 255, 0),
                     qRgb(255, 0, 255),   qRgb(255, 0, 0),   qRgb(0, 0, 255)};

// Every bar's middle holds its colour, within `tolerancja` per channel (0 when the source
// delivers RGB itself; a YUV format rounds on the way).
void sprawdzPasy(const QImage &obraz, int tolerancja) {
  for (int i = 0; i < 7; ++i) {
    const QRgb p = obraz.pixel((2 * i + 1) * obraz.width() / 14, obraz.height() / 2);
    EXPECT_NEAR(qRed(p), qRed(Pasy[i]), tolerancja) << "bar " << i;
    EXPECT_NEAR(qGreen(p), qGreen(Pasy[i]), tolerancja) << "bar " << i;
    EXPECT_NEAR(qBlue(p), qBlue(Pasy[i]), tolerancja) << "bar " << i;
  }
}

} // namespace

TEST(KameraGStreamer, WithoutCamerasTheListReadsBrak) {
  ZmiennaSrodowiska z(nullptr); // and no /dev/video* on a build machine
  devices::KameraGStreamer k;
  QSignalSpy blad(&k, &Kamera::blad);
  if (!k.sterowniki().empty())
    GTEST_SKIP() << "this machine has a camera";
  EXPECT_EQ(TekstySterownikow(k.sterowniki()), QStringList{"<brak>"});
  EXPECT_FALSE(k.wybierzSterownik(0));
  ASSERT_EQ(blad.count(), 1);
  EXPECT_EQ(blad[0][0].toInt(), KameraBrakZrodla);
  EXPECT_FALSE(k.zapiszKlatke(TempFolder().file("x.bmp")));
}

TEST(KameraGStreamer, SavedFrameIsARealBmpOfTheChosenFormatWithTheTestPatternsColours) {
  ZmiennaSrodowiska z("smpte100");
  devices::KameraGStreamer k;
  QSignalSpy status(&k, &Kamera::status);
  QSignalSpy blad(&k, &Kamera::blad);
  const auto zrodla = k.sterowniki();
  ASSERT_FALSE(zrodla.empty());
  const int n = int(zrodla.size()) - 1; // the test picture comes after any real camera
  EXPECT_EQ(TekstySterownikow(zrodla).back(), "Obraz testowy videotestsrc smpte100");

  ASSERT_TRUE(k.wybierzSterownik(n));
  const auto formaty = k.formaty();
  for (const FormatKamery &f : {FormatKamery{1920, 1080, "BGRA"}, FormatKamery{640, 480, "I420"}})
    EXPECT_NE(std::find(formaty.begin(), formaty.end(), f), formaty.end())
        << f.szerokosc << "x" << f.wysokosc << " " << f.piksele.toStdString();

  TempFolder t;
  struct Przypadek {
    FormatKamery format;
    int tolerancja;
  };
  for (const Przypadek &p :
       {Przypadek{{1920, 1080, "BGRA"}, 0}, Przypadek{{640, 480, "I420"}, 8}}) {
    SCOPED_TRACE(p.format.piksele.toStdString());
    ASSERT_TRUE(k.ustawFormat(p.format));
    EXPECT_EQ(k.wybranySterownik(), n);
    const QString plik = t.file(p.format.piksele + ".bmp");
    ASSERT_TRUE(k.zapiszKlatke(plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "BM");
    const WynikObrazu w = WczytajObraz(plik);
    ASSERT_TRUE(w.ok()) << w.opis.toStdString();
    EXPECT_EQ(w.obraz.size(), QSize(p.format.szerokosc, p.format.wysokosc));
    sprawdzPasy(w.obraz, p.tolerancja);
  }
  EXPECT_EQ(blad.count(), 0);
  ASSERT_GE(status.count(), 2);
  EXPECT_EQ(status.last()[0].toInt(), KameraZapisalaKlatke);

  // A folder that does not exist: failure, reported as an error event, nothing written.
  EXPECT_FALSE(k.zapiszKlatke(t.file("brak/x.bmp")));
  ASSERT_EQ(blad.count(), 1);
  EXPECT_EQ(blad[0][0].toInt(), KameraBladZapisu);
  EXPECT_FALSE(blad[0][1].toString().isEmpty());
}

TEST(KameraGStreamer, LiveFramesAreAnnouncedOnlyWhileThePreviewIsOn) {
  ZmiennaSrodowiska z("smpte100");
  devices::KameraGStreamer k;
  const int n = int(k.sterowniki().size()) - 1;
  ASSERT_TRUE(k.ustawFormat({320, 240, "BGRA"}));
  ASSERT_TRUE(k.wybierzSterownik(n));
  QSignalSpy klatki(&k, &Kamera::nowaKlatka);
  EXPECT_FALSE(klatki.wait(300));
  k.pokazPodglad(true);
  ASSERT_TRUE(klatki.wait(2000));
  const QImage obraz = k.ostatniaKlatka();
  EXPECT_EQ(obraz.size(), QSize(320, 240));
  sprawdzPasy(obraz, 0);
  // Frames keep coming, one announcement at a time: each is fetched before the next is told.
  ASSERT_TRUE(klatki.wait(2000));
  k.pokazPodglad(false);
  QTest::qWait(100);
  const int doTeraz = klatki.count();
  QTest::qWait(300);
  EXPECT_EQ(klatki.count(), doTeraz);
}

TEST(KameraGStreamer, AFormatTheSourceRefusesIsReportedAndThePreviousOneComesBack) {
  ZmiennaSrodowiska z("smpte100");
  devices::KameraGStreamer k;
  const int n = int(k.sterowniki().size()) - 1;
  ASSERT_TRUE(k.wybierzSterownik(n));
  QSignalSpy blad(&k, &Kamera::blad);
  // The test picture is never JPEG, so the decoder gets nothing it can take. The source goes
  // back to the format it had and keeps working.
  ASSERT_TRUE(k.ustawFormat({320, 240, "BGRA"}));
  EXPECT_FALSE(k.ustawFormat({640, 480, "MJPG"}));
  QCoreApplication::processEvents();
  ASSERT_GE(blad.count(), 1);
  EXPECT_EQ(blad[0][0].toInt(), KameraNieRusza);
  EXPECT_EQ(k.wybranySterownik(), n);
  EXPECT_EQ(k.format(), (FormatKamery{320, 240, "BGRA"}));
  TempFolder t;
  ASSERT_TRUE(k.zapiszKlatke(t.file("x.bmp")));
  EXPECT_EQ(WczytajObraz(t.file("x.bmp")).obraz.size(), QSize(320, 240));
}
