// Chart points and the sample window, wired offscreen: a click on a marker of the main window's
// chart, or the arrows and Enter, reach the hook with that sample; the sample window shows its
// values, the sentence for a sample without pictures, and a thumbnail opens the preview window.
#include "ProgramZKova.h"
#include "kova/DemoKova.h"
#include "ui/Imagomet.h"
#include "ui/Podglad.h"
#include "ui/Probka.h"
#include "ui/RamkaWykresuOkno.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using namespace imagomet;
using kova::DemoKova;

TEST(ProbkaOkno, AClickOnAMarkerOrTheArrowsAndEnterOpenThatSample) {
  test::ProgramZKova p;
  ASSERT_EQ(p.uruchom(), "");
  p.dodajZestaw(1, "Wałek");
  p.dodajParametr(1, 10, 1, "Czop", DemoKova::idProgramu, DemoKova::idParametruXR);
  ui::Imagomet o(p.s, p.d);
  std::vector<std::pair<QString, int>> otwarte; // frame caption, sample index
  ui::OknaPodrzedne okna;
  okna.Probka = [&](const spc::ObrazRamki &r, int i) { otwarte.emplace_back(r.podpis, i); };
  o.ustawOkna(okna);
  o.resize(1280, 900);
  o.PoStarcie();
  o.show();
  o.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
  auto *r = o.findChild<ui::RamkaWykresuOkno *>("SSFrame1_0");
  ASSERT_TRUE(r && r->isVisible());
  const auto punkty = r->polozenia();
  ASSERT_EQ(int(punkty.size()), DemoKova::liczbaProbek);
  const int n = int(punkty.size());
  ASSERT_TRUE(punkty[2] && punkty[size_t(n - 1)]);

  // A click beside every marker opens nothing; on a marker, that sample.
  QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(otwarte.empty());
  QTest::mouseClick(r, Qt::LeftButton, {}, (*punkty[2] + QPointF(3, 2)).toPoint());
  ASSERT_EQ(otwarte.size(), 1u);
  EXPECT_EQ(otwarte[0], (std::pair<QString, int>{"1. Czop/10", 2}));
  EXPECT_EQ(r->wybor(), 2);

  // From the main window's keys: Right takes the chart, the arrows move, Enter opens; other keys
  // are still the main window's (Escape leaves the chart first).
  r->clearFocus();
  QTest::keyClick(&o, Qt::Key_Right);
  ASSERT_TRUE(r->hasFocus());
  QTest::keyClick(r, Qt::Key_End);
  QTest::keyClick(r, Qt::Key_Left);
  QTest::keyClick(r, Qt::Key_Left);
  EXPECT_EQ(r->wybor(), n - 3);
  // The selection is drawn: a light blue square around the chosen marker (its right side is a
  // vertical run of blue, which no chart line makes).
  const QImage obraz = r->grab().toImage();
  const QPoint bok = (*punkty[size_t(n - 3)] + QPointF(95.0 / 15, 0)).toPoint();
  int najdluzszy = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    int ile = 0;
    for (int dy = -5; dy <= 5; ++dy)
      ile += obraz.pixelColor(bok + QPoint(dx, dy)) == QColor(0, 0, 255);
    najdluzszy = std::max(najdluzszy, ile);
  }
  EXPECT_GE(najdluzszy, 9);
  QTest::keyClick(r, Qt::Key_Return);
  ASSERT_EQ(otwarte.size(), 2u);
  EXPECT_EQ(otwarte[1].second, n - 3);
  QTest::keyClick(r, Qt::Key_Escape);
  EXPECT_FALSE(r->hasFocus());
  EXPECT_TRUE(p.d.zapis().empty()); // Escape did not ask to end the program
}

TEST(ProbkaOkno, ShowsTheSampleAndAThumbnailOpensItsPictureInThePreview) {
  test::TempFolder t;
  QImage zdjecie(400, 300, QImage::Format_RGB32);
  zdjecie.fill(Qt::darkGreen);
  const QString plik = t.file("MP1_2026_12_13_10_15_001.jpg");
  ASSERT_TRUE(zdjecie.save(plik));

  app::DaneProbki d;
  d.tytul = "Próbka 2026-12-13 10:15 - 1. Czop/10";
  d.data = "2026-12-13";
  d.czas = "10:15";
  d.identyfikacja = {{"Operator", "Jan Kowalski"}};
  d.wartosci = {{"W1", "10.100"}, {"W2", "10.200"}};
  d.granice = {{"Górna granica kontrolna", "10.600"}};
  d.notatka = "Zmiana narzędzia";
  app::ZdjecieProbki z;
  z.nr = 1;
  z.plik = plik;
  z.miniatura = app::Miniatura(plik, app::RozmiarMiniatury);
  z.podpis = "1. MP1_2026_12_13_10_15_001.jpg";
  d.zdjecia.push_back(z);
  z.nr = 2;
  z.plik = t.file("brak.jpg");
  z.miniatura = QImage();
  z.podpis = "Brak pliku zdjęcia: " + z.plik;
  d.zdjecia.push_back(z);

  ui::Probka okno(d);
  okno.show();
  EXPECT_EQ(okno.windowTitle(), d.tytul);
  QStringList teksty;
  for (auto *l : okno.findChildren<QLabel *>())
    teksty << l->text();
  for (const char *t :
       {"Operator:", "Jan Kowalski", "W2:", "10.200", "10.600", "Zmiana narzędzia", "2026-12-13"})
    EXPECT_TRUE(teksty.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(okno.findChild<QLabel *>("BrakZdjec"), nullptr);

  auto *brak = okno.findChild<QToolButton *>("Zdjecie2");
  ASSERT_NE(brak, nullptr);
  EXPECT_FALSE(brak->isEnabled());
  EXPECT_EQ(brak->text(), d.zdjecia[1].podpis);

  // The thumbnail opens the real preview window with the picture; a click closes it.
  auto *miniatura = okno.findChild<QToolButton *>("Zdjecie1");
  ASSERT_NE(miniatura, nullptr);
  EXPECT_EQ(miniatura->iconSize(), QSize(240, 180));
  QString podglad;
  QTimer::singleShot(0, [&] {
    auto *w = qobject_cast<ui::Podglad *>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    podglad = w->windowTitle();
    auto *obraz = w->findChild<QLabel *>("Image2");
    ASSERT_NE(obraz, nullptr);
    EXPECT_EQ(obraz->pixmap().size(), QSize(400, 300));
    QTest::mouseClick(obraz, Qt::LeftButton);
  });
  QTest::mouseClick(miniatura, Qt::LeftButton);
  EXPECT_EQ(podglad, "Podgląd");

  // A sample without link rows: the sentence instead of thumbnails.
  app::DaneProbki bez = d;
  bez.zdjecia.clear();
  bez.brakZdjec = app::BrakPowiazaniaZdjec;
  ui::Probka okno2(bez);
  auto *zdanie = okno2.findChild<QLabel *>("BrakZdjec");
  ASSERT_NE(zdanie, nullptr);
  EXPECT_EQ(zdanie->text(), app::BrakPowiazaniaZdjec);
  EXPECT_TRUE(okno2.findChildren<QToolButton *>().isEmpty());
}

// Pictures of several parts: a tab per part, each with that part's thumbnails; a thumbnail of
// part 2 opens part 2's picture. An individual value's figures carry the moving window's title.
TEST(ProbkaOkno, PicturesOfSeveralPartsShowOnATabPerPart) {
  test::TempFolder t;
  app::DaneProbki d;
  d.tytul = "Próbka 2026-12-13 10:15 - 1. Podkładka/1";
  d.wartosci = {{"W1", "3.000"}};
  d.tytulStatystyk = "Statystyki okna ruchomego (do 2 ostatnich wartości, z tą włącznie)";
  d.statystyki = {{"Średnia ruchoma", "2.975"}};
  for (const auto &[czesc, nr, kolor] :
       {std::tuple{1, 1, Qt::red}, std::tuple{1, 2, Qt::green}, std::tuple{2, 1, Qt::blue}}) {
    QImage zdjecie(400, 300, QImage::Format_RGB32);
    zdjecie.fill(kolor);
    app::ZdjecieProbki z;
    z.czesc = czesc;
    z.nr = nr;
    z.plik =
        t.file(QString("MP1_2026_12_13_10_15_%1_d%2.jpg").arg(nr, 3, 10, QChar('0')).arg(czesc));
    ASSERT_TRUE(zdjecie.save(z.plik));
    z.miniatura = app::Miniatura(z.plik, app::RozmiarMiniatury);
    z.podpis = QString("%1. %2").arg(nr).arg(QFileInfo(z.plik).fileName());
    d.zdjecia.push_back(z);
  }

  ui::Probka okno(d);
  QStringList otwarte;
  okno.pokazZdjecie = [&](const QString &plik) { otwarte << plik; };
  okno.resize(1280, 800);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  auto *statystyki = okno.findChild<QGroupBox *>("Statystyki");
  ASSERT_NE(statystyki, nullptr);
  EXPECT_EQ(statystyki->title(), d.tytulStatystyk);

  auto *karty = okno.findChild<QTabWidget *>("Czesci");
  ASSERT_NE(karty, nullptr);
  ASSERT_EQ(karty->count(), 2);
  EXPECT_EQ(karty->tabText(0), "Detal 1");
  EXPECT_EQ(karty->tabText(1), "Detal 2");
  EXPECT_EQ(karty->widget(0)->findChildren<QToolButton *>().size(), 2);
  ASSERT_EQ(karty->widget(1)->findChildren<QToolButton *>().size(), 1);
  karty->setCurrentIndex(1);
  auto *druga = karty->widget(1)->findChild<QToolButton *>("Zdjecie1_2");
  ASSERT_NE(druga, nullptr);
  ASSERT_TRUE(druga->isVisible());
  QTest::mouseClick(druga, Qt::LeftButton);
  EXPECT_EQ(otwarte, QStringList{d.zdjecia[2].plik});
}

// Pictures gathered without thumbnails: the window is up with its text and a blank box per
// picture before anything is decoded, then each box fills in as its picture is ready; a file
// that is gone or broken gets the same caption as when the gathering decoded it.
TEST(ProbkaOkno, ShowsAtOnceAndFillsTheThumbnailsInAsTheyDecode) {
  test::TempFolder t;
  QImage zdjecie(1600, 1200, QImage::Format_RGB32);
  zdjecie.fill(Qt::darkCyan);
  app::DaneProbki d;
  d.tytul = "Próbka 2026-12-13 10:15 - 1. Czop/10";
  d.wartosci = {{"W1", "10.100"}};
  const auto dodaj = [&](int nr, const QString &plik) {
    app::ZdjecieProbki z;
    z.nr = nr;
    z.plik = plik;
    d.zdjecia.push_back(z);
  };
  for (int nr = 1; nr <= 3; ++nr) {
    dodaj(nr, t.file(QString("MP1_%1.jpg").arg(nr)));
    ASSERT_TRUE(zdjecie.save(d.zdjecia.back().plik));
  }
  dodaj(4, t.file("brak.jpg"));
  dodaj(5, t.file("uszkodzony.jpg"));
  {
    QFile f(d.zdjecia.back().plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF not a picture after all");
  }

  ui::Probka okno(d);
  okno.show();
  EXPECT_FALSE(okno.miniaturyGotowe());
  QStringList teksty;
  for (auto *l : okno.findChildren<QLabel *>())
    teksty << l->text();
  EXPECT_TRUE(teksty.contains("10.100"));
  for (const auto &z : d.zdjecia) {
    auto *b = okno.findChild<QToolButton *>(QString("Zdjecie%1").arg(z.nr));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isEnabled()) << z.nr;
    EXPECT_EQ(b->text(), QFileInfo(z.plik).fileName());
    EXPECT_EQ(b->iconSize(), app::RozmiarMiniatury);
  }

  QStringList otwarte;
  okno.pokazZdjecie = [&](const QString &plik) { otwarte << plik; };
  QSignalSpy gotowe(&okno, &ui::Probka::miniaturyWczytane);
  ASSERT_TRUE(gotowe.wait(10000));
  EXPECT_TRUE(okno.miniaturyGotowe());
  for (const auto &z : d.zdjecia) {
    const app::ZdjecieProbki oczekiwane = app::ZMiniatura(z, app::RozmiarMiniatury);
    auto *b = okno.findChild<QToolButton *>(QString("Zdjecie%1").arg(z.nr));
    EXPECT_EQ(b->text(), oczekiwane.podpis);
    EXPECT_EQ(b->isEnabled(), !oczekiwane.miniatura.isNull()) << z.nr;
  }
  EXPECT_EQ(okno.findChild<QToolButton *>("Zdjecie2")->iconSize(), QSize(240, 180));
  QTest::mouseClick(okno.findChild<QToolButton *>("Zdjecie2"), Qt::LeftButton);
  EXPECT_EQ(otwarte, QStringList{d.zdjecia[1].plik});
}

// Closed while its pictures decode: the decoding left over finds no window to fill.
TEST(ProbkaOkno, ClosedWhileDecodingLeavesNothingBehind) {
  test::TempFolder t;
  QImage zdjecie(3000, 2000, QImage::Format_RGB32);
  zdjecie.fill(Qt::darkYellow);
  app::DaneProbki d;
  for (int nr = 1; nr <= 8; ++nr) {
    app::ZdjecieProbki z;
    z.nr = nr;
    z.plik = t.file(QString("MP1_%1.jpg").arg(nr));
    ASSERT_TRUE(zdjecie.save(z.plik));
    d.zdjecia.push_back(z);
  }
  for (int i = 0; i < 3; ++i) {
    auto okno = std::make_unique<ui::Probka>(d);
    okno->show();
    QCoreApplication::processEvents();
    okno.reset();
  }
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
}
