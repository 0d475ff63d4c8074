// Wiring of the calibration, teaching and automatic windows: real widgets offscreen, clicks on
// the picture and the buttons, the scripted message boxes and devices. With IMAGOMET_EKRANY
// set, each window is also photographed into that folder (scripts/screens).
#include "DialogiSkryptowe.h"
#include "KlawiszeOkna.h"
#include "PlytkaTestowa.h"
#include "SaneTestowy.h"
#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "db/SchematMoj.h"
#include "devices/SkanerSANE.h"
#include "platform/PlikObrazu.h"
#include "ui/PoKalibracja.h"
#include "ui/PoNauczanie.h"
#include "ui/PomiarAuto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace imagomet;
using platform::Odpowiedz;

namespace {

// Without IMAGOMET_EKRANY, nothing happens. Otherwise the widget is resized to a fixed size, and
// pending events run so the grab shows the laid-out window.
void fotografia(QWidget &w, const char *nazwa) {
  const QString folder = test::env("IMAGOMET_EKRANY");
  if (folder.isEmpty())
    return;
  w.resize(1100, 720);
  QCoreApplication::processEvents();
  w.grab().save(QDir(folder).filePath(QString::fromLatin1(nazwa)));
}

// Edge search and the missing-fit prompt are off, and the scale is 0.05. Set 4 has one reference
// picture, p.bmp, and two click points. There are two parameters with IDP -1, for the X and Y axes
// (points 1-2 and 3-4), plus the set's own width parameter.
class Okna : public ::testing::Test {
protected:
  void SetUp() override {
    auto b = db::PrzygotujBazeMoja(program.path(), "okna", d);
    ASSERT_TRUE(b.polaczenie.isValid());
    s.BazaMoja = sets::MagazynZestawow(b.polaczenie);
    s.KatalogProgramu = program.path();
    s.Krawedzie.SzukanieKrawedzi = false;
    // These 0.05 values come back after the calibration test saves.
    s.SkalaX = s.SkalaY = 0.05f;
    s.RekordUstawien.BrakDopasowania = false;
    QDir(program.path()).mkdir("Obrazy wzorcowe");
    ASSERT_TRUE(platform::ZapiszBMP(test::Plytka(), program.file("Obrazy wzorcowe/p.bmp")).ok());
    sets::WierszZestawu z;
    z.ID = 4;
    z.LiczbaO = 1;
    z.LiczbaP = 2;
    z.SkalaD = 1;
    z.Celownik = 20;
    ASSERT_TRUE(s.BazaMoja.DodajZestaw(z).ok());
    sets::WierszObrazu o;
    o.IDP = 4;
    o.Lp = 1;
    o.Nazwa = "Płytka";
    o.Plik = "p.bmp";
    ASSERT_TRUE(s.BazaMoja.Dodaj(o).ok());
    const std::tuple<int, const char *, const char *> par[] = {
        {-1, "Kalibracja osi X", "Abs(X1 - X2)"},
        {-1, "Kalibracja osi Y", "Abs(Y3 - Y4)"},
        {4, "Szerokość", "Abs(X1 - X2)"}};
    int lp = 0;
    for (auto [idp, nazwa, f] : par) {
      sets::WierszParametru p;
      p.IDP = idp;
      // lp advances only for the IDP -1 rows, giving them Lp 1 and 2; the set-4 parameter takes Lp
      // 1.
      p.Lp = idp == -1 ? ++lp : 1;
      p.Nazwa = nazwa;
      p.Formula = f;
      p.Format = "0.000";
      p.NrObraz = 1;
      ASSERT_TRUE(s.BazaMoja.DodajParametr(p).ok());
    }
    // Two clicks for the set, matching the X1 and X2 that its formula uses.
    for (int nr : {1, 2}) {
      sets::WierszKlikniecia k;
      k.IDP = 4;
      k.Nr = nr;
      k.NrObraz = 1;
      ASSERT_TRUE(s.BazaMoja.Dodaj(k).ok());
    }
    zestaw = s.BazaMoja.Zawartosc(*s.BazaMoja.Zestaw(4));
  }
  // Clicks at a point in the widget's own coordinates with no modifier keys.
  static void klik(QWidget *w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
};

} // namespace

TEST_F(Okna, CalibrationWindowTakesFiveMeasurementsTheLengthsAndSaves) {
  ui::PoKalibracja okno(s, d, zestaw, nullptr);
  okno.wybierzPlik = [&] { return program.file("Obrazy wzorcowe/p.bmp"); };
  // Answers are taken in order. Wymiar(1) takes "abc", refuses it and takes "10"; Wymiar(2) takes
  // "6".
  QStringList odpowiedzi{"abc", "10", "6"};
  okno.pytajWymiar = [&](const QString &, const QString &) -> std::optional<QString> {
    return odpowiedzi.takeFirst();
  };
  okno.show();
  EXPECT_EQ(okno.windowTitle(), "KALIBRACJA");
  EXPECT_FALSE(okno.findChild<QPushButton *>("Command1")->isEnabled()); // no camera adapter
  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  // The filter buttons work on the picture; "Oryginalny obraz" brings the file back.
  const QImage wczytany = okno.kalibracja().sesja().obrazRoboczy();
  QTest::mouseClick(okno.findChild<QToolButton *>("SSCommand11"), Qt::LeftButton);
  EXPECT_NE(okno.kalibracja().sesja().obrazRoboczy(), wczytany);
  QTest::mouseClick(okno.findChild<QToolButton *>("SSCommand9"), Qt::LeftButton);
  EXPECT_EQ(okno.kalibracja().sesja().obrazRoboczy(), wczytany);
  EXPECT_TRUE(okno.findChild<QToolButton *>("SSCommand14"));
  // The auxiliary lines switch only while the picture takes clicks (L or SSRibbon2).
  QTest::keyClick(&okno, Qt::Key_L);
  EXPECT_TRUE(okno.kalibracja().sesja().LiniePomocnicze());
  QTest::mouseClick(okno.findChild<QToolButton *>("SSRibbon2"), Qt::LeftButton);
  EXPECT_FALSE(okno.kalibracja().sesja().LiniePomocnicze());
  auto *zapisz = okno.findChild<QPushButton *>("SSCommand5");
  // Each round clicks four points: 100 and 300 on a line at y 140, then 80 and 200 on a line at x
  // 200. Five rounds give five measurements, and the save stays hidden throughout.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(zapisz->isVisible());
    klik(okno.obraz(), {100, 140});
    klik(okno.obraz(), {300, 140});
    klik(okno.obraz(), {200, 80});
    klik(okno.obraz(), {200, 200});
  }
  auto *grid1 = okno.findChild<QTableView *>("Grid1");
  EXPECT_EQ(grid1->model()->headerData(8, Qt::Horizontal).toString(), "Wymiar");
  // Row 0, column 7 shows the results' text for row 1, column 5.
  EXPECT_EQ(grid1->model()->index(0, 7).data().toString(), okno.kalibracja().wyniki().tekst(1, 5));
  QTest::keyClick(&okno, Qt::Key_L); // five measurements done: no more lines
  EXPECT_FALSE(okno.kalibracja().sesja().LiniePomocnicze());
  okno.Wymiar(1); // "abc" is refused, then 10
  // Only one error text appears; the second answer is accepted.
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Wprowadzona wartość nie jest liczbą - Popraw !"});
  okno.Wymiar(2);
  // The save appears only after both lengths are entered.
  ASSERT_TRUE(zapisz->isVisible());
  // The resulting scale is shown before the save.
  EXPECT_EQ(okno.findChild<QLabel *>("Skala")->text(), okno.kalibracja().OpisSkali());
  EXPECT_TRUE(okno.findChild<QLabel *>("Skala")->text().contains("mm/piksel"));
  fotografia(okno, "kalibracja.png");
  QTest::mouseClick(zapisz, Qt::LeftButton);
  EXPECT_EQ(okno.result(), QDialog::Accepted);
  // X: 10 / (300 - 100) = 0.05. Y: 6 / (200 - 80) = 0.05. Saving writes this to the set and the
  // program state.
  EXPECT_FLOAT_EQ(*s.BazaMoja.Zestaw(4)->K_X, 0.05f);
  EXPECT_FLOAT_EQ(s.SkalaY, 0.05f);
}

// "&Kamera" twice: the live view in place of the picture, then the frame measured.
TEST_F(Okna, CalibrationCameraOpensTheLiveViewThenGrabs) {
  test::KameraSkryptowa kamera;
  kamera.zrodla = {{"Źródło testowe", "vivid"}};
  kamera.klatka = test::Plytka();
  s.RekordUstawien.LiczbaGlowic = 0;
  ui::PoKalibracja okno(s, d, zestaw, &kamera);
  okno.show();
  auto *command1 = okno.findChild<QPushButton *>("Command1");
  ASSERT_TRUE(command1->isEnabled());
  auto *panel6 = okno.findChild<QWidget *>("SSPanel6");
  // The first click swaps the picture panel SSPanel3 for the live panel SSPanel6 and retitles the
  // window; no frame is saved yet.
  QTest::mouseClick(command1, Qt::LeftButton);
  EXPECT_TRUE(panel6->isVisible());
  EXPECT_FALSE(okno.findChild<QWidget *>("SSPanel3")->isVisible());
  EXPECT_EQ(okno.windowTitle(), "KALIBRACJA - REJESTRACJA");
  EXPECT_TRUE(kamera.zapisanePliki.isEmpty());
  // The second click saves one frame, closes the live view and restores the title. The measured
  // picture then has the frame's size.
  QTest::mouseClick(command1, Qt::LeftButton);
  EXPECT_EQ(kamera.zapisanePliki.size(), 1);
  EXPECT_FALSE(panel6->isVisible());
  EXPECT_EQ(okno.windowTitle(), "KALIBRACJA");
  EXPECT_TRUE(okno.kalibracja().ObrazAktywny());
  EXPECT_EQ(okno.kalibracja().sesja().obrazRoboczy().size(), test::Plytka().size());
}

// "&Skaner" with SANE's test backend: a 20 x 10 mm page at 254 dpi is 200 x 100 pixels.
TEST_F(Okna, CalibrationScannerAcquiresThePage) {
  test::SaneTestowy sane;
  devices::SkanerSANE skaner;
  skaner.wybierzZrodlo("test:0");
  // The scanner is passed as the sixth argument, with no camera.
  ui::PoKalibracja okno(s, d, zestaw, nullptr, nullptr, &skaner);
  okno.show();
  QTest::mouseClick(okno.findChild<QPushButton *>("Command3"), Qt::LeftButton);
  ASSERT_TRUE(okno.kalibracja().ObrazAktywny());
  EXPECT_EQ(okno.kalibracja().sesja().obrazRoboczy().size(), QSize(200, 100));
  // The window is left enabled after the scan returns.
  EXPECT_TRUE(okno.isEnabled());
}

TEST_F(Okna, TeachingWindowRecordsThePointsAndSavesThem) {
  ui::PoNauczanie okno(s, d, zestaw);
  okno.show();
  auto *zapisz = okno.findChild<QPushButton *>("SSCommand5");
  klik(okno.obraz(), {100, 140});
  const auto *grid2 = okno.findChild<QTableView *>("Grid2")->model();
  EXPECT_EQ(grid2->index(0, 0).data().toString(), "100");
  EXPECT_EQ(grid2->index(0, 2).data().toString(), "20");
  EXPECT_FALSE(zapisz->isVisible());
  klik(okno.obraz(), {300, 140});
  // The save appears once both of the set's points have been clicked.
  ASSERT_TRUE(zapisz->isVisible());
  fotografia(okno, "nauczanie.png");
  // Escape asks first, saying the taught points would be lost; No keeps the window.
  d.odpowiedz(Odpowiedz::Nie);
  QTest::keyClick(&okno, Qt::Key_Escape);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(true)});
  EXPECT_TRUE(okno.isVisible());
  QTest::mouseClick(zapisz, Qt::LeftButton);
  EXPECT_EQ(okno.result(), QDialog::Accepted);
  const auto z = s.BazaMoja.Zawartosc(*s.BazaMoja.Zestaw(4));
  // Index 1 is the second point, clicked at x 300; both points are saved as the sequence.
  EXPECT_FLOAT_EQ(*z.KliknieciaZestawu[1].PozX, 300);
  EXPECT_EQ(z.SekwencjaZestawu.size(), 2u);
}

// A set whose reference picture is a PNG teaches on it; one that cannot be read says why in the
// status bar, and "&Plik" loads a picture to teach on.
TEST_F(Okna, TeachingWindowReadsAPngAndLoadsAFileWhenTheReferenceIsUnreadable) {
  // The file keeps its .bmp name but holds PNG data; the first window below still reads it.
  QFile::remove(program.file("Obrazy wzorcowe/p.bmp"));
  ASSERT_TRUE(test::Plytka().save(program.file("Obrazy wzorcowe/p.bmp"), "PNG"));
  {
    ui::PoNauczanie okno(s, d, zestaw);
    EXPECT_TRUE(okno.nauczanie().sesja().jestObraz());
  }
  QFile zly(program.file("Obrazy wzorcowe/p.bmp"));
  ASSERT_TRUE(zly.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Only a two-byte header is written, so the file cannot be decoded.
  zly.write("BM");
  zly.close();
  ui::PoNauczanie okno(s, d, zestaw);
  okno.show();
  EXPECT_FALSE(okno.nauczanie().sesja().jestObraz());
  const QString status = okno.findChild<QStatusBar *>("StatusBar1")->currentMessage();
  EXPECT_TRUE(status.contains("plik uszkodzony")) << status.toStdString();
  // The status message points to the „Plik” command as the way out.
  EXPECT_TRUE(status.contains("„Plik”")) << status.toStdString();
  ASSERT_TRUE(platform::ZapiszBMP(test::Plytka(), program.file("detal.bmp")).ok());
  okno.wybierzPlik = [&] { return program.file("detal.bmp"); };
  QTest::mouseClick(okno.findChild<QPushButton *>("CommandPlik"), Qt::LeftButton);
  EXPECT_TRUE(okno.nauczanie().sesja().jestObraz());
  klik(okno.obraz(), {100, 140});
  // After loading, clicks register as they do on a reference picture.
  EXPECT_EQ(okno.findChild<QTableView *>("Grid2")->model()->index(0, 0).data().toString(), "100");
}

TEST_F(Okna, AutomaticWindowStartsRunsOnTheManualTriggerAndStopsOnClose) {
  // Positions go into this copy of the set, so the automatic run has taught points to measure.
  zestaw.KliknieciaZestawu[0].PozX = 100;
  zestaw.KliknieciaZestawu[0].PozY = 140;
  zestaw.KliknieciaZestawu[1].PozX = 300;
  zestaw.KliknieciaZestawu[1].PozY = 140;
  test::KameraSkryptowa kamera;
  kamera.zrodla = {{"Źródło testowe", ""}};
  kamera.klatka = test::Plytka();
  test::CzujnikSkryptowy czujnik;
  s.RekordUstawien.NrComE = 3;
  ui::PomiarAuto okno(s, d, zestaw, &kamera, &czujnik);
  okno.show();
  auto *start = okno.findChild<QPushButton *>("Command3");
  auto *recznie = okno.findChild<QPushButton *>("SSCommand20");
  // Before starting, only the start button shows; the manual trigger is hidden.
  ASSERT_TRUE(start->isVisible());
  EXPECT_FALSE(recznie->isVisible());
  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_EQ(start->text(), "Zatrzymaj pomiar automatyczny");
  EXPECT_TRUE(okno.findChild<QLabel *>("SSPanel6")->isVisible());
  EXPECT_EQ(okno.windowTitle(), "Sesja pomiarowa - PODGLĄD OBRAZU");
  ASSERT_TRUE(recznie->isVisible());
  // One manual trigger measures a part; the table's row 0, column 3 matches the result text, which
  // is not empty.
  QTest::mouseClick(recznie, Qt::LeftButton);
  EXPECT_EQ(okno.findChild<QTableView *>("Grid1")->model()->index(0, 3).data().toString(),
            okno.automat().sesja().wyniki().tekst(1, 1));
  EXPECT_FALSE(okno.automat().sesja().wyniki().tekst(1, 1).isEmpty());
  fotografia(okno, "automat.png");
  d.odpowiedz(Odpowiedz::Tak); // the close box asks, the part's values would be lost
  okno.close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(true)});
  // Closing with Tak stops automatic work and returns the automaton to Bezczynny.
  EXPECT_FALSE(okno.automat().PracaAutomatyczna());
  EXPECT_EQ(okno.automat().stan(), session::StanAutomatu::Bezczynny);
}

// The close box asks as Esc does (No keeps the window), and says so once values were measured;
// no two commands of a window share a key, and the keys work with the focus in a table.
TEST_F(Okna, ReducedWindowsAskBeforeClosingAndShareNoKeys) {
  ui::PoKalibracja kalibracja(s, d, zestaw, nullptr);
  kalibracja.wybierzPlik = [&] { return program.file("Obrazy wzorcowe/p.bmp"); };
  kalibracja.show();
  kalibracja.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&kalibracja)); // window keys act in the active window
  // An empty list means no two commands of the window use the same key.
  EXPECT_EQ(test::WspolneKlawisze(kalibracja), QStringList());
  auto *grid1 = kalibracja.findChild<QTableView *>("Grid1");
  grid1->setFocus();
  QTest::keyClick(grid1, Qt::Key_P); // "&Plik" from inside the results table
  ASSERT_TRUE(kalibracja.kalibracja().ObrazAktywny());
  d.odpowiedz(Odpowiedz::Nie);
  kalibracja.close();
  // Before any click the question carries false; after one click on the picture it carries true,
  // and Tak closes the window.
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(false)});
  EXPECT_TRUE(kalibracja.isVisible());
  klik(kalibracja.obraz(), {100, 140});
  d.odpowiedz(Odpowiedz::Tak);
  kalibracja.close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(true)});
  EXPECT_FALSE(kalibracja.isVisible());

  ui::PoNauczanie nauczanie(s, d, zestaw);
  nauczanie.show();
  EXPECT_EQ(test::WspolneKlawisze(nauczanie), QStringList());
  // Each of these teaching buttons has a tooltip.
  for (const char *n :
       {"SSCommand1", "SSCommand2", "SSCommand16", "SSCommand6", "SSCommand3", "SSCommand4"})
    EXPECT_FALSE(nauczanie.findChild<QPushButton *>(n)->toolTip().isEmpty()) << n;
  d.odpowiedz(Odpowiedz::Nie);
  nauczanie.close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(false)});
  EXPECT_TRUE(nauczanie.isVisible());

  test::CzujnikSkryptowy czujnik;
  ui::PomiarAuto automat(s, d, zestaw, nullptr, &czujnik);
  automat.show();
  EXPECT_EQ(test::WspolneKlawisze(automat), QStringList());
  d.odpowiedz(Odpowiedz::Nie);
  automat.close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(false)});
  EXPECT_TRUE(automat.isVisible());
  // Both remaining windows are closed with Tak, and their questions are collected.
  d.odpowiedz(Odpowiedz::Tak);
  nauczanie.close();
  d.odpowiedz(Odpowiedz::Tak);
  automat.close();
  d.odbierzTeksty();
}

TEST_F(Okna, CalibrationFitsABigPictureAndItsClicksLandOnThePicturesPixels) {
  QImage duzy(4000, 3000, QImage::Format_RGB32);
  duzy.fill(Qt::white);
  const QString plik = program.file("duzy.bmp");
  ASSERT_TRUE(platform::ZapiszBMP(duzy, plik).ok());
  ui::PoKalibracja okno(s, d, zestaw, nullptr);
  okno.wybierzPlik = [&] { return plik; };
  okno.resize(1100, 720);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  auto *dopasuj = okno.findChild<QToolButton *>("WidokDopasuj");
  // The fit button stays disabled until a picture is loaded.
  EXPECT_FALSE(dopasuj->isEnabled()); // nothing to fit yet
  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  // At first the picture widget is as large as the picture itself.
  ASSERT_EQ(okno.obraz()->size(), QSize(4000, 3000));
  QTest::mouseClick(dopasuj, Qt::LeftButton);
  const QSize v = okno.findChild<QScrollArea *>("SSPanel3")->viewport()->size();
  EXPECT_TRUE(okno.obraz()->width() <= v.width() && okno.obraz()->height() <= v.height());
  // The ratio of shown to real width. For example, 0.25 turns the click into (750, 250), and the
  // check allows 1 / 0.25 = 4 pixels each way.
  const double skala = okno.obraz()->width() / 4000.0;
  // The check requires the fit to shrink the picture to under half size.
  ASSERT_LT(skala, 0.5);
  klik(okno.obraz(), QPoint(static_cast<int>(3000 * skala), static_cast<int>(1000 * skala)));
  const auto &p = okno.kalibracja().sesja().punkt(1);
  ASSERT_TRUE(p.jest());
  EXPECT_NEAR(*p.X, 3000, 1 / skala);
  EXPECT_NEAR(p.Y.value_or(0), 1000, 1 / skala);
  fotografia(okno, "kalibracja-dopasowana.png");
}

TEST_F(Okna, TeachingKeysShowTheAuxiliaryPictureAndSwitchTheLines) {
  QDir(program.path()).mkdir("Obrazy pomocnicze");
  ASSERT_TRUE(platform::ZapiszBMP(test::Plytka(), program.file("Obrazy pomocnicze/pom.bmp")).ok());
  // PlikP names a file in "Obrazy pomocnicze"; F1 hands its path to pokazPodglad.
  zestaw.ObrazyZestawu[0].PlikP = "pom.bmp";
  ui::PoNauczanie okno(s, d, zestaw);
  QStringList pokazane;
  okno.pokazPodglad = [&](const QString &plik) { pokazane << plik; };
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  // The keys act wherever the focus is, also after a click on the points table.
  QTest::mouseClick(okno.findChild<QTableView *>("Grid2")->viewport(), Qt::LeftButton);
  QTest::keyClick(&okno, Qt::Key_F1);
  ASSERT_EQ(pokazane.size(), 1);
  EXPECT_TRUE(pokazane[0].endsWith("pom.bmp"));
  const bool linie = okno.nauczanie().sesja().LiniePomocnicze();
  QWidget *fokus = QApplication::focusWidget();
  // If no widget has focus, the key goes to the window itself.
  QTest::keyClick(fokus ? fokus : &okno, Qt::Key_L);
  EXPECT_NE(okno.nauczanie().sesja().LiniePomocnicze(), linie);
  // A second L switches the lines back to their starting state.
  QTest::keyClick(&okno, Qt::Key_L);
  EXPECT_EQ(okno.nauczanie().sesja().LiniePomocnicze(), linie);
}
