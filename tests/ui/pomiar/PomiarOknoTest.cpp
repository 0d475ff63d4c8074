// The window Pomiar driven as the operator drives it, offscreen: a file taken through "&Plik",
// clicks near the edges of a drawn disc, the diameter in the results table, the save. With
// IMAGOMET_EKRANY set, the window is also photographed into that folder (scripts/screens).
#include "DialogiSkryptowe.h"
#include "KlawiszeOkna.h"
#include "PomiarTestowy.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "session/BazaKova.h"
#include "ui/Pomiar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <thread>

using namespace imagomet;
using imagomet::test::zdjecie;

namespace {

constexpr double Skala = 0.02;
constexpr double Promien = 150; // pixels: a disc of 6 mm

QImage czesc() {
  return test::DetalPomiaru(); // the disc is Promien pixels wide
}

sets::WierszParametru parametr(int lp, const QString &nazwa, const QString &f) {
  sets::WierszParametru p = test::ParametrObrazu1(lp, nazwa, f);
  p.OG = 6.05f;
  p.OD = 5.95f;
  return p;
}

// A program folder with the drawn part in it, a calibrated state and a set of one image.
class PomiarOkno : public ::testing::Test {
protected:
  void SetUp() override {
    s.KatalogProgramu = program.path();
    s.SkalaX = s.SkalaY = Skala;
    auto &r = z.RekordZestawu.emplace();
    r.ID = 4;
    r.LiczbaO = 1;
    plik = program.file("detal.bmp");
    ASSERT_TRUE(platform::ZapiszBMP(czesc(), plik).ok());
  }
  // The window on a set of one part (a width, unless the test set its own parameters), shown,
  // with the drawn part loaded through "&Plik".
  std::unique_ptr<ui::Pomiar> otworz() {
    z.RekordZestawu->LiczbaP = 1;
    if (z.ParametryZestawu.empty())
      z.ParametryZestawu = {parametr(1, "Szerokość", "Abs(X1 - X2)")};
    auto okno = std::make_unique<ui::Pomiar>(s, d, z);
    okno->wybierzPlik = [this] { return plik; };
    okno->resize(1280, 800);
    okno->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    QTest::mouseClick(okno->findChild<QPushButton *>("Command2"), Qt::LeftButton);
    return okno;
  }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw z;
  QString plik;
};

} // namespace

TEST_F(PomiarOkno, FileClicksSnapComputeAndSave) {
  s.RekordUstawien.CzyEditKraw = true;
  s.RekordUstawien.KolorP = 0x0000C0; // dark red
  s.RekordUstawien.RozmiarP = 10;
  z.RekordZestawu->LiczbaP = 2;
  z.RekordZestawu->Celownik = 24;
  z.ParametryZestawu = {parametr(1, "Średnica czopa", "ŚREDNICA3(1;2;3)"),
                        parametr(2, "Szerokość rowka", "Abs(X4 - X5)")};
  z.ParametryZestawu[1].OG = 1.5f; // the slot is 1.6 wide: red

  ui::Pomiar okno(s, d, z);
  int pytania = 0;
  okno.wybierzPlik = [&] { return pytania++ == 0 ? plik : QString(); };
  okno.resize(1280, 800);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  zdjecie(okno, "pomiar-pusty.png");

  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  ASSERT_TRUE(obraz);
  ASSERT_EQ(obraz->size(), QSize(640, 480));
  // Three clicks a few pixels off the circle, then two beside the slot's sides.
  const double katy[] = {20, 140, 260};
  const double odleglosci[] = {Promien - 4, Promien + 5, Promien - 3};
  for (int i = 0; i < 3; ++i) {
    const QPoint p(static_cast<int>(260 + odleglosci[i] * std::cos(katy[i] * M_PI / 180)),
                   static_cast<int>(240 + odleglosci[i] * std::sin(katy[i] * M_PI / 180)));
    QTest::mouseMove(obraz, p);
    if (i == 2) // the circle previewed through the cursor before the third click
      zdjecie(okno, "pomiar-w-trakcie.png");
    QTest::mouseClick(obraz, Qt::LeftButton, {}, p);
  }
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(465, 300));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(554, 300));

  auto *grid1 = okno.findChild<QTableView *>("Grid1");
  const double srednica = formula::NaLiczbe(grid1->model()->index(0, 3).data().toString());
  EXPECT_NEAR(srednica, 2 * Promien * Skala, Skala);
  EXPECT_NEAR(formula::NaLiczbe(grid1->model()->index(1, 3).data().toString()), 80 * Skala, Skala);
  EXPECT_EQ(grid1->model()->index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(255, 0, 0));
  EXPECT_EQ(grid1->model()->index(0, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(Qt::white));
  auto *nastepny = okno.findChild<QPushButton *>("SSCommand6");
  EXPECT_TRUE(nastepny->isVisible());
  zdjecie(okno, "pomiar-detal-zmierzony.png");

  // The found-point preview shows the last search's result surface; a double-click enlarges it.
  auto *znaleziony = okno.findChild<QLabel *>("Picture4");
  ASSERT_TRUE(znaleziony->isVisible());
  EXPECT_EQ(znaleziony->pixmap().toImage(),
            okno.sesja().robocze().wynik.convertToFormat(znaleziony->pixmap().toImage().format()));
  QString tytul;
  QTimer::singleShot(0, [&] {
    tytul = QApplication::activeModalWidget()->windowTitle();
    QApplication::activeModalWidget()->close();
  });
  QTest::mouseDClick(znaleziony, Qt::LeftButton);
  EXPECT_EQ(tytul, "Znaleziony punkt");
  QTest::keyClick(&okno, Qt::Key_S); // edge search off: no preview
  EXPECT_FALSE(znaleziony->isVisible());
  QTest::keyClick(&okno, Qt::Key_S);

  // The second part: "Z" moves on, the file source is asked again, the same clicks.
  QTest::keyClick(&okno, Qt::Key_Z);
  EXPECT_EQ(okno.sesja().NrPomiaru(), 2);
  pytania = 0;
  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  for (const QPoint p :
       {QPoint(404, 291), QPoint(145, 336), QPoint(234, 92), QPoint(465, 300), QPoint(554, 300)})
    QTest::mouseClick(obraz, Qt::LeftButton, {}, p);
  auto *zapisz = okno.findChild<QPushButton *>("SSCommand5");
  ASSERT_TRUE(zapisz->isVisible());
  EXPECT_FALSE(nastepny->isVisible());
  zdjecie(okno, "pomiar-zapisz.png");

  // Without SPC analysis the save appends the text lines; the window clears and the file
  // source opens again (answered with Cancel here).
  const QString d1 = grid1->model()->index(0, 3).data().toString(),
                d2 = grid1->model()->index(0, 4).data().toString();
  QTest::mouseClick(zapisz, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !okno.sesja().ZapisTrwa(); })); // saved beside
  QFile csv(program.path() + "/Pliki/4_101.csv");
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString linia = QString::fromUtf8(csv.readAll());
  // A new results file takes the Polish comma, whatever the locale showed.
  EXPECT_TRUE(linia.endsWith(";" + formula::ZSeparatorem(d1, ',') + ";" +
                             formula::ZSeparatorem(d2, ',') + "\r\n"))
      << linia.toStdString();
  EXPECT_TRUE(okno.sesja().Zapisano());
  EXPECT_EQ(grid1->model()->index(0, 3).data().toString(), "");
  QTest::qWait(20); // the queued re-run of the source
  EXPECT_EQ(pytania, 2);
  EXPECT_FALSE(zapisz->isVisible());

  // Esc asks before closing.
  d.odpowiedz(platform::Odpowiedz::Nie);
  QTest::keyClick(&okno, Qt::Key_Escape);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Czy zakończyć ?"});
  EXPECT_TRUE(okno.isVisible());
}

TEST_F(PomiarOkno, TheFrozenMagnifierPlacesThePointBetweenPixels) {
  s.RekordUstawien.CzyAutoLupa = true;
  s.RekordUstawien.LupaZoom = 4;
  s.Krawedzie.SzukanieKrawedzi = false;
  z.RekordZestawu->Celownik = 50; // a magnifier of 200 x 200
  auto o = otworz();
  ui::Pomiar &okno = *o;
  okno.findChild<QToolButton *>("SSRibbon6")->click();
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  auto *lupa = okno.findChild<QWidget *>("Picture10");
  ASSERT_TRUE(lupa && lupa->isVisible());
  // Sent straight to the picture: on a real display QTest's move goes through the pointer.
  QMouseEvent ruch(QEvent::MouseMove, QPointF(40, 70), obraz->mapToGlobal(QPointF(40, 70)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(obraz, &ruch);
  EXPECT_EQ(lupa->geometry(), QRect(-60, -30, 200, 200));
  QTest::mouseClick(lupa, Qt::LeftButton, {}, QPoint(100, 100)); // freezes at (40, 70)
  QTest::mouseClick(lupa, Qt::LeftButton, {}, QPoint(150, 50));
  const auto &p = okno.sesja().punkt(1);
  EXPECT_DOUBLE_EQ(*p.X, 52.5);
  EXPECT_DOUBLE_EQ(*p.Y, 57.5);
  EXPECT_EQ(okno.sesja().wiersz(), 2);
}

TEST_F(PomiarOkno, FrozenMagnifierWithEdgeSearchShowsOnlyTheEdgesItHolds) {
  s.RekordUstawien.CzyAutoLupa = true;
  s.RekordUstawien.LupaZoom = 4;
  s.Krawedzie.SzukanieKrawedzi = true;
  z.RekordZestawu->Celownik = 50;
  auto o = otworz();
  ui::Pomiar &okno = *o;
  okno.findChild<QToolButton *>("SSRibbon6")->click();
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  auto *lupa = okno.findChild<QWidget *>("Picture10");
  QTest::mouseMove(obraz, QPoint(110, 240)); // the disc's left edge in the middle
  auto kolory = [&] {
    const QImage g = lupa->grab().toImage();
    std::set<QRgb> k;
    for (int y = 3; y < 195; ++y)
      for (int x = 3; x < 195; ++x)
        if (x != 100 && y != 100) // the magnifier's own cross
          k.insert(g.pixel(x, y) | 0xff000000);
    return k;
  };
  EXPECT_GT(kolory().size(), 2u); // live: the smoothed edge of the drawn disc
  QTest::mouseClick(lupa, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(kolory(), (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
  QTest::mouseClick(lupa, Qt::LeftButton, {}, QPoint(100, 100)); // placed: live again
  EXPECT_TRUE(okno.sesja().punkt(1).jest());
  EXPECT_GT(kolory().size(), 2u);
}

TEST_F(PomiarOkno, DraggingAMarkerMovesItsPointAndKeepsTheRowSelected) {
  s.Krawedzie.SzukanieKrawedzi = false;
  auto o = otworz();
  ui::Pomiar &okno = *o;
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(100, 50));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(200, 50));
  auto *grid1 = okno.findChild<QTableView *>("Grid1");
  EXPECT_NEAR(formula::NaLiczbe(grid1->model()->index(0, 3).data().toString()), 100 * Skala, 1e-6);

  // Pressed 3 pixels off the first marker, dragged, released 40 pixels further left.
  QTest::mousePress(obraz, Qt::LeftButton, {}, QPoint(103, 52));
  EXPECT_EQ(okno.sesja().wiersz(), 1);
  QTest::mouseMove(obraz, QPoint(80, 60));
  QTest::mouseRelease(obraz, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_DOUBLE_EQ(*okno.sesja().punkt(1).X, 60);
  EXPECT_DOUBLE_EQ(*okno.sesja().punkt(2).X, 200);
  EXPECT_EQ(okno.sesja().wiersz(), 1);
  EXPECT_NEAR(formula::NaLiczbe(grid1->model()->index(0, 3).data().toString()), 140 * Skala, 1e-6);
}

TEST_F(PomiarOkno, SelectingAPointRowScrollsItsPointToTheMiddle) {
  QImage duzy(3000, 2000, QImage::Format_RGB32);
  duzy.fill(Qt::white);
  ASSERT_TRUE(platform::ZapiszBMP(duzy, plik).ok());
  s.Krawedzie.SzukanieKrawedzi = false;
  auto o = otworz();
  ui::Pomiar &okno = *o;
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(1800, 1000));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(10, 10));
  auto *panel = okno.findChild<QScrollArea *>("SSPanel3");
  panel->horizontalScrollBar()->setValue(0);
  panel->verticalScrollBar()->setValue(0);
  auto *grid2 = okno.findChild<QTableView *>("Grid2");
  const QSize v = panel->viewport()->size();
  const struct {
    int wiersz;
    int h, w;
  } przypadki[] = {{1, 1800 - v.width() / 2, 1000 - v.height() / 2}, {2, 0, 0}};
  for (const auto &p : przypadki) {
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {},
                      grid2->visualRect(grid2->model()->index(p.wiersz - 1, 0)).center());
    EXPECT_EQ(okno.sesja().wiersz(), p.wiersz);
    EXPECT_EQ(panel->horizontalScrollBar()->value(), p.h) << p.wiersz;
    EXPECT_EQ(panel->verticalScrollBar()->value(), p.w) << p.wiersz;
  }
}

TEST_F(PomiarOkno, TheAuxiliaryPictureShowsBesideTheResultsAndLargeOnF1OrAClick) {
  sets::WierszObrazu widok;
  widok.Nazwa = "Widok z góry";
  widok.PlikP = "pomoc.bmp";
  z.ObrazyZestawu = {widok};
  ASSERT_TRUE(QDir(program.path()).mkpath("Obrazy pomocnicze"));
  const QString pomocniczy = program.path() + "/Obrazy pomocnicze/pomoc.bmp";
  ASSERT_TRUE(platform::ZapiszBMP(czesc(), pomocniczy).ok());
  auto o = otworz();
  ui::Pomiar &okno = *o;
  QStringList pokazane;
  okno.pokazPodglad = [&](const QString &p) { pokazane << p; };
  auto *image1 = okno.findChild<QLabel *>("Image1");
  ASSERT_TRUE(image1 && image1->isVisible());
  QTest::keyClick(&okno, Qt::Key_F1);
  QTest::mouseClick(image1, Qt::LeftButton);
  EXPECT_EQ(pokazane, (QStringList{pomocniczy, pomocniczy}));
  zdjecie(okno, "pomiar-obraz-pomocniczy.png");
}

// A station whose stored photo folder is its own program folder (saved before such a folder was
// refused): opening the window deletes nothing there and says why. A safe folder feeds the
// window, and only pictures are ever taken from it.
TEST_F(PomiarOkno, TheWatchedFolderNeverEmptiesTheProgramFolderAndASafeOneFeedsTheWindow) {
  z.RekordZestawu->LiczbaP = 1;
  z.ParametryZestawu = {parametr(1, "Szerokość", "Abs(X1 - X2)")};
  const QStringList plikiStacji = {"Imagomet.MDB", "KopiaImagomet.MDB", "notatka.txt", "stare.jpg",
                                   "detal.bmp"};
  for (const QString &n : plikiStacji.mid(0, 4))
    ASSERT_TRUE(test::ZapiszPlik(program.file(n), n.toUtf8()));
  s.RekordUstawien.ZdjeciaAC = program.path() + "/";
  s.RekordUstawien.CzyZdjeciaAC = true;
  {
    ui::Pomiar okno(s, d, z);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    const QStringList teksty = d.odbierzTeksty();
    ASSERT_EQ(teksty.size(), 1);
    EXPECT_TRUE(teksty[0].startsWith(ui::TekstNieobserwowany)) << teksty[0].toStdString();
    EXPECT_TRUE(teksty[0].contains("jest katalogiem programu")) << teksty[0].toStdString();
    QTest::qWait(1200); // two passes of the folder timer
    EXPECT_FALSE(okno.sesja().jestObraz());
  }
  for (const QString &n : plikiStacji)
    EXPECT_TRUE(QFile::exists(program.file(n))) << n.toStdString();
  EXPECT_EQ(test::CzytajPlik(program.file("Imagomet.MDB")), "Imagomet.MDB");

  test::TempFolder aparat;
  ASSERT_TRUE(test::ZapiszPlik(aparat.file("z_wczoraj.jpg"), "stare zdjęcie"));
  ASSERT_TRUE(test::ZapiszPlik(aparat.file("opis.txt"), "opis"));
  s.RekordUstawien.ZdjeciaAC = aparat.path();
  ui::Pomiar okno(s, d, z);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_TRUE(d.odbierzTeksty().isEmpty());
  EXPECT_FALSE(QFile::exists(aparat.file("z_wczoraj.jpg"))); // never measured
  // A BMP under a camera's JPG name: the content decides the format.
  ASSERT_TRUE(QFile::copy(plik, aparat.file("IMG_0001.JPG")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return okno.sesja().jestObraz(); }, 5000));
  EXPECT_EQ(okno.sesja().SciezkiObrazow()[0][0], program.file("temp0.bmp"));
  EXPECT_TRUE(okno.findChild<QWidget *>("Picture1")->isVisible());
  EXPECT_FALSE(QFile::exists(aparat.file("IMG_0001.JPG")));
  EXPECT_EQ(test::CzytajPlik(aparat.file("opis.txt")), "opis");
}

// The save runs beside the window: while another connection holds SPC_Baza locked on the real
// PostgreSQL server, the window's event loop goes on (a timer fires), it shows itself busy,
// refuses a second save and does not close on Esc; once the lock is gone the sample arrives.
TEST_F(PomiarOkno, SaveWaitingForTheServerKeepsTheWindowAlive) {
  test::ScopedConfigHome home;
  const kova::CelKova cel = test::CelKova(5, "IMAGOMET_PG", QString());
  if (cel.server.isEmpty())
    GTEST_SKIP() << "no test server (scripts/test starts them)";
  QString blad;
  ASSERT_TRUE(test::NowaBazaKova(cel, &blad)) << blad.toStdString();
  ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej)
      << d.odbierzTeksty().join("|").toStdString();
  s.RekordUstawien.CzyEndPom = false;
  s.RekordUstawien.ArchiwumP = program.path();
  s.SkalaX = s.SkalaY = Skala;
  const QString nazwa = s.NazwaPolaczeniaSPC;
  QSqlQuery(QSqlDatabase::database(nazwa)).exec("Delete from SPC_Baza");
  z.ParametryZestawu = {parametr(1, "Szerokość", "Abs(X1 - X2)"),
                        parametr(2, "Wysokość", "Abs(Y1 - Y2)")};
  for (int i : {0, 1}) {
    z.ParametryZestawu[size_t(i)].IDPK = 1;
    z.ParametryZestawu[size_t(i)].IDPP = i + 1;
  }
  auto okno = otworz();
  int pytania = 0;
  okno->pytajIdentyfikacje = [&]() -> std::optional<session::IDDanych> {
    ++pytania;
    return session::IDDanych{{"Jan", "I"}};
  };
  auto *obraz = okno->findChild<QWidget *>("Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(465, 300));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(554, 200));
  auto *zapisz = okno->findChild<QPushButton *>("SSCommand5");
  ASSERT_TRUE(zapisz->isVisible());

  // Another station's transaction holds the table, in a thread with its own connection.
  std::atomic<bool> trzyma{false}, zwolnij{false};
  std::thread stacja([&] {
    {
      QSqlDatabase db = QSqlDatabase::cloneDatabase(nazwa, "inna-stacja");
      ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
      db.transaction();
      ASSERT_TRUE(QSqlQuery(db).exec("Lock Table SPC_Baza In Exclusive Mode"));
      trzyma = true;
      for (int i = 0; i < 1000 && !zwolnij; ++i)
        QThread::msleep(10);
      db.rollback();
      db.close();
    }
    QSqlDatabase::removeDatabase("inna-stacja");
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return trzyma.load(); }));

  int tyki = 0;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] { ++tyki; });
  zegar.start(10);
  QTest::mouseClick(zapisz, Qt::LeftButton);
  EXPECT_TRUE(okno->sesja().ZapisTrwa());
  EXPECT_FALSE(zapisz->isEnabled());
  EXPECT_EQ(okno->findChild<QStatusBar *>("StatusBar1")->currentMessage(), "Zapisywanie…");
  QTest::qWait(300);
  EXPECT_GE(tyki, 5);
  EXPECT_TRUE(okno->sesja().ZapisTrwa());
  EXPECT_FALSE(okno->ZapiszWszystko()); // no second save, nothing asked
  EXPECT_EQ(pytania, 1);
  // Esc while saving says so at once: the window cannot close, so it does not ask first.
  QTest::keyClick(okno.get(), Qt::Key_Escape);
  EXPECT_EQ(d.odbierzTeksty(),
            QStringList{"Trwa zapisywanie pomiarów - okno można zamknąć po jego zakończeniu."});
  EXPECT_TRUE(okno->isVisible());

  zwolnij = true;
  stacja.join();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !okno->sesja().ZapisTrwa(); }, 20000));
  EXPECT_TRUE(d.odbierzTeksty().isEmpty());
  EXPECT_TRUE(okno->sesja().Zapisano());
  EXPECT_TRUE(zapisz->isEnabled());
  EXPECT_NE(okno->findChild<QStatusBar *>("StatusBar1")->currentMessage(), "Zapisywanie…");
  QSqlQuery q(QSqlDatabase::database(nazwa));
  ASSERT_TRUE(q.exec("Select count(*) from SPC_Baza Where ID1='Jan'") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
  d.odpowiedz(platform::Odpowiedz::Tak);
  okno->reject(); // the saved values are not lost
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(false)});
}

// A save that fails beside the window comes back to it: the message, the values kept, the
// buttons usable again; the next try stores the sample.
TEST_F(PomiarOkno, AFailedSaveKeepsTheValuesAndTheButtons) {
  auto okno = otworz();
  auto *obraz = okno->findChild<QWidget *>("Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(465, 300));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(554, 300));
  auto *zapisz = okno->findChild<QPushButton *>("SSCommand5");
  ASSERT_TRUE(zapisz->isVisible());
  auto *grid1 = okno->findChild<QTableView *>("Grid1");
  const QString wartosc = grid1->model()->index(0, 3).data().toString();
  const QString plikCSV = program.file("Pliki/4_101.csv");
  ASSERT_TRUE(QDir().mkpath(plikCSV)); // a folder where the file should be: it cannot be written
  QTest::mouseClick(zapisz, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !okno->sesja().ZapisTrwa(); }));
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith("Nie zapisano pomiarów:\r")) << t[0].toStdString();
  EXPECT_EQ(grid1->model()->index(0, 3).data().toString(), wartosc);
  EXPECT_TRUE(zapisz->isVisible() && zapisz->isEnabled());
  EXPECT_FALSE(okno->sesja().Zapisano());

  ASSERT_TRUE(QDir(plikCSV).removeRecursively());
  okno->wybierzPlik = [] { return QString(); }; // the source re-run after the save: cancelled
  QTest::mouseClick(zapisz, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !okno->sesja().ZapisTrwa(); }));
  EXPECT_TRUE(okno->sesja().Zapisano());
  QFile csv(plikCSV);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll().count("\r\n"), 1);
}

// Every way of closing asks the same question, and says so when measured values would be lost.
TEST_F(PomiarOkno, EveryCloseAsksAndSaysWhenMeasuredValuesWouldBeLost) {
  auto okno = otworz();
  d.odpowiedz(platform::Odpowiedz::Nie);
  okno->close(); // the window manager's close box
  EXPECT_EQ(d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(false)});
  EXPECT_TRUE(okno->isVisible());

  auto *obraz = okno->findChild<QWidget *>("Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(465, 300));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(554, 300));
  ASSERT_FALSE(okno->sesja().wyniki().tekst(1, 1).isEmpty());
  const QString utrata = session::PytanieZamkniecia(true);
  EXPECT_NE(utrata, session::PytanieZamkniecia(false));
  d.odpowiedz(platform::Odpowiedz::Nie);
  okno->close();
  d.odpowiedz(platform::Odpowiedz::Nie);
  QTest::keyClick(okno.get(), Qt::Key_Escape);
  EXPECT_EQ(d.odbierzTeksty(), (QStringList{utrata, utrata}));
  EXPECT_TRUE(okno->isVisible());
  d.odpowiedz(platform::Odpowiedz::Tak);
  okno->close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{utrata});
  EXPECT_FALSE(okno->isVisible());
}

// The keys act whatever inside the window has the focus, and no two commands share one.
TEST_F(PomiarOkno, KeysWorkWhereverTheFocusIsAndNoTwoCommandsShareOne) {
  s.Krawedzie.SzukanieKrawedzi = true;
  auto okno = otworz();
  // Window keys act in the active window only (on a real display activation comes later).
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  EXPECT_EQ(test::WspolneKlawisze(*okno), QStringList());
  auto *grid2 = okno->findChild<QTableView *>("Grid2");
  grid2->setFocus(); // a table eats letters for its own search
  QTest::keyClick(grid2, Qt::Key_S);
  EXPECT_FALSE(s.Krawedzie.SzukanieKrawedzi);
  auto *obraz = okno->findChild<QWidget *>("Picture1");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(465, 300));
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(554, 300));
  auto *grid1 = okno->findChild<QTableView *>("Grid1");
  grid1->setFocus();
  ASSERT_TRUE(okno->findChild<QPushButton *>("SSCommand5")->isVisible());
  int zapisy = 0;
  okno->pytajIdentyfikacje = [&]() -> std::optional<session::IDDanych> {
    ++zapisy;
    return std::nullopt;
  };
  s.AnalitykaSPC = true; // the identification is asked: the save started from "Z"
  QTest::keyClick(grid1, Qt::Key_Z);
  EXPECT_EQ(zapisy, 1);
  // The gauge study's confirmation no longer shares "P" with "&Plik".
  EXPECT_NE(QKeySequence::mnemonic(okno->findChild<QPushButton *>("Przyjmij")->text()),
            QKeySequence::mnemonic(okno->findChild<QPushButton *>("Command2")->text()));
}

// The big buttons keep their places while others appear and go, and a cancelled
// "Zapisz zmierzone" stays there for the next try.
TEST_F(PomiarOkno, CommandButtonsKeepTheirPlacesAndACancelledSaveStays) {
  z.RekordZestawu->LiczbaO = 2;
  z.RekordZestawu->LiczbaP = 2;
  for (int i = 1; i <= 2; ++i) {
    sets::WierszObrazu o;
    o.Lp = i;
    o.Nazwa = QStringLiteral("Widok %1").arg(i);
    z.ObrazyZestawu.push_back(o);
  }
  z.ParametryZestawu = {parametr(1, "Szerokość", "Abs(X1 - X2)"),
                        parametr(2, "Wysokość", "Abs(Y3 - Y4)")};
  z.ParametryZestawu[1].NrObraz = 2;
  s.AnalitykaSPC = true;
  ui::Pomiar okno(s, d, z);
  okno.wybierzPlik = [this] { return plik; };
  okno.pytajIdentyfikacje = [] { return std::optional<session::IDDanych>(); };
  okno.resize(1280, 800);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));

  const char *nazwy[] = {"SSCommand6", "SSCommand5", "Command5", "Command4",
                         "Command2",   "Command1",   "Command3"};
  std::map<std::string, QRect> miejsca;
  int widziane = 0;
  const auto sprawdz = [&](const char *krok) {
    QTest::qWait(1); // the layout settles
    for (const char *n : nazwy) {
      auto *b = okno.findChild<QPushButton *>(n);
      if (!b->isVisible())
        continue;
      const QRect g(b->mapTo(&okno, QPoint()), b->size());
      ++widziane;
      const auto [it, nowe] = miejsca.emplace(n, g);
      EXPECT_EQ(it->second, g) << n << " moved at " << krok;
    }
  };
  sprawdz("the start");
  QTest::mouseClick(okno.findChild<QPushButton *>("Command2"), Qt::LeftButton);
  sprawdz("the load");
  auto *obraz = okno.findChild<QWidget *>("Picture1");
  d.odpowiedz(platform::Odpowiedz::Nie); // "Obraz zmierzony, czy załadować następny obraz ?"
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(465, 300));
  sprawdz("the first point");
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(554, 300));
  d.odbierzTeksty();
  auto *zmierzone = okno.findChild<QPushButton *>("Command5");
  ASSERT_TRUE(zmierzone->isVisible());
  sprawdz("the first image measured");
  QTest::mouseClick(zmierzone, Qt::LeftButton); // the identification cancelled
  sprawdz("the cancelled save");
  EXPECT_TRUE(zmierzone->isVisible());
  EXPECT_TRUE(zmierzone->isEnabled());
  EXPECT_FALSE(okno.sesja().wyniki().tekst(1, 1).isEmpty());
  EXPECT_GE(miejsca.size(), 4u);
  d.odpowiedz(platform::Odpowiedz::Tak);
  okno.close();
  d.odbierzTeksty();
}

TEST_F(PomiarOkno, ABigPictureIsFittedAndZoomedAndClicksLandOnItsPixels) {
  s.Krawedzie.SzukanieKrawedzi = false; // the point stays where it was clicked
  QImage duzy(8000, 6000, QImage::Format_RGB32);
  duzy.fill(QColor(200, 200, 200));
  QPainter rysunek(&duzy);
  rysunek.fillRect(5000, 3500, 2000, 2000, Qt::black); // a corner to aim at on the photograph
  rysunek.end();
  plik = program.file("duzy.bmp");
  ASSERT_TRUE(platform::ZapiszBMP(duzy, plik).ok());
  auto okno = otworz();
  auto *obraz = okno->findChild<QWidget *>("Picture1");
  auto *panel = okno->findChild<QScrollArea *>("SSPanel3");
  ASSERT_EQ(obraz->size(), QSize(8000, 6000)); // opened at 1:1 as before
  auto *dopasuj = okno->findChild<QToolButton *>("WidokDopasuj");
  for (const char *nazwa : {"WidokDopasuj", "WidokPlus", "WidokMinus", "Widok1"})
    EXPECT_TRUE(okno->findChild<QToolButton *>(nazwa)->isEnabled()) << nazwa;

  QTest::mouseClick(dopasuj, Qt::LeftButton);
  const QSize v = panel->viewport()->size();
  EXPECT_TRUE(obraz->width() <= v.width() && obraz->height() <= v.height()) << v.width();
  EXPECT_TRUE(obraz->width() >= v.width() - 1 || obraz->height() >= v.height() - 1);

  // A click on the screen pixel of picture pixel (6000, 4500) lands within one screen pixel.
  const double skala = obraz->width() / 8000.0;
  QTest::mouseClick(obraz, Qt::LeftButton, {},
                    QPoint(static_cast<int>(6000 * skala), static_cast<int>(4500 * skala)));
  const auto &p = okno->sesja().punkt(1);
  ASSERT_TRUE(p.jest());
  EXPECT_NEAR(*p.X, 6000, 1 / skala);
  EXPECT_NEAR(*p.Y, 4500, 1 / skala);
  zdjecie(*okno, "pomiar-dopasowany.png");

  // Ctrl + the wheel and the keys zoom around the panel's centre; Ctrl+1 is the picture's own.
  const QSize dopasowany = obraz->size();
  QWheelEvent kolko(QPointF(10, 10), obraz->mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(obraz, &kolko);
  EXPECT_GT(obraz->width(), dopasowany.width());
  QTest::keyClick(okno.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(obraz->size(), dopasowany);
  QTest::keyClick(okno.get(), Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(obraz->size(), QSize(8000, 6000));
  QTest::keyClick(okno.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(obraz->size(), dopasowany);
  // A second point at 1:1 of the picture's own coordinates is unchanged by the view.
  QTest::keyClick(okno.get(), Qt::Key_1, Qt::ControlModifier);
  okno->sesja().WybierzWiersz(2);
  QTest::mouseClick(obraz, Qt::LeftButton, {}, QPoint(7000, 5000));
  EXPECT_DOUBLE_EQ(*okno->sesja().punkt(2).X, 7000);

  // The next window of the run shows its picture as the operator last chose: fitted.
  QTest::keyClick(okno.get(), Qt::Key_0, Qt::ControlModifier);
  okno.reset();
  auto drugie = otworz();
  EXPECT_EQ(drugie->findChild<QWidget *>("Picture1")->size(), dopasowany);
}
