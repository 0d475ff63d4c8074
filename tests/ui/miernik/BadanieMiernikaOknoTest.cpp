// The gauge study's windows driven offscreen: the main window's command reaches the study, the
// study window runs a study and shows its chart, figures, verdict, history and PDF, and the
// measurement window in study mode offers "&Przyjmij do badania" in place of the saves. With
// IMAGOMET_EKRANY set (scripts/screens) the finished study is photographed into that folder.
#include "ui/BadanieMiernikaOkno.h"
#include "DialogiSkryptowe.h"
#include "PlytkaTestowa.h"
#include "TestSupport.h"
#include "ZestawPlytki.h"
#include "app/Start.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "ui/Imagomet.h"
#include "ui/Pomiar.h"
#include "ui/pomiar/PomiarTestowy.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;

namespace {

// Each test runs the real start in a temporary program folder under a scoped configuration home.
// The one message the start shows is collected, so later checks see only their own texts.
class Miernik : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    EXPECT_EQ(d.odbierzTeksty(),
              QStringList{"Nie zainstalowano programu KOVA Rudu - SPC. Analityka SPC wyłączona !"});
    s.SkalaX = s.SkalaY = 0.05f;
    s.RekordUstawien.CzyZeroKlaw = false;
  }
  // The tests that call this open set 9 afterwards.
  void dodajZestaw() { test::DodajZestawPlytki(s.BazaMoja); }
  // `template` is needed because findChild is called on an object of template-parameter type.
  template <class W> static QPushButton *przycisk(W &o, const char *nazwa) {
    return o.template findChild<QPushButton *>(nazwa);
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
};

// 25 readings of a 10.000 reference spread about 0.0015 around 10.001.
std::vector<double> odczyty() {
  std::vector<double> v;
  for (int i = 0; i < 25; ++i)
    v.push_back(
        std::round((10.001 + 0.0015 * std::sin(i * 2.3) + 0.0007 * std::cos(i * 5.1)) * 1000) /
        1000);
  return v;
}

} // namespace

TEST_F(Miernik, MainWindowOpensTheStudyForTheSelectedSet) {
  ui::Imagomet o(s, d);
  int otwarcia = 0;
  ui::OknaPodrzedne okna;
  okna.BadanieMiernika = [&] { ++otwarcia; };
  o.ustawOkna(okna);
  o.PoStarcie();
  auto *akcja = o.findChild<QAction *>("BadanieMiernika");
  ASSERT_NE(akcja, nullptr);
  EXPECT_EQ(akcja->shortcut(), QKeySequence(Qt::Key_F7));
  EXPECT_TRUE(o.findChild<QFrame *>("SSPanel1_0")->actions().contains(akcja));
  // With no set loaded, the action does nothing.
  akcja->trigger(); // no set: nothing
  EXPECT_EQ(otwarcia, 0);
  dodajZestaw();
  o.LadujZestawy();
  akcja->trigger();
  EXPECT_EQ(otwarcia, 1);
  o.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
  // F7 also reaches the action while a line edit has the focus.
  QTest::keyClick(o.findChild<QLineEdit *>("Text1"), Qt::Key_F7);
  EXPECT_EQ(otwarcia, 2);
}

TEST_F(Miernik, StudyWindowRunsAStudyAndShowsChartFiguresVerdictHistoryAndPdf) {
  dodajZestaw();
  ui::BadanieMiernikaOkno okno(s, d, 9);
  okno.resize(1100, 720);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  auto *parametr = okno.findChild<QComboBox *>("Parametr");
  // The set has two parameters; the first is chosen, and its tolerance 0.1 is shown in the
  // parameter's format.
  EXPECT_EQ(parametr->count(), 2);
  EXPECT_EQ(parametr->currentText(), "1. Szerokość");
  EXPECT_EQ(okno.findChild<QLineEdit *>("Tolerancja")->text(), formula::formatNumber(0.1, "0.000"));
  EXPECT_FALSE(przycisk(okno, "Recznie")->isEnabled());

  // Starting without a reference value is refused with a message.
  QTest::mouseClick(przycisk(okno, "Rozpocznij"), Qt::LeftButton);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Podaj wartość wzorca."});
  okno.findChild<QLineEdit *>("Wzorzec")->setText(formula::numberText(10));
  okno.findChild<QLineEdit *>("Operator")->setText("Kowalski");
  QTest::mouseClick(przycisk(okno, "Rozpocznij"), Qt::LeftButton);
  EXPECT_TRUE(przycisk(okno, "Recznie")->isEnabled());
  // While a study runs, the manual measurement is offered and the parameter is locked.
  EXPECT_FALSE(parametr->isEnabled());

  // The measurement window stands in here as the values it would hand over.
  const auto v = odczyty();
  // One click adds all 25 readings at once.
  okno.pomiarReczny = [&](session::BadanieMiernika &b) {
    for (double x : v)
      ASSERT_TRUE(b.Dodaj(x).ok());
  };
  QTest::mouseClick(przycisk(okno, "Recznie"), Qt::LeftButton);
  // The expected figures come from the same calculation, with reference 10 and tolerance 0.1.
  const auto wynik = session::PoliczBadanie(v, 10, 0.1);
  EXPECT_EQ(okno.findChild<QLabel *>("Ocena")->text(), session::OcenaBadania(wynik).toUpper());
  auto *pozycje = okno.findChild<QTableWidget *>("Pozycje");
  QStringList wiersze;
  // The figures table holds two label and value pairs per row, columns 0-1 and 2-3, collected here
  // as "label=value".
  for (int r = 0; r < pozycje->rowCount(); ++r)
    for (int c : {0, 2})
      if (pozycje->item(r, c))
        wiersze << pozycje->item(r, c)->text() + "=" + pozycje->item(r, c + 1)->text();
  EXPECT_TRUE(wiersze.contains("Cg=" + formula::formatNumber(*wynik.Cg, "0.00")));
  EXPECT_TRUE(wiersze.contains("Liczba pomiarów=25 / 25"));
  EXPECT_EQ(okno.pokazywany().wartosci, v);
  auto *historia = okno.findChild<QTableWidget *>("Historia");
  // The finished study appears as one history row, with the operator in column 3 and the verdict
  // in column 7.
  ASSERT_EQ(historia->rowCount(), 1);
  EXPECT_EQ(historia->item(0, 7)->text(), session::OcenaBadania(wynik));
  EXPECT_EQ(historia->item(0, 3)->text(), "Kowalski");
  // With 25 of 25 readings taken, manual measurement is disabled.
  EXPECT_FALSE(przycisk(okno, "Recznie")->isEnabled());
  EXPECT_FALSE(przycisk(okno, "Zapisz")->isVisible());
  test::zdjecie(okno, "badanie-miernika.png");

  // The chooser returns a name without an extension; the PDF appears as wynik.pdf.
  okno.wybierzPlikPdf = [&] { return program.file("wynik"); };
  QTest::mouseClick(przycisk(okno, "Pdf"), Qt::LeftButton);
  EXPECT_TRUE(test::CzytajPlik(program.file("wynik.pdf")).startsWith("%PDF"));

  // A past study chosen from the list is what the chart and figures show.
  QTest::mouseClick(przycisk(okno, "Rozpocznij"), Qt::LeftButton);
  EXPECT_TRUE(okno.pokazywany().wartosci.empty());
  historia->cellClicked(0, 0);
  EXPECT_EQ(okno.pokazywany().wartosci.size(), 25u);
  // Without a camera the automatic run ends at its first frame and says why.
  QTest::mouseClick(przycisk(okno, "Automatycznie"), Qt::LeftButton);
  EXPECT_EQ(d.odbierzTeksty(),
            QStringList{"Problemy z komunikacją - przerwano pomiar automatyczny !"});
  // After the failure the button's text returns to its starting label.
  EXPECT_EQ(przycisk(okno, "Automatycznie")->text(), "Zmierz &automatycznie");
  QTest::mouseClick(przycisk(okno, "Zamknij"), Qt::LeftButton);
  EXPECT_FALSE(okno.isVisible());
}

// T is shown as the parameter shows its values, without the noise of single-precision limits.
TEST_F(Miernik, StudyWindowShowsTWithTheParametersDecimals) {
  sets::WierszZestawu z;
  z.ID = 4;
  z.Nazwa = "Tuleja";
  z.LiczbaP = 1;
  z.LiczbaO = 1;
  ASSERT_TRUE(s.BazaMoja.DodajZestaw(z).ok());
  const struct {
    float og, od;
    const char *format;
    double t;
  } przypadki[] = {{10.1f, 9.9f, "0.000", 0.2}, {25.3f, 24.7f, "0.0", 0.6}, {10.1f, 9.9f, "", 0.2}};
  int lp = 0;
  for (const auto &c : przypadki) {
    sets::WierszParametru p;
    p.IDP = 4;
    p.Lp = ++lp;
    p.Nazwa = QStringLiteral("P%1").arg(lp);
    p.Formula = "Abs(X1 - X2)";
    p.Format = QString::fromLatin1(c.format);
    p.NrObraz = 1;
    p.OG = c.og;
    p.OD = c.od;
    ASSERT_TRUE(s.BazaMoja.DodajParametr(p).ok());
  }
  ui::BadanieMiernikaOkno okno(s, d, 4);
  auto *parametr = okno.findChild<QComboBox *>("Parametr");
  auto *tolerancja = okno.findChild<QLineEdit *>("Tolerancja");
  for (int i = 0; i < 3; ++i) {
    const auto &c = przypadki[i];
    parametr->setCurrentIndex(i);
    EXPECT_EQ(tolerancja->text(), formula::formatNumber(c.t, QString::fromLatin1(c.format))) << i;
  }
  // The loop leaves the third parameter chosen, and its empty format gives the plain number.
  EXPECT_EQ(tolerancja->text(), formula::numberText(0.2)); // no pattern: the plain number
}

TEST_F(Miernik, MeasurementWindowInStudyModeTakesTheValueInsteadOfSaving) {
  dodajZestaw();
  const QString plik = program.file("plytka.bmp");
  ASSERT_TRUE(platform::ZapiszBMP(test::Plytka({480, 340}), plik).ok());
  // The study on set 9 takes parameter 1, reference 10 and T 0.1. Rozpocznij and then
  // PrzygotujPomiar must both succeed before the window can use it.
  session::BadanieMiernika b(s, 9);
  session::ZalozeniaBadania z;
  z.parametr = 1;
  z.wzorzec = 10;
  z.T = 0.1;
  ASSERT_TRUE(b.Rozpocznij(z).ok());
  ASSERT_TRUE(b.PrzygotujPomiar().ok());

  ui::Pomiar okno(s, d, b.zestaw());
  okno.UstawBadanie(&b);
  okno.wybierzPlik = [&] { return plik; };
  okno.resize(1280, 860);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_EQ(okno.windowTitle(), "Sesja pomiarowa - BADANIE MIERNIKA");
  QTest::mouseClick(przycisk(okno, "Command2"), Qt::LeftButton);
  auto *przyjmij = przycisk(okno, "Przyjmij");
  ASSERT_NE(przyjmij, nullptr);
  // Nothing can be accepted before the points are set.
  EXPECT_FALSE(przyjmij->isVisible());
  // The four points are set through the session directly, not by clicks.
  okno.sesja().UstawPunkt(1, {100, 140});
  okno.sesja().UstawPunkt(2, {300, 140});
  okno.sesja().UstawPunkt(3, {200, 80});
  okno.sesja().UstawPunkt(4, {200, 200});
  EXPECT_TRUE(przyjmij->isVisible());
  // In study mode both saves stay hidden while "Przyjmij" is shown.
  EXPECT_FALSE(przycisk(okno, "SSCommand5")->isVisible());
  EXPECT_FALSE(przycisk(okno, "SSCommand6")->isVisible());
  QTest::mouseClick(przyjmij, Qt::LeftButton);
  // Accepting hands exactly one value of 10.0 to the study.
  ASSERT_EQ(b.wartosci().size(), 1u);
  EXPECT_NEAR(b.wartosci()[0], 10.0, 1e-9);
  EXPECT_FALSE(przyjmij->isVisible());
  // The file source runs again for the next repetition.
  QTest::qWait(50);
  EXPECT_TRUE(okno.sesja().jestObraz());
  // The new repetition has a picture but no points yet.
  EXPECT_FALSE(okno.sesja().punkt(1).jest());
}
