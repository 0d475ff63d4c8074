// The settings window wired to its logic and to the device interfaces.
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "app/Start.h"
#include "platform/Tlumaczenia.h"
#include "ui/Ustawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

// A scanner layer that found no device.
class SkanerBezUrzadzen final : public platform::Skaner {
public:
  std::vector<platform::ZrodloSkanera> zrodla() const override { return {}; }
  bool listaGotowa() const override { return true; }
  void odswiezListe() override {}
  bool szuka() const override { return false; }
  void przerwijSzukanie() override {}
  QString wybraneZrodlo() const override { return {}; }
  void wybierzZrodlo(const QString &) override {}
  int TWAIN_AcquireToFilename(const QString &, platform::Postep *) override { return 1; }
};

class UstawieniaOkno : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    d.odbierz(); // the "no KOVA program" warning
    s.RekordUstawien.CzcionkaP = QFontDatabase::families().value(0);
    s.RekordUstawien.RozmiarP = 10;
    s.RekordUstawien.LiczbaGlowic = 0;
    kamera.zrodla = {{"Kamera A", "usb-1"}, {"Kamera B", "usb-2"}};
    kamera.uszkodzonyNumer = 1;
    kamera.oferowaneFormaty = {{640, 480, "YUY2"}};
  }
  template <class W> W *w(QWidget &o, const char *nazwa) {
    auto *x = o.findChild<W *>(nazwa);
    EXPECT_TRUE(x) << nazwa;
    return x;
  }
  ui::WyboryUstawien wybory() {
    ui::WyboryUstawien v;
    v.plikDoZapisu = [this](const QString &t, const QString &k, const QString &n) {
      pytania << t + "|" + k + "|" + n;
      return odpowiedzPliku;
    };
    v.plikDoOtwarcia = [this](const QString &t, const QString &, const QString &) {
      pytania << t;
      return odpowiedzPliku;
    };
    v.kolor = [](const QColor &) { return QColor(0, 0, 255); };
    return v;
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  test::KameraSkryptowa kamera;
  QStringList pytania;
  QString odpowiedzPliku;
};

} // namespace

TEST_F(UstawieniaOkno, FaultMovesToItsTabAndControlThenSaveWritesTheRow) {
  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, &kamera, nullptr, wybory());
  o.show();
  QApplication::setActiveWindow(&o);
  EXPECT_FALSE(w<QCheckBox>(o, "SSCheck4")->isEnabled()); // table mode without KOVA
  EXPECT_TRUE(w<QCheckBox>(o, "SSCheck3")->isChecked());
  EXPECT_FALSE(w<QPushButton>(o, "SSCommand3")->isVisible()); // no scanner layer
  auto *text9 = w<QLineEdit>(o, "Text9");
  auto *text3 = w<QLineEdit>(o, "Text3");
  text9->setText("3");
  text3->setText("4");
  w<QPushButton>(o, "SSCommand1")->click();
  ASSERT_EQ(d.odbierzTeksty().size(), 1);
  EXPECT_TRUE(o.isVisible());
  EXPECT_EQ(o.zakladki()->currentIndex(), 1);
  EXPECT_TRUE(text3->hasFocus());
  text3->setText("3");
  w<QLineEdit>(o, "Text13")->setText("ST-77");
  w<QPushButton>(o, "SSCommand1")->click();
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_FALSE(l.Zakoncz());
  EXPECT_EQ((*s.BazaMoja.Ustawienia())->OznaczenieS, "ST-77");
  EXPECT_EQ((*s.BazaMoja.Ustawienia())->NrComE, 3);
}

TEST_F(UstawieniaOkno, AFreshStationSavesWithoutTouchingAField) {
  // The row as a first start made it: the font is the alias "Sans", which the list does not hold.
  s.RekordUstawien = **s.BazaMoja.Ustawienia();
  ASSERT_EQ(s.RekordUstawien.CzcionkaP, "Sans");
  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, &kamera, nullptr, wybory());
  o.show();
  EXPECT_FALSE(w<QComboBox>(o, "Combo4")->currentText().isEmpty());
  w<QPushButton>(o, "SSCommand1")->click();
  EXPECT_EQ(o.result(), QDialog::Accepted) << d.odbierzTeksty().join("|").toStdString();
  EXPECT_FALSE(l.Zakoncz());
  EXPECT_EQ((*s.BazaMoja.Ustawienia())->RozmiarP, 8);
}

TEST_F(UstawieniaOkno, EnableRulesFontSizeColourAndFolders) {
  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, &kamera, nullptr, wybory());
  o.show();
  auto *text9 = w<QLineEdit>(o, "Text9");
  text9->setText("COM");
  EXPECT_FALSE(w<QLineEdit>(o, "Text10")->isEnabled());
  text9->setText("2");
  EXPECT_TRUE(w<QLineEdit>(o, "Text12")->isEnabled());
  w<QCheckBox>(o, "SSCheck10")->setChecked(false);
  EXPECT_FALSE(w<QLineEdit>(o, "Text5")->isEnabled());

  auto *rozmiar = w<QLineEdit>(o, "Text1");
  rozmiar->setText("9");
  for (int i = 0; i < 3; ++i)
    w<QPushButton>(o, "Image8")->click();
  EXPECT_EQ(rozmiar->text(), "8");
  w<QPushButton>(o, "Image7")->click();
  EXPECT_EQ(rozmiar->text(), "9");

  QTest::mouseDClick(w<QLabel>(o, "Image6"), Qt::LeftButton);
  EXPECT_EQ(l.f.KolorP, 0xff0000); // blue in the system's colour number

  // A folder button takes the chosen path's folder when it exists; cancelling changes nothing.
  odpowiedzPliku = program.path() + "/Obrazy foto IN";
  w<QPushButton>(o, "Image4")->click();
  EXPECT_EQ(w<QLineEdit>(o, "Text7")->text(), program.path() + "/");
  // An empty photo folder starts the chooser at home, never in the program folder.
  EXPECT_EQ(pytania.value(0), "Wskaż katalog|" + QDir::homePath() + "|Obrazy foto IN");
  const QString archiwum = w<QLineEdit>(o, "Text2")->text();
  odpowiedzPliku.clear();
  w<QPushButton>(o, "Image9")->click();
  odpowiedzPliku = "/nie/ma/takiego/plik";
  w<QPushButton>(o, "Image9")->click();
  EXPECT_EQ(w<QLineEdit>(o, "Text2")->text(), archiwum);
}

TEST_F(UstawieniaOkno, EdgeControlsDriveThePreview) {
  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, &kamera, nullptr, wybory());
  o.show();
  auto *krawedzie = w<QCheckBox>(o, "SSCheck6");
  auto *metoda = w<QComboBox>(o, "Combo2");
  auto *filtr = w<QCheckBox>(o, "SSCheck8");
  auto *znak = w<QComboBox>(o, "Combo1");
  auto *prog = w<QSlider>(o, "Slider1");
  auto *przyklad = w<QLabel>(o, "Picture3")->parentWidget();
  EXPECT_TRUE(static_cast<QGroupBox *>(przyklad)->title().startsWith("Przykad 3"));
  if (krawedzie->isChecked())
    krawedzie->click();
  EXPECT_FALSE(metoda->isEnabled());
  EXPECT_FALSE(l.UstawieniaPodgladu().SzukanieKrawedzi);
  auto *subpiksel = w<QCheckBox>(o, "SSCheck16"); // sub-pixel edges follow the edge search
  EXPECT_FALSE(subpiksel->isEnabled());
  krawedzie->click();
  EXPECT_TRUE(metoda->isEnabled());
  EXPECT_TRUE(subpiksel->isEnabled());
  EXPECT_TRUE(subpiksel->isChecked()); // on in a new station
  subpiksel->click();
  if (!filtr->isChecked())
    filtr->click();
  EXPECT_TRUE(znak->isEnabled());
  // "B&W" shows the threshold and unticks the filter.
  metoda->setCurrentIndex(2);
  emit metoda->activated(2);
  EXPECT_FALSE(prog->isHidden());
  EXPECT_FALSE(filtr->isChecked());
  EXPECT_FALSE(znak->isEnabled());
  prog->setValue(90);
  EXPECT_EQ(w<QLabel>(o, "Label20")->text(), "Próg B&W: 90");
  EXPECT_EQ(l.UstawieniaPodgladu().ProgBW, 90);
  EXPECT_FALSE(w<QLabel>(o, "Picture4")->pixmap().isNull());
  emit metoda->activated(1);
  EXPECT_TRUE(prog->isHidden());
  EXPECT_FALSE(l.f.SSCheck16); // the unticked sub-pixel box reached the form

  // A double click on the sample takes another picture, and the preview follows its size.
  QImage obraz(120, 80, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  odpowiedzPliku = program.file("detal.bmp");
  ASSERT_TRUE(obraz.save(odpowiedzPliku, "BMP"));
  QTest::mouseDClick(w<QLabel>(o, "Picture1"), Qt::LeftButton);
  EXPECT_EQ(pytania.last(), "Wskaż obraz/zdjęcie detalu");
  EXPECT_TRUE(static_cast<QGroupBox *>(przyklad)->title().startsWith("Przykad 120 x 80"));
}

TEST_F(UstawieniaOkno, CameraDriversDialogsAndLiveTab) {
  {
    app::LogikaUstawien l(s, d);
    ui::Ustawienia o(l, d, &kamera, nullptr, wybory());
    o.show();
    auto *lista = w<QComboBox>(o, "Combo3");
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->itemText(0), "Kamera A usb-1");
    EXPECT_TRUE(o.zakladki()->isTabEnabled(3));
    EXPECT_TRUE(w<QPushButton>(o, "SSCommand17")->isEnabled());  // it offers formats
    EXPECT_FALSE(w<QPushButton>(o, "SSCommand19")->isEnabled()); // and no settings
    emit kamera.status(2, "Zapisano klatkę");
    EXPECT_EQ(w<QLabel>(o, "Label14")->text(), "Status Code: 2");
    EXPECT_EQ(w<QLabel>(o, "Label15")->text(), "Zapisano klatkę");
    emit kamera.blad(5, "Odłączono");
    EXPECT_EQ(w<QLabel>(o, "Label15")->text(), "Error: 5 Odłączono");
    // A source that fails disables the live tab and its buttons.
    lista->setCurrentIndex(1);
    emit lista->activated(1);
    EXPECT_FALSE(o.zakladki()->isTabEnabled(3));
    EXPECT_FALSE(w<QPushButton>(o, "SSCommand17")->isEnabled());
    EXPECT_EQ(l.f.Combo3, 1);
  }
  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, nullptr, nullptr, wybory());
  EXPECT_EQ(w<QComboBox>(o, "Combo3")->itemText(0), "<brak>");
  EXPECT_FALSE(o.zakladki()->isTabEnabled(3));
  EXPECT_FALSE(w<QPushButton>(o, "SSCommand17")->isEnabled());
}

TEST_F(UstawieniaOkno, ScannerSourceWithoutDevicesSaysSo) {
  SkanerBezUrzadzen skaner;
  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, &kamera, &skaner, wybory());
  o.show();
  o.zakladki()->setCurrentIndex(1);
  auto *przycisk = w<QPushButton>(o, "SSCommand3");
  ASSERT_TRUE(przycisk->isVisible());
  przycisk->click();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Brak dostępnych źródeł obrazu. Podłącz źróło lub "
                                           "zainstaluj odpowiednie sterowniki !"});
}

// The entry point writes the row after "&Zapisz" and reports a changed SPC link as a restart.
// The language is kept in the station folder, where the start reads it; Cancel keeps the old one
// and "z systemu" leaves the choice to the system again.
TEST_F(UstawieniaOkno, LanguageIsKeptInTheStationFolder) {
  const auto wybierz = [&](const QString &jezyk, const char *przycisk) {
    app::LogikaUstawien l(s, d);
    ui::Ustawienia o(l, d, &kamera, nullptr, wybory());
    o.show();
    auto *combo = w<QComboBox>(o, "ComboJezyk");
    const QString byl = combo->currentData().toString();
    combo->setCurrentIndex(combo->findData(jezyk));
    w<QPushButton>(o, przycisk)->click();
    l.Zakoncz();
    return byl;
  };
  EXPECT_EQ(wybierz("en", "SSCommand1"), QString()); // a fresh station follows the system
  EXPECT_EQ(app::JezykStacji(program.path()), "en");
  EXPECT_EQ(platform::JezykProgramu(app::JezykStacji(program.path()), "pl_PL.UTF-8"), "en");
  EXPECT_EQ(wybierz("pl", "SSCommand2"), "en");
  EXPECT_EQ(app::JezykStacji(program.path()), "en");
  EXPECT_EQ(wybierz("", "SSCommand1"), "en");
  EXPECT_EQ(app::JezykStacji(program.path()), QString());
  EXPECT_TRUE(d.odbierzTeksty().isEmpty());
}

TEST_F(UstawieniaOkno, OtworzUstawieniaSavesAndAsksForARestart) {
  auto zapiszWOknie = [this](bool spc) {
    QTimer::singleShot(0, [=] {
      auto *o = qobject_cast<ui::Ustawienia *>(QApplication::activeModalWidget());
      ASSERT_TRUE(o);
      auto *pole = o->findChild<QCheckBox *>("SSCheck4");
      pole->setChecked(spc);
      o->findChild<QLineEdit *>("Text13")->setText("ST-9");
      o->findChild<QPushButton *>("SSCommand1")->click();
    });
  };
  s.TypBazy = 1; // the KOVA program is installed, the link is off (table mode)
  s.RekordUstawien.CzyPytanieDyna = false;
  zapiszWOknie(false);
  EXPECT_FALSE(ui::OtworzUstawienia(s, d, &kamera, nullptr, nullptr));
  EXPECT_EQ((*s.BazaMoja.Ustawienia())->OznaczenieS, "ST-9");
  zapiszWOknie(true);
  EXPECT_TRUE(ui::OtworzUstawienia(s, d, &kamera, nullptr, nullptr));
  EXPECT_EQ(d.odbierzTeksty().size(), 1); // the restart message
  EXPECT_TRUE((*s.BazaMoja.Ustawienia())->CzyPytanieDyna);
}

// The restart after a changed SPC link: this test program is started again by RestartProgramu
// with its own arguments, and the new run must see the same environment. The first child
// writes the marker and restarts itself; the restarted one appends to it.
TEST(Restart, Dziecko) {
  const QString znacznik = qEnvironmentVariable("IMAGOMET_ZNACZNIK_RESTARTU");
  if (znacznik.isEmpty())
    GTEST_SKIP() << "run by ProgramStartsAgainWithItsArgumentsAndEnvironment";
  QFile f(znacznik);
  const bool pierwszy = !f.exists();
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write((pierwszy ? "" : "|") + qgetenv("IMAGOMET_ZNACZNIK_ENV") + " " +
          QCoreApplication::arguments().mid(1).join(',').toUtf8());
  f.close();
  if (pierwszy) {
    ASSERT_TRUE(ui::RestartProgramu());
  }
}

TEST(Restart, ProgramStartsAgainWithItsArgumentsAndEnvironment) {
  if (!qEnvironmentVariableIsEmpty("IMAGOMET_ZNACZNIK_RESTARTU"))
    GTEST_SKIP();
  test::TempFolder t;
  const QString znacznik = t.file("znacznik");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("IMAGOMET_ZNACZNIK_RESTARTU", znacznik);
  env.insert("IMAGOMET_ZNACZNIK_ENV", "stacja-7");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // The filter goes by the environment too, so that the restarted run runs only the child.
  env.insert("GTEST_FILTER", "Restart.Dziecko");
  QProcess p;
  p.setProcessEnvironment(env);
  // The restarted run inherits the output channels; pipes would close under it.
  p.setStandardOutputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(QCoreApplication::applicationFilePath(), {"argument-stacji"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  // The restarted run is detached: wait for its line.
  QByteArray tresc;
  QDeadlineTimer termin(30000);
  while (!termin.hasExpired()) {
    QFile f(znacznik);
    if (f.open(QIODevice::ReadOnly))
      tresc = f.readAll();
    if (tresc.contains('|'))
      break;
    QThread::msleep(50);
  }
  EXPECT_EQ(tresc, "stacja-7 argument-stacji|stacja-7 argument-stacji");
}
