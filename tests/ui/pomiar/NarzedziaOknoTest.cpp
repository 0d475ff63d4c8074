// The one-click tools in the window Pomiar, offscreen: key O and a click inside the drawn disc
// give its centre and diameter, key N and a click near the slot's corner the corner point, key K
// and a drag along the slot's far side its line. With IMAGOMET_EKRANY set, the window is
// photographed with the three found (docs/narzedzia.png).
#include "DialogiSkryptowe.h"
#include "PomiarTestowy.h"
#include "TestSupport.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "ui/Pomiar.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace imagomet;

TEST(NarzedziaOkno, KeysChooseTheToolOfTheNextClick) {
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  s.KatalogProgramu = program.path();
  s.SkalaX = s.SkalaY = 0.02f;
  s.Krawedzie.Subpiksel = true;
  s.RekordUstawien.CzyEditKraw = true;
  s.RekordUstawien.KolorP = 0x0000C0;
  s.RekordUstawien.RozmiarP = 10;
  sets::WybranyZestaw z;
  auto &r = z.RekordZestawu.emplace();
  r.ID = 4;
  r.LiczbaO = 1;
  r.LiczbaP = 1;
  r.Celownik = 40;
  z.ParametryZestawu = {test::ParametrObrazu1(1, "Średnica otworu", "D1"),
                        test::ParametrObrazu1(2, "Narożnik od osi otworu", "X2-X1"),
                        test::ParametrObrazu1(3, "Szerokość rowka", "X3-X2")};
  const QString plik = program.file("detal.bmp");
  ASSERT_TRUE(platform::ZapiszBMP(test::DetalPomiaru(), plik).ok());

  ui::Pomiar okno(s, d, z);
  okno.wybierzPlik = [&] { return plik; };
  okno.resize(1280, 860);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  auto *grid1 = okno.findChild<QTableView *>("Grid1");
  ASSERT_TRUE(obraz && grid1);
  const auto wartosc = [&](int wiersz) {
    return formula::NaLiczbe(grid1->model()->index(wiersz, 3).data().toString());
  };

  QTest::keyClick(&okno, Qt::Key_O);
  QTest::mouseMove(obraz, {300, 200});
  QTest::mouseClick(obraz, Qt::LeftButton, {}, {300, 200});
  EXPECT_NEAR(wartosc(0), 300 * 0.02, 0.005);

  QTest::keyClick(&okno, Qt::Key_N);
  QTest::mouseMove(obraz, {474, 64});
  QTest::mouseClick(obraz, Qt::LeftButton, {}, {474, 64});
  EXPECT_NEAR(wartosc(1), 210 * 0.02, 0.002);

  QTest::keyClick(&okno, Qt::Key_K);
  QTest::mousePress(obraz, Qt::LeftButton, {}, {553, 120});
  QTest::mouseMove(obraz, {552, 250});
  QTest::mouseMove(obraz, {553, 380});
  QTest::mouseRelease(obraz, Qt::LeftButton, {}, {553, 380});
  EXPECT_NEAR(wartosc(2), 80 * 0.02, 0.002);
  // The keys were used up: the point's own kind, an edge point, is next.
  EXPECT_FALSE(okno.sesja().RodzajOperatora());
  QTest::mouseMove(obraz, {420, 240});
  test::zdjecie(okno, "narzedzia.png");
  EXPECT_TRUE(d.odbierz().empty());
}
