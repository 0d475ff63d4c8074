// The window Pomiar with its devices: the real camera test picture through the twice-press,
// SANE's test scanner, the rulers' stand-in (no serial multiplexer runs here).
#include "DialogiSkryptowe.h"
#include "PomiarTestowy.h"
#include "SaneTestowy.h"
#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "devices/KameraGStreamer.h"
#include "devices/SkanerSANE.h"
#include "ui/Pomiar.h"
#include "ui/wspolne/PodgladKamery.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

using namespace imagomet;

namespace {

class PomiarUrzadzenia : public ::testing::Test {
protected:
  void SetUp() override {
    s.KatalogProgramu = program.path();
    s.SkalaX = s.SkalaY = 0.02;
    s.Krawedzie.SzukanieKrawedzi = false;
    auto &r = z.RekordZestawu.emplace();
    r.ID = 4;
    r.LiczbaO = 1;
    r.LiczbaP = 1;
    z.ParametryZestawu = {test::ParametrObrazu1(1, "Szerokość", "Abs(X1 - X2)")};
  }
  template <class T> T *widget(ui::Pomiar &o, const char *nazwa) {
    auto *w = o.findChild<T *>(QString::fromLatin1(nazwa));
    EXPECT_TRUE(w) << nazwa;
    return w;
  }
  void pokaz(ui::Pomiar &o) {
    o.resize(1280, 860);
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
  }
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw z;
};

// The camera test picture for one test.
struct KameraTestowa {
  KameraTestowa() { qputenv(devices::ZmiennaKameryTestowej, "smpte100"); }
  ~KameraTestowa() { qunsetenv(devices::ZmiennaKameryTestowej); }
};

} // namespace

TEST_F(PomiarUrzadzenia, CameraFirstPressOpensTheLiveViewTheSecondMeasuresTheGrabbedFrame) {
  KameraTestowa testowa;
  devices::KameraGStreamer kamera;
  s.RekordUstawien.LiczbaGlowic = int(kamera.sterowniki().size()) - 1; // the test picture
  ui::Pomiar okno(s, d, z, {&kamera});
  pokaz(okno);
  auto *przycisk = widget<QPushButton>(okno, "Command1");
  auto *zywy = widget<QWidget>(okno, "SSPanel6");
  auto *panel3 = widget<QWidget>(okno, "SSPanel3");
  ASSERT_TRUE(przycisk->isEnabled());
  EXPECT_TRUE(widget<QLabel>(okno, "SSPanel7")->text().startsWith("Status Code: "));

  QTest::mouseClick(przycisk, Qt::LeftButton);
  EXPECT_TRUE(zywy->isVisible());
  EXPECT_FALSE(panel3->isVisible());
  EXPECT_FALSE(okno.sesja().jestObraz());
  auto *podglad = widget<ui::PodgladKamery>(okno, "ezVidCap1");
  QTRY_VERIFY_WITH_TIMEOUT(!podglad->klatka().isNull(), 5000);
  test::zdjecie(okno, "pomiar-kamera.png");
  const QString roboczy = okno.sesja().PlikRoboczy(0);
  EXPECT_FALSE(QFile::exists(roboczy));

  // Z with no save button showing is the second press.
  QTest::keyClick(&okno, Qt::Key_Z);
  EXPECT_FALSE(zywy->isVisible());
  EXPECT_TRUE(panel3->isVisible());
  ASSERT_TRUE(okno.sesja().jestObraz());
  EXPECT_TRUE(QFile::exists(roboczy));
  EXPECT_EQ(okno.sesja().SciezkiObrazow()[0][0], roboczy);
  EXPECT_EQ(okno.sesja().Zrodlo(), session::ZrodloObrazu::Kamera);
  // The frame measured is the test picture: white bar first, blue bar last.
  const QImage &o = okno.sesja().obrazRoboczy();
  EXPECT_EQ(o.size(), kamera.ostatniaKlatka().size());
  EXPECT_EQ(QColor(o.pixel(o.width() / 14, o.height() / 2)), QColor(Qt::white));
  EXPECT_EQ(QColor(o.pixel(13 * o.width() / 14, o.height() / 2)), QColor(Qt::blue));

  // Both points clicked: the part is complete and the save button shows; Z saves (text files
  // only) and the camera opens its live view again at once for the next sample.
  auto *obraz = widget<QWidget>(okno, "Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(10, 20));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(110, 20));
  ASSERT_TRUE(widget<QPushButton>(okno, "SSCommand5")->isVisible());
  QTest::keyClick(&okno, Qt::Key_Z);
  QTRY_VERIFY(!okno.sesja().ZapisTrwa()); // saved beside the window
  EXPECT_TRUE(okno.sesja().Zapisano());
  QTRY_VERIFY(zywy->isVisible());
  EXPECT_FALSE(okno.sesja().jestObraz());
}

TEST_F(PomiarUrzadzenia, ACameraThatFailsLeavesTheWindowAsItWas) {
  test::KameraSkryptowa kamera;
  kamera.zrodla = {{"Kamera A", "usb"}, {"Kamera B", "usb"}};
  s.RekordUstawien.LiczbaGlowic = 1;

  kamera.uszkodzonyNumer = 1; // the driver will not start: no camera in this window
  {
    ui::Pomiar okno(s, d, z, {&kamera});
    EXPECT_FALSE(widget<QPushButton>(okno, "Command1")->isEnabled());
    QTest::keyClick(&okno, Qt::Key_Z);
    EXPECT_TRUE(widget<QWidget>(okno, "SSPanel6")->isHidden());
  }

  kamera.uszkodzonyNumer = -1; // it starts, but no frame can be saved
  ui::Pomiar okno(s, d, z, {&kamera});
  pokaz(okno);
  auto *przycisk = widget<QPushButton>(okno, "Command1");
  QTest::mouseClick(przycisk, Qt::LeftButton);
  QTest::mouseClick(przycisk, Qt::LeftButton);
  EXPECT_TRUE(widget<QWidget>(okno, "SSPanel6")->isVisible());
  EXPECT_FALSE(okno.sesja().jestObraz());
  EXPECT_EQ(widget<QLabel>(okno, "SSPanel7")->text(), "Error: 3 Brak obrazu z kamery");

  // A click on the live picture is the same grab.
  kamera.pokazKlatke(QImage(320, 240, QImage::Format_RGB32));
  QTest::mouseClick(widget<QWidget>(okno, "ezVidCap1"), Qt::LeftButton);
  EXPECT_TRUE(okno.sesja().jestObraz());
  EXPECT_EQ(kamera.zapisanePliki, QStringList{okno.sesja().PlikRoboczy(0)});
}

TEST_F(PomiarUrzadzenia, ScannerAcquiresThePageIntoTheWorkingFile) {
  // Only SANE's test backend, a 20 x 10 mm page at 254 dpi: 200 x 100 pixels.
  test::SaneTestowy sane;
  devices::SkanerSANE skaner;
  skaner.wybierzZrodlo("test:0");
  ui::Pomiar okno(s, d, z, {nullptr, &skaner});
  pokaz(okno);
  auto *przycisk = widget<QPushButton>(okno, "Command3");
  ASSERT_TRUE(przycisk->isEnabled());
  QTest::mouseClick(przycisk, Qt::LeftButton);
  ASSERT_TRUE(okno.sesja().jestObraz());
  EXPECT_EQ(okno.sesja().obrazRoboczy().size(), QSize(200, 100));
  EXPECT_EQ(okno.sesja().SciezkiObrazow()[0][0], okno.sesja().PlikRoboczy(0));
  EXPECT_EQ(okno.sesja().Zrodlo(), session::ZrodloObrazu::Skaner);

  // A scan that fails stops there: the picture on screen stays.
  skaner.wybierzZrodlo("test:9");
  QTest::mouseClick(przycisk, Qt::LeftButton);
  EXPECT_TRUE(okno.sesja().jestObraz());
  EXPECT_TRUE(okno.isEnabled());
}

TEST_F(PomiarUrzadzenia, ALongScanShowsItsProgressAndAnulujStopsItLeavingNoPicture) {
  // A 200 x 200 mm grey page at 508 dpi (16 MB) in reads of 100 bytes, each read held 1 ms:
  // minutes of scanning on any machine, so the dialog is surely up when it is cancelled.
  test::SaneTestowy sane(
      "resolution 508\nbr_x 200\nbr_y 200\nenable-test-options true\nread-limit true\n"
      "read-limit-size 100\nread-delay true\nread-delay-duration 1000\n");
  devices::SkanerSANE skaner;
  skaner.wybierzZrodlo("test:0");
  ui::Pomiar okno(s, d, z, {nullptr, &skaner});
  pokaz(okno);
  int postep = 0;
  // Cancelled once the dialog shows some progress.
  QTimer straz;
  straz.setInterval(50);
  QObject::connect(&straz, &QTimer::timeout, [&] {
    auto *dialog = okno.findChild<QProgressDialog *>("OknoPostepu");
    if (!dialog || !dialog->isVisible() || dialog->value() <= 0)
      return;
    straz.stop();
    postep = dialog->value();
    QTest::mouseClick(dialog->findChild<QPushButton *>("Anuluj"), Qt::LeftButton);
  });
  straz.start();
  const auto poczatek = std::chrono::steady_clock::now();
  QTest::mouseClick(widget<QPushButton>(okno, "Command3"), Qt::LeftButton);
  EXPECT_LT(std::chrono::steady_clock::now() - poczatek, std::chrono::seconds(3));
  EXPECT_GT(postep, 0);
  EXPECT_FALSE(okno.sesja().jestObraz());
  EXPECT_FALSE(QFile::exists(okno.sesja().PlikRoboczy(0)));
  EXPECT_FALSE(okno.findChild<QProgressDialog *>("OknoPostepu"));
}

TEST_F(PomiarUrzadzenia, RulersAreReadAtEveryClickAndShownOrReportedUnavailable) {
  s.RekordUstawien.NrCom = 3;
  s.RekordUstawien.NrDMX2 = 7;
  const QString plik = program.file("detal.bmp");
  QImage jasny(200, 100, QImage::Format_RGB32);
  jasny.fill(Qt::white);
  ASSERT_TRUE(jasny.save(plik, "BMP"));

  for (const bool otwiera : {true, false}) {
    SCOPED_TRACE(otwiera);
    test::StolSkryptowy stol;
    stol.otwieraSie = otwiera;
    stol.odczyty = {{1.5f, 2.25f, 0.f}, {-4.f, 8.f, 1.f}};
    {
      ui::Pomiar okno(s, d, z, {nullptr, nullptr, &stol});
      EXPECT_EQ(stol.otwarte, std::vector<int>{3});
      EXPECT_FALSE(stol.wejscia.X.has_value());
      EXPECT_EQ(stol.wejscia.Y, 7);
      auto *pole = widget<QLabel>(okno, "SSPanel8_4");
      if (otwiera) {
        EXPECT_EQ(pole->text(), "");
      } else {
        EXPECT_EQ(d.odbierzTeksty(),
                  QStringList{"Próba otwarcia portu COM numer 3 nie powiodła się. Odczyt "
                              "wartości liniałów pomiarowych niemożliwy !"});
        EXPECT_EQ(pole->text(), "Stół pomiarowy niedostępny");
      }
      okno.wybierzPlik = [&] { return plik; };
      QTest::mouseClick(widget<QPushButton>(okno, "Command2"), Qt::LeftButton);
      auto *obraz = widget<QWidget>(okno, "Picture1");
      QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(10, 20));
      QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(110, 20));
      const auto &p1 = okno.sesja().punkt(1), &p2 = okno.sesja().punkt(2);
      if (otwiera) {
        EXPECT_EQ((std::array{p1.RX, p1.RY, p1.RZ}), (std::array<double, 3>{1.5, 2.25, 0}));
        EXPECT_EQ((std::array{p2.RX, p2.RY, p2.RZ}), (std::array<double, 3>{-4, 8, 1}));
        EXPECT_EQ(pole->text(), platform::TekstPolozenia({-4.f, 8.f, 1.f}));
      } else {
        EXPECT_EQ((std::array{p2.RX, p2.RY, p2.RZ}), (std::array<double, 3>{0, 0, 0}));
        EXPECT_EQ(stol.odczyty.size(), 2u); // never asked
        EXPECT_EQ(pole->text(), "Stół pomiarowy niedostępny");
      }
    }
    EXPECT_FALSE(stol.otwarty()); // closed with the window
  }
}
