// The full main window driven with QTest: frame sizes and paging, the parameter panel, table
// mode with its copy command, and in SPC mode on the demo KOVA database the charts, "Ocena",
// a session through its hook and deleting the last measurement.
#include "ProgramZKova.h"
#include "app/OknoGlowne.h"
#include "kova/DemoKova.h"
#include "ui/Imagomet.h"
#include "ui/OcenaPom.h"
#include "ui/RamkaWykresuOkno.h"
#include "ui/Twipy.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace imagomet;
using kova::DemoKova;

namespace {

ui::RamkaWykresuOkno *ramka(ui::Imagomet &o, int i) {
  return o.findChild<ui::RamkaWykresuOkno *>(QStringLiteral("SSFrame1_%1").arg(i));
}
QScrollBar *pion(ui::Imagomet &o) {
  return o.findChild<QScrollBar *>("Pion");
}
QPushButton *przycisk(ui::Imagomet &o, const char *nazwa) {
  return o.findChild<QPushButton *>(nazwa);
}

// Table mode: a program folder without the KOVA program.
class TrybTabel : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(app::UruchomStart(p.s, p.d, p.program.path()), app::WynikStartu::Dalej);
    p.d.odbierz();
  }
  // A results file of three lines for a parameter of a set.
  void wyniki(int idZestawu, int idParametru) {
    QFile f(app::PlikWynikow(p.program.path(), idZestawu, idParametru));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("2026-03-02;06:10;10,020;9,990\r\n2026-03-02;14:10;10,120;10,000\r\n"
            "2026-03-03;06:10;9,880;10,010\r\n");
  }
  void otworz(ui::Imagomet &o) {
    o.resize(1280, 900);
    o.PoStarcie();
    o.show();
  }
  test::ProgramZKova p;
};

} // namespace

TEST_F(TrybTabel, FrameSizesAndPagingForFourAndFiveParameters) {
  p.dodajZestaw(1, "Cztery");
  p.dodajZestaw(2, "Pięć");
  for (int i = 1; i <= 4; ++i) {
    p.dodajParametr(1, 10 + i, i, QStringLiteral("A%1").arg(i), 0, 0);
    wyniki(1, 10 + i);
  }
  for (int i = 1; i <= 5; ++i) {
    p.dodajParametr(2, 20 + i, i, QStringLiteral("B%1").arg(i), 0, 0);
    wyniki(2, 20 + i);
  }
  ui::Imagomet o(p.s, p.d);
  otworz(o);
  const int status = o.findChild<QStatusBar *>("StatusBar1")->height() * 15;
  const auto u = app::RozmiescOkno(o.width() * 15, o.height() * 15, status);
  EXPECT_EQ(pion(o)->height(), ui::Piksele(u.pion.height()));

  // Four displayed: a quarter of (Pion + 510) each, scroll maximum 1.
  auto w = app::SetWymiary(4, u.pion.height(), o.width() * 15);
  EXPECT_EQ(pion(o)->maximum(), 1);
  const auto prostokaty = app::ProstokatyRamek(w);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(ramka(o, i)->isVisible()) << i;
    EXPECT_EQ(ramka(o, i)->height(), ui::Piksele(w.wysokosc));
    EXPECT_EQ(ramka(o, i)->y(), ui::Piksele(prostokaty[i].y()));
  }
  EXPECT_EQ(ramka(o, 3)->obraz().podpis, "4. A4/14");

  // Five displayed: Pion / 4 each, maximum 2; the arrow keys and Command7/8 page.
  QTest::keyClick(&o, Qt::Key_PageDown);
  w = app::SetWymiary(5, u.pion.height(), o.width() * 15);
  EXPECT_EQ(pion(o)->maximum(), 2);
  EXPECT_EQ(ramka(o, 0)->height(), ui::Piksele(w.wysokosc));
  EXPECT_EQ(ramka(o, 0)->obraz().podpis, "1. B1/21");
  QTest::keyClick(&o, Qt::Key_Down);
  EXPECT_EQ(pion(o)->value(), 2);
  EXPECT_EQ(ramka(o, 0)->obraz().podpis, "2. B2/22");
  EXPECT_EQ(ramka(o, 3)->obraz().podpis, "5. B5/25");
  QTest::keyClick(&o, Qt::Key_Down); // at the maximum already
  EXPECT_EQ(pion(o)->value(), 2);
  QTest::mouseClick(przycisk(o, "Command7"), Qt::LeftButton);
  EXPECT_EQ(ramka(o, 0)->obraz().podpis, "1. B1/21");
  QTest::mouseClick(przycisk(o, "Command8"), Qt::LeftButton);
  EXPECT_EQ(pion(o)->value(), 2);
  QTest::keyClick(&o, Qt::Key_Up);
  EXPECT_EQ(pion(o)->value(), 1);
}

TEST_F(TrybTabel, EscapeWithTheParameterPanelOpenOnlyClosesThePanel) {
  p.dodajZestaw(1, "Wałek");
  for (int i = 1; i <= 5; ++i)
    p.dodajParametr(1, 10 + i, i, QStringLiteral("A%1").arg(i), 0, 0);
  ui::Imagomet o(p.s, p.d);
  otworz(o);
  auto *panel = o.findChild<QWidget *>("SSPanel4");
  auto *grid1 = o.findChild<QTableWidget *>("Grid1");
  QTest::mouseClick(przycisk(o, "SSCommand4"), Qt::LeftButton);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(grid1->rowCount(), 5);
  EXPECT_EQ(grid1->item(4, 1)->text(), "A5");
  EXPECT_EQ(grid1->item(4, 2)->text(), "X1;X2");
  EXPECT_EQ(grid1->item(4, 3)->text(), "NIE");
  EXPECT_EQ(o.wybranyParametr(), 0);
  QTest::mouseClick(
      grid1->viewport(), Qt::LeftButton, {},
      QPoint(grid1->columnViewportPosition(1) + 5, grid1->rowViewportPosition(3) + 5));
  EXPECT_EQ(o.wybranyParametr(), 3);
  EXPECT_FALSE(przycisk(o, "Command4")->isEnabled());
  EXPECT_FALSE(pion(o)->isEnabled());
  QTest::keyClick(&o, Qt::Key_Down); // no paging while the panel is shown
  EXPECT_EQ(pion(o)->value(), 1);
  QTest::keyClick(&o, Qt::Key_Escape); // no exit question: the strict stand-in would fail
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(przycisk(o, "Command4")->isEnabled());
  QTest::keyClick(&o, Qt::Key_Down);
  EXPECT_EQ(pion(o)->value(), 2);
}

TEST_F(TrybTabel, CopyPutsTheSelectedRowsOnTheClipboard) {
  p.dodajZestaw(1, "Wałek");
  p.dodajParametr(1, 11, 1, "Bez pliku", 0, 0);
  p.dodajParametr(1, 12, 2, "Średnica czopa", 0, 0, false, "X1-X2", 10.1, 9.9);
  p.dodajZestaw(2, "Bez wyników");
  p.dodajParametr(2, 21, 1, "Nic", 0, 0);
  wyniki(1, 12);
  ui::Imagomet o(p.s, p.d);
  otworz(o);
  // The parameter without a file keeps its frame hidden; the second one is in frame 1.
  EXPECT_FALSE(ramka(o, 0)->isVisible());
  ASSERT_TRUE(ramka(o, 1)->isVisible());
  QTableWidget *g = ramka(o, 1)->grid2();
  EXPECT_EQ(g->horizontalHeaderItem(3)->text(), "Pomiar 1");
  EXPECT_EQ(g->item(1, 3)->background().color(), QColor(255, 0, 0)); // 10,120 > OG
  EXPECT_EQ(g->item(1, 4)->background().style(), Qt::NoBrush);

  const auto srodek = [&](int r) {
    return QPoint(g->columnViewportPosition(2) + 5, g->rowViewportPosition(r) + 5);
  };
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, srodek(2));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, srodek(1));
  EXPECT_EQ(o.ostatniaRamka(), 1);
  QTest::keyClick(&o, Qt::Key_K);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Zestaw: Wałek\r\nParametr: Średnica czopa/12\r\n\r\n"
            "Data\tCzas\tPomiar 1\tPomiar 2\t\r\n"
            "2026-03-02\t14:10\t10,120\t10,000\t\r\n"
            "2026-03-03\t06:10\t9,880\t10,010\t\r\n");
  const auto m = p.d.odbierz();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].tekst, "Skopiowano do SCHOWKA.");
  EXPECT_EQ(m[0].przyciski, 64);
  EXPECT_EQ(m[0].tytul, "Info");

  // Another set without any results table: no frame was clicked, so copy does nothing.
  QTest::keyClick(&o, Qt::Key_2);
  EXPECT_EQ(o.ostatniaRamka(), -1);
  QTest::keyClick(&o, Qt::Key_K);
  EXPECT_TRUE(p.d.zapis().empty());
}

TEST(TrybSPC, ChartsOcenaSessionAndDeleteLast) {
  test::ProgramZKova p;
  ASSERT_EQ(p.uruchom(), "");
  p.dodajZestaw(1, "Wałek");
  p.dodajParametr(1, 10, 1, "Czop", DemoKova::idProgramu, DemoKova::idParametruXR);
  p.dodajParametr(1, 11, 2, "Niepołączony", 0, 0);
  p.dodajParametr(1, 12, 3, "Długość", DemoKova::idProgramu, DemoKova::idParametruXMr);
  ui::Imagomet o(p.s, p.d);
  std::vector<app::RodzajSesji> sesje;
  ui::OknaPodrzedne okna;
  okna.OtworzSesje = [&](app::RodzajSesji r) {
    sesje.push_back(r);
    if (r == app::RodzajSesji::Pomiar)
      p.s.ZapisanoProbke = true;
  };
  o.ustawOkna(okna);
  o.resize(1280, 900);
  o.PoStarcie();
  o.show();

  // Two charted parameters; the unlinked one is skipped.
  ASSERT_TRUE(ramka(o, 1)->isVisible());
  EXPECT_FALSE(ramka(o, 2)->isVisible());
  EXPECT_EQ(ramka(o, 0)->obraz().podpis, "1. Czop/10");
  EXPECT_EQ(ramka(o, 1)->obraz().podpis, "3. Długość/12");
  EXPECT_EQ(int(ramka(o, 1)->obraz().wiersze.size()), DemoKova::liczbaProbek);
  EXPECT_FALSE(przycisk(o, "Command13")->isVisible());
  // Status bar: the station mark and the mode (no one logged in yet).
  EXPECT_EQ(o.findChild<QLabel *>("Panel1")->text(), "MP1");
  EXPECT_EQ(o.findChild<QLabel *>("Panel3")->text(), "Analityka SPC");

  // "Ocena" shows its report window; any key closes it.
  QString raport;
  QTimer::singleShot(0, [&] {
    auto *okno = qobject_cast<ui::OcenaPom *>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), "Ocena stabilności parametrów");
    raport = okno->raport();
    QTest::keyClick(okno->focusWidget() ? okno->focusWidget() : okno, Qt::Key_A);
  });
  QTest::mouseClick(przycisk(o, "Command14"), Qt::LeftButton);
  EXPECT_FALSE(raport.isEmpty());

  // Delete does nothing until a session stored a sample.
  const auto przed = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size();
  QTest::keyClick(&o, Qt::Key_Delete);
  EXPECT_EQ(p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size(), przed);
  QTest::keyClick(&o, Qt::Key_F2);
  QTest::keyClick(&o, Qt::Key_F9);
  EXPECT_EQ(sesje, (std::vector{app::RodzajSesji::Pomiar, app::RodzajSesji::Kalibracja}));
  EXPECT_EQ(p.s.IDZestawu, -1);
  ASSERT_TRUE(przycisk(o, "Command10")->isEnabled());
  QTest::keyClick(&o, Qt::Key_Delete);
  EXPECT_EQ(p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size(), przed - 1);
  EXPECT_EQ(p.s.BazaSPC.Probki(DemoKova::idParametruXMr).wartosc.size(), przed - 1);
  EXPECT_FALSE(przycisk(o, "Command10")->isEnabled());
  EXPECT_EQ(int(ramka(o, 1)->obraz().wiersze.size()), DemoKova::liczbaProbek - 1);
}
