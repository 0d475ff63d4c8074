// Wiring of the lens calibration window: target pictures in, the fit and its error shown, the
// set's calibration stored and removed, a refusal shown and nothing offered to store. With
// IMAGOMET_EKRANY set the window with a found target is photographed (scripts/screens).
#include "ui/KalibracjaObiektywuOkno.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "ZdjecieStolu.h"
#include "db/SchematMoj.h"
#include "ui/PoKalibracja.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

// Each test gets a fresh database in a temporary program folder, set 4 with a starting K_X and K_Y
// of 0.5, and two 800 x 600 pictures: a rendered 13 x 9 target with pitch 2.5, and a plain white
// frame with no target in it.
class OknoObiektywu : public ::testing::Test {
protected:
  void SetUp() override {
    auto b = db::PrzygotujBazeMoja(program.path(), "obiektyw-okno", d);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a valid
    // connection.
    ASSERT_TRUE(b.polaczenie.isValid());
    s.BazaMoja = sets::MagazynZestawow(b.polaczenie);
    s.KatalogProgramu = program.path();
    sets::WierszZestawu z;
    z.ID = 4;
    z.LiczbaO = 1;
    z.LiczbaP = 1;
    z.SkalaD = 1;
    // K_Y starts at 0.5; the first test expects the save to overwrite it with the fitted scale at
    // the centre.
    z.K_X = z.K_Y = 0.5f;
    ASSERT_TRUE(s.BazaMoja.DodajZestaw(z).ok());
    zestaw = s.BazaMoja.Zawartosc(*s.BazaMoja.Zestaw(4));
    test::KameraStolu k;
    k.szerokosc = 800;
    k.wysokosc = 600;
    k.f = 900;
    // 399.5 and 299.5 are (800 - 1) / 2 and (600 - 1) / 2, the middle of the pixel grid.
    k.cx = 399.5;
    k.cy = 299.5;
    // The expected scale, computed from the same camera that renders the target; later checks
    // allow a relative 0.2 % around it.
    skala = k.skalaWSrodku();
    // The target's 13, 9 and 2.5 match what ustawTarcze types in, so the fit can find it.
    ASSERT_TRUE(test::Sfotografuj(k, test::Szachownica(13, 9, 2.5, {5, 5}), 5)
                    .save(program.file("tarcza.png")));
    QImage puste(800, 600, QImage::Format_RGB32);
    puste.fill(Qt::white);
    // The white picture has no corners to find, which drives the refusal test.
    ASSERT_TRUE(puste.save(program.file("puste.png")));
  }
  // Records a non-fatal failure carrying the widget's name when no child has that object name.
  template <class W> W *element(QWidget &o, const char *nazwa) {
    auto *w = o.findChild<W *>(QString::fromLatin1(nazwa));
    EXPECT_NE(w, nullptr) << nazwa;
    return w;
  }
  // Must run before "Dopasuj"; the refusal text quotes these same 13 x 9 numbers.
  void ustawTarcze(QWidget &o) {
    element<QSpinBox>(o, "Kolumny")->setValue(13);
    element<QSpinBox>(o, "Wiersze")->setValue(9);
    element<QDoubleSpinBox>(o, "Podzialka")->setValue(2.5);
  }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
  double skala = 0;
};

} // namespace

TEST_F(OknoObiektywu, FitsShowsTheErrorStoresAndRemoves) {
  ui::KalibracjaObiektywuOkno okno(s, d, zestaw);
  okno.wybierzObrazy = [&] { return QStringList{program.file("tarcza.png")}; };
  okno.resize(1280, 800);
  okno.show();
  // Before anything is stored, the status label reports that the set has no lens calibration.
  EXPECT_TRUE(element<QLabel>(okno, "Zapisana")->text().contains("nie ma kalibracji obiektywu"));
  ustawTarcze(okno);
  // Storing is offered only after a successful fit.
  EXPECT_FALSE(element<QPushButton>(okno, "Zapisz")->isEnabled());
  QTest::mouseClick(element<QPushButton>(okno, "Obrazy"), Qt::LeftButton);
  QTest::mouseClick(element<QPushButton>(okno, "Dopasuj"), Qt::LeftButton);
  const QString wynik = element<QLabel>(okno, "Wynik")->text();
  // 117 is the 13 x 9 corners of the target, each found on the single picture.
  EXPECT_TRUE(wynik.contains("117 punktów")) << wynik.toStdString();
  EXPECT_TRUE(wynik.contains("Błąd reprojekcji: RMS 0.0")) << wynik.toStdString();
  const QString ekrany = test::env("IMAGOMET_EKRANY");
  if (!ekrany.isEmpty()) {
    // Lets layout and painting settle so the grab shows the results.
    QCoreApplication::processEvents();
    okno.grab().save(QDir(ekrany).filePath("kalibracja-obiektywu.png"));
  }

  ASSERT_TRUE(element<QPushButton>(okno, "Zapisz")->isEnabled());
  QTest::mouseClick(element<QPushButton>(okno, "Zapisz"), Qt::LeftButton);
  const auto zapisana = *s.BazaMoja.Obiektyw(4);
  ASSERT_TRUE(zapisana.has_value());
  EXPECT_EQ(zapisana->KolumnyTarczy, 13);
  EXPECT_EQ(zapisana->Podzialka, 2.5);
  // The program's scale is the fit's at the centre.
  EXPECT_NEAR(s.SkalaX, skala, skala * 2e-3);
  EXPECT_NEAR(s.BazaMoja.Zestaw(4)->K_Y.value_or(0), skala, skala * 2e-3);
  EXPECT_TRUE(element<QLabel>(okno, "Zapisana")->text().contains("ma kalibrację obiektywu"));
  // A stored calibration marks the window's logic as changed.
  EXPECT_TRUE(okno.logika().Zmieniono());

  // The answer is queued before the click because removal asks for confirmation first; exactly one
  // question is then collected.
  d.odpowiedz(platform::Odpowiedz::Tak);
  QTest::mouseClick(element<QPushButton>(okno, "Usun"), Qt::LeftButton);
  EXPECT_EQ(d.odbierz().size(), 1u);
  EXPECT_FALSE(s.BazaMoja.Obiektyw(4)->has_value());
  // With nothing stored, removal is no longer offered.
  EXPECT_FALSE(element<QPushButton>(okno, "Usun")->isEnabled());
}

TEST_F(OknoObiektywu, RefusalIsShownAndNothingCanBeStored) {
  ui::KalibracjaObiektywuOkno okno(s, d, zestaw);
  okno.wybierzObrazy = [&] { return QStringList{program.file("puste.png")}; };
  okno.show();
  ustawTarcze(okno);
  QTest::mouseClick(element<QPushButton>(okno, "Obrazy"), Qt::LeftButton);
  QTest::mouseClick(element<QPushButton>(okno, "Dopasuj"), Qt::LeftButton);
  EXPECT_EQ(element<QLabel>(okno, "Wynik")->text(),
            "Kalibracja odrzucona: Nie znaleziono tarczy 13 x 9 na obrazie.");
  EXPECT_FALSE(element<QPushButton>(okno, "Zapisz")->isEnabled());
  // A refused fit leaves nothing changed.
  EXPECT_FALSE(okno.logika().Zmieniono());
}

// The calibration window opens the lens calibration; a calibration stored there counts as a
// change of the set, so the main window reloads its sets.
TEST_F(OknoObiektywu, CalibrationWindowOpensIt) {
  ui::PoKalibracja okno(s, d, zestaw, nullptr);
  okno.show();
  // The zero timer fires only once the modal lens window runs its own event loop inside the click
  // below. It accepts that window without fitting, so nothing is reported as changed. The ASSERT
  // returns only from the lambda.
  QTimer::singleShot(0, [&] {
    auto *o = qobject_cast<ui::KalibracjaObiektywuOkno *>(QApplication::activeModalWidget());
    ASSERT_NE(o, nullptr);
    o->accept();
  });
  QTest::mouseClick(element<QPushButton>(okno, "Obiektyw"), Qt::LeftButton);
  EXPECT_FALSE(okno.obiektywZmieniony());
}
