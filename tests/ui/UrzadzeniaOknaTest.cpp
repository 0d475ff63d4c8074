// The device widgets and dialogs: live preview, the camera's three dialogs, the scanner choice.

#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "devices/KameraGStreamer.h"
#include "devices/SkanerSANE.h"
#include "ui/DialogiKamery.h"
#include "ui/WyborSkanera.h"
#include "ui/wspolne/PodgladKamery.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::platform;
using imagomet::test::KameraSkryptowa;
using imagomet::test::TempFolder;

TEST(PodgladKamery, ShowsTheRealTestPictureWhileVisibleAndAClickAsksForAGrab) {
  // The variable is read while the camera lists its drivers. The test source is taken as the last
  // entry, and the variable is cleared at once so no later camera sees it.
  qputenv(devices::ZmiennaKameryTestowej, "smpte100");
  devices::KameraGStreamer kamera;
  const int n = int(kamera.sterowniki().size()) - 1;
  qunsetenv(devices::ZmiennaKameryTestowej);
  ASSERT_TRUE(kamera.ustawFormat({320, 240, "BGRA"}));
  ASSERT_TRUE(kamera.wybierzSterownik(n));

  ui::PodgladKamery podglad(kamera);
  podglad.resize(640, 480);
  // The spy waits up to two seconds for the first frame. processEvents then lets the preview take
  // any frame still queued before its size is checked.
  QSignalSpy klatki(&kamera, &Kamera::nowaKlatka);
  podglad.show();
  ASSERT_TRUE(klatki.wait(2000));
  QCoreApplication::processEvents();
  ASSERT_EQ(podglad.klatka().size(), QSize(320, 240));
  // Fitted: the 4:3 picture fills the 4:3 panel; the first bar is white, the last blue.
  const QImage widok = podglad.grab().toImage();
  EXPECT_EQ(widok.pixel(20, 240), qRgb(255, 255, 255));
  EXPECT_EQ(widok.pixel(620, 240), qRgb(0, 0, 255));
  podglad.ustawSkalowanie(ui::PodgladKamery::Skalowanie::Rzeczywiste);
  // At actual size the frame covers x 0 to 319, so x 310 is still the blue bar and x 400 is the
  // empty panel.
  const QImage jeden = podglad.grab().toImage();
  EXPECT_EQ(jeden.pixel(310, 120), qRgb(0, 0, 255)); // the picture's own width
  EXPECT_EQ(jeden.pixel(400, 120), qRgb(0, 0, 0));

  QSignalSpy klik(&podglad, &ui::PodgladKamery::klikniety);
  QTest::mouseClick(&podglad, Qt::LeftButton);
  EXPECT_EQ(klik.count(), 1);
  // The first 100 ms lets frames already under way arrive. No new frame may come in the next 200
  // ms while the preview is hidden.
  podglad.hide();
  QTest::qWait(100);
  const int doTeraz = klatki.count();
  QTest::qWait(200);
  EXPECT_EQ(klatki.count(), doTeraz);
}

TEST(DialogiKamery, FormatOffersWhatTheSourceHasAndAppliesTheChoice) {
  KameraSkryptowa kamera;
  kamera.oferowaneFormaty = {{640, 480, "YUY2"}, {640, 480, "MJPG"}, {1920, 1080, "MJPG"}};
  ui::DialogFormatuKamery d(kamera);
  const auto combo = d.findChildren<QComboBox *>();
  ASSERT_EQ(combo.size(), 2);
  EXPECT_EQ(combo[0]->count(), 2); // sizes, each once
  EXPECT_EQ(combo[1]->count(), 2); // the pixel formats of 640 x 480
  // Index 1 is 1920 x 1080, which offers only MJPG, so the format list shrinks to one entry before
  // accept applies the choice.
  combo[0]->setCurrentIndex(1);
  EXPECT_EQ(combo[1]->count(), 1);
  d.accept();
  EXPECT_EQ(kamera.format(), (FormatKamery{1920, 1080, "MJPG"}));

  ui::PodgladKamery podglad(kamera);
  ui::DialogWyswietlania w(podglad);
  w.findChildren<QRadioButton *>().at(1)->setChecked(true);
  w.accept();
  EXPECT_EQ(podglad.skalowanie(), ui::PodgladKamery::Skalowanie::Rzeczywiste);
}

TEST(DialogiKamery, SourceSettingsAreBuiltFromWhatTheCameraReports) {
  KameraSkryptowa kamera;
  using R = KontrolkaKamery::Rodzaj;
  // In each entry the seventh value is the default and the eighth the current one, as the checks
  // below show: brightness is 100 now and 128 after restoring.
  kamera.ustawienia = {
      {1, "Jasność", R::Liczba, 0, 255, 1, 128, 100, {}},
      {2, "Automatyczny balans bieli", R::TakNie, 0, 1, 1, 1, 0, {}},
      {3, "Ekspozycja", R::Lista, 0, 3, 1, 3, 1, {{1, "Ręczna"}, {3, "Automatyczna"}}}};
  ui::DialogZrodlaKamery d(kamera);
  // Widgets are named after the control's id, and each kind gets its own widget: a number gets a
  // spin box, yes/no a check box, and a list a combo box.
  auto *jasnosc = d.findChild<QSpinBox *>("kontrolka_1");
  auto *balans = d.findChild<QCheckBox *>("kontrolka_2");
  auto *ekspozycja = d.findChild<QComboBox *>("kontrolka_3");
  ASSERT_TRUE(jasnosc && balans && ekspozycja);
  EXPECT_EQ(jasnosc->value(), 100);
  EXPECT_FALSE(balans->isChecked());
  EXPECT_EQ(ekspozycja->currentText(), "Ręczna");

  // Edits reach the camera at once, without accept.
  jasnosc->setValue(200);
  balans->setChecked(true);
  EXPECT_EQ(kamera.ustawienia[0].wartosc, 200);
  EXPECT_EQ(kamera.ustawienia[1].wartosc, 1);

  emit d.przywrocDomyslne();
  EXPECT_EQ(kamera.ustawienia[0].wartosc, 128);
  EXPECT_EQ(kamera.ustawienia[1].wartosc, 1);
  EXPECT_EQ(kamera.ustawienia[2].wartosc, 3);
  EXPECT_EQ(ekspozycja->currentText(), "Automatyczna");
}

namespace {

// SANE with only its test backend. SANE keeps the configuration folder it first saw for the life
// of the process, so every test here shares one.
void KonfiguracjaSaneTestowa() {
  // The static folder is made only once. Each call rewrites its dll.conf to list only the test
  // backend and points SANE at it.
  static TempFolder konfiguracja;
  QFile f(konfiguracja.file("dll.conf"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("test\n");
  f.close();
  qputenv("SANE_CONFIG_DIR", konfiguracja.path().toUtf8());
}

} // namespace

TEST(WyborSkanera, ListsTheTestBackendsDevicesAndSelectsTheChosenOne) {
  KonfiguracjaSaneTestowa();
  devices::SkanerSANE skaner;
  QWidget okno;

  // The dialog opens before the search ends and fills in when it does.
  QTimer::singleShot(0, [&] {
    // The zero-delay timer fires while the modal dialog is open and TWAIN_SelectImageSource is
    // still waiting on it.
    auto *d = qobject_cast<ui::WyborSkanera *>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    // The search runs in the background, so the list is polled for up to five seconds until both
    // test devices appear.
    QTRY_COMPARE_WITH_TIMEOUT(d->lista()->count(), 2, 5000);
    d->lista()->setCurrentRow(1);
    d->accept();
  });
  // Accepting with row 1 selected returns 1 and makes test:1 the chosen source.
  EXPECT_EQ(ui::TWAIN_SelectImageSource(skaner, &okno), 1);
  EXPECT_EQ(skaner.wybraneZrodlo(), "test:1");

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(ui::TWAIN_SelectImageSource(skaner, &okno), 0); // cancelled: the choice stays
  EXPECT_EQ(skaner.wybraneZrodlo(), "test:1");
  // The variable is cleared so later tests start without the folder; the helper sets it again for
  // each SANE test.
  qunsetenv("SANE_CONFIG_DIR");
}

TEST(WyborSkanera, ARunningSearchShowsABarThatCanGiveItUp) {
  KonfiguracjaSaneTestowa();
  devices::SkanerSANE skaner; // its first search is under way until events run
  QWidget okno;
  ui::WyborSkanera d(skaner, &okno);
  // Right after construction the search is still running, so the bar shows and the list holds only
  // a placeholder row.
  auto *pasek = d.findChild<QWidget *>("PasekSzukania");
  ASSERT_TRUE(pasek);
  EXPECT_TRUE(pasek->isVisibleTo(&d));
  EXPECT_EQ(d.lista()->item(0)->text(), "Szukam skanerów...");

  QTest::mouseClick(d.findChild<QPushButton *>("PrzerwijSzukanie"), Qt::LeftButton);
  EXPECT_FALSE(pasek->isVisibleTo(&d));
  EXPECT_EQ(d.lista()->item(0)->text(), "Szukanie przerwane.");

  // "Odśwież" searches again, with the bar, until the devices are listed.
  QPushButton *odswiez = nullptr;
  for (auto *b : d.findChildren<QPushButton *>())
    if (b->text() == "Odśwież")
      odswiez = b;
  ASSERT_TRUE(odswiez);
  QTest::mouseClick(odswiez, Qt::LeftButton);
  EXPECT_TRUE(pasek->isVisibleTo(&d));
  QTRY_COMPARE_WITH_TIMEOUT(d.lista()->count(), 2, 5000);
  EXPECT_FALSE(pasek->isVisibleTo(&d));
  qunsetenv("SANE_CONFIG_DIR");
}
