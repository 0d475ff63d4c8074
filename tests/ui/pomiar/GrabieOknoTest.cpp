// The rake in the window Pomiar, offscreen: the toggle "Grabie", three drags round a drawn disc
// fill a many-point circle's rows and give its diameter, a drag along a slot's side gives a
// distance's line, and with the toggle off a press and release is a click again. With
// IMAGOMET_EKRANY set, the window is photographed with a drag under way (docs/grabie.png).
#include "DialogiSkryptowe.h"
#include "PomiarTestowy.h"
#include "TestSupport.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "ui/Pomiar.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;

namespace {

QPoint naKole(double r, double stopnie) {
  return QPointF(260 + r * std::cos(stopnie * M_PI / 180), 240 + r * std::sin(stopnie * M_PI / 180))
      .toPoint();
}

void przeciagnij(QWidget *w, QPoint a, QPoint b, const char *zdjecie = nullptr,
                 QWidget *okno = nullptr) {
  QTest::mousePress(w, Qt::LeftButton, {}, a);
  QTest::mouseMove(w, (a + b) / 2);
  QTest::mouseMove(w, b);
  if (zdjecie)
    test::zdjecie(*okno, zdjecie);
  QTest::mouseRelease(w, Qt::LeftButton, {}, b);
}

} // namespace

TEST(GrabieOkno, DragsFillTheFitsRowsAndAClickStaysAClick) {
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  s.KatalogProgramu = program.path();
  s.SkalaX = s.SkalaY = 0.02f;
  s.RekordUstawien.CzyEditKraw = true;
  s.RekordUstawien.KolorP = 0x0000C0;
  s.RekordUstawien.RozmiarP = 10;
  sets::WybranyZestaw z;
  auto &r = z.RekordZestawu.emplace();
  r.ID = 4;
  r.LiczbaO = 1;
  r.LiczbaP = 1;
  r.Celownik = 24;
  z.ParametryZestawu = {
      test::ParametrObrazu1(1, "Średnica tarczy", "ŚREDNICAN(1-6;/;7-12;/;13-18)"),
      test::ParametrObrazu1(2, "Odsadzenie rowka", "ODLEGŁOŚĆN(19-26;/;27)")};
  const QString plik = program.file("detal.bmp");
  ASSERT_TRUE(platform::ZapiszBMP(test::DetalPomiaru(), plik).ok());

  ui::Pomiar okno(s, d, z);
  okno.wybierzPlik = [&] { return plik; };
  okno.resize(1280, 860);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  auto *grabie = okno.findChild<QToolButton *>("Grabie");
  auto *grid1 = okno.findChild<QTableView *>("Grid1");
  auto *grid2 = okno.findChild<QTableView *>("Grid2");
  ASSERT_TRUE(obraz && grabie && grid1 && grid2);
  ASSERT_EQ(grid2->model()->rowCount(), 27);

  QTest::mouseClick(grabie, Qt::LeftButton);
  ASSERT_TRUE(grabie->isChecked());
  // Three chords just outside the disc, each along 36 degrees of its outline.
  for (double kat : {-20.0, 100.0, 220.0})
    przeciagnij(obraz, naKole(154, kat - 18), naKole(154, kat + 18));
  for (int w = 0; w < 18; ++w)
    ASSERT_TRUE(!grid2->model()->index(w, 0).data().toString().isEmpty()) << w + 1;
  EXPECT_NEAR(formula::NaLiczbe(grid1->model()->index(0, 3).data().toString()), 300 * 0.02, 0.1);
  EXPECT_TRUE(
      grid1->model()->index(0, 3).data(Qt::ToolTipRole).toString().isEmpty()); // nothing dropped on
                                                                               // a clean outline

  // Along the slot's left side, photographed while the drag is under way.
  przeciagnij(obraz, {466, 100}, {466, 380}, "grabie.png", &okno);
  for (int w = 18; w < 26; ++w) {
    ASSERT_TRUE(grid2->model()->index(w, 0).isValid()) << w + 1;
    EXPECT_NEAR(grid2->model()->index(w, 0).data().toString().toDouble(), 470, 3) << w + 1;
  }
  // The toggle off: the point after "/" is a plain click on the other side.
  QTest::mouseClick(grabie, Qt::LeftButton);
  QTest::mouseMove(obraz, {553, 240});
  QTest::mouseClick(obraz, Qt::LeftButton, {}, {553, 240});
  EXPECT_NEAR(formula::NaLiczbe(grid1->model()->index(1, 3).data().toString()), 80 * 0.02, 0.1);
  EXPECT_TRUE(d.odbierz().empty());
}
