// The road of one measurement on the demo station, with the real windows offscreen: the program
// started as main starts it on a folder the demo tool made, the washer set selected, F2, five
// parts taken from the demo photos through "&Plik" and clicked near their edges (each click
// snaps), "Zapisz &wszystko" with the identification window, then back in the main window the
// charts show the new sample, "&Usuń pomiar" takes it away again and "Ocena" shows its report.
// The same road on the test PostgreSQL server.
#include "PomiarDemo.h"
#include "ProgramZKova.h"
#include "SerweryTestowe.h"
#include "ZestawDemo.h"
#include "devices/KameraGStreamer.h"
#include "formula/LiczbyTekst.h"
#include "ui/IDDanych.h"
#include "ui/Imagomet.h"
#include "ui/OcenaPom.h"
#include "ui/OknaProgramu.h"
#include "ui/Pomiar.h"
#include "ui/RamkaWykresuOkno.h"
#include "ui/wspolne/PodgladKamery.h"
#include "ui/wspolne/PowierzchniaObrazu.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

using namespace imagomet;
using platform::Odpowiedz;

namespace {

// With IMAGOMET_EKRANY set (scripts/screens), the road is photographed for the README's first
// measurement: docs/pierwszy-pomiar/<nazwa>.png, at most 1400 pixels wide.
bool zdjecia = false;
void zdjecie(QWidget &w, const char *nazwa) {
  const QString folder = qEnvironmentVariable("IMAGOMET_EKRANY");
  if (!zdjecia || folder.isEmpty())
    return;
  QApplication::processEvents();
  const QString katalog = folder + QStringLiteral("/pierwszy-pomiar");
  QDir().mkpath(katalog);
  QImage obraz = w.grab().toImage();
  if (obraz.width() > 1400)
    obraz = obraz.scaledToWidth(1400, Qt::SmoothTransformation);
  obraz.save(katalog + QLatin1Char('/') + QString::fromLatin1(nazwa) + QStringLiteral(".png"));
}

// Runs `f` on the modal window of type T as soon as it is open (the caller then opens it).
template <class T> void GdyOtwarte(std::function<void(T &)> f) {
  auto *czasomierz = new QTimer;
  czasomierz->setInterval(5);
  QObject::connect(czasomierz, &QTimer::timeout, [czasomierz, f = std::move(f)] {
    if (auto *okno = qobject_cast<T *>(QApplication::activeModalWidget())) {
      czasomierz->stop();
      czasomierz->deleteLater();
      f(*okno);
    }
  });
  czasomierz->start();
}

template <class T> T *widget(QWidget &w, const char *nazwa) {
  auto *c = w.findChild<T *>(QString::fromLatin1(nazwa));
  EXPECT_TRUE(c) << nazwa;
  return c;
}

// The demo station as a first start leaves it: the KOVA database with its demo content, the
// demo tool's sets, samples and photos; then the program's own start, as main does it.
class Stacja {
public:
  QString przygotuj(kova::CelKova cel) {
    if (QString blad = program.uruchom(cel); !blad.isEmpty())
      return blad;
    program.d.odbierz();
    QString blad;
    if (!demo::DodajZestawDemo(program.s, &blad))
      return blad;
    if (app::UruchomStart(s, d, program.program.path()) != app::WynikStartu::Dalej)
      return d.odbierzTeksty().join(QLatin1Char('|'));
    d.odbierz();
    return s.AnalitykaSPC ? QString() : QStringLiteral("SPC analysis is off");
  }
  QString zdjecie(int czesc, int nrObrazu) const {
    return test::ZdjeciePodkladki(s.KatalogProgramu, czesc, nrObrazu);
  }

  test::ProgramZKova program;
  test::DialogiSkryptowe &d = program.d;
  app::StanProgramu s;
};

// The washer's taught points, in display pixels of its reference images: the outer circle
// (centre 400, 350, radius 300), the hole (radius 150), then the two faces of the side view.
struct PunktPodkladki {
  int nrObrazu;
  QPointF wzorcowy;
  double przesuniecie; // the click: this far off the edge, outwards from the centre (or down)
};
const PunktPodkladki PunktyPodkladki[] = {
    {1, {100, 350}, -8},   {1, {550, 90.19}, 7}, {1, {550, 609.81}, -6}, {1, {250, 350}, 8},
    {1, {475, 220.1}, -7}, {1, {475, 479.9}, 6}, {2, {400, 320}, -6},    {2, {400, 380}, 7}};
const QPointF SrodekPodkladki(400, 350);

// Clicks point row r on the picture, `przesuniecie` off its edge in a photo shifted by `o`, and
// checks that the point snapped back onto the edge (the points table, within 2.5 pixels: the
// edge search settles on the first pixel past the threshold, on either side of the drawn edge).
void KliknijPunkt(ui::Pomiar &okno, int r, QPoint o) {
  const PunktPodkladki &p = PunktyPodkladki[r - 1];
  QPointF klik;
  if (p.nrObrazu == 1) {
    const QPointF kierunek = p.wzorcowy - SrodekPodkladki;
    const double promien = std::hypot(kierunek.x(), kierunek.y());
    klik = SrodekPodkladki + kierunek * ((promien + p.przesuniecie) / promien) + o;
  } else {
    klik = p.wzorcowy + QPointF(0, p.przesuniecie) + o;
  }
  // The photo is fitted to the window: the click goes where that picture pixel is shown.
  auto *obraz = dynamic_cast<ui::PowierzchniaObrazu *>(widget<QWidget>(okno, "Picture1"));
  ASSERT_NE(obraz, nullptr);
  obraz->DopasujDoOkna();
  const QPointF naPolu = obraz->naPole(klik);
  auto *panel = widget<QScrollArea>(okno, "SSPanel3");
  panel->ensureVisible(int(naPolu.x()), int(naPolu.y()), 40, 40);
  const QPoint punkt = naPolu.toPoint();
  ASSERT_TRUE(obraz->visibleRegion().contains(punkt)) << "row " << r;
  QTest::mouseClick(obraz, Qt::LeftButton, {}, punkt);

  auto *grid2 = widget<QTableView>(okno, "Grid2");
  const QPointF znaleziony(formula::NaLiczbe(grid2->model()->index(r - 1, 0).data().toString()),
                           formula::NaLiczbe(grid2->model()->index(r - 1, 1).data().toString()));
  if (p.nrObrazu == 1) {
    const QPointF odSrodka = znaleziony - (SrodekPodkladki + o);
    const double promien =
        std::hypot(p.wzorcowy.x() - SrodekPodkladki.x(), p.wzorcowy.y() - SrodekPodkladki.y());
    EXPECT_NEAR(std::hypot(odSrodka.x(), odSrodka.y()), promien, 2.5) << "row " << r;
  } else {
    EXPECT_NEAR(znaleziony.y(), p.wzorcowy.y() + o.y(), 2.5) << "row " << r;
  }
}

using Wyniki = std::vector<std::vector<double>>; // by parameter row, by part

// The measurement window: five parts, each on two photos, then the save with the
// identification. Returns the values the results table held before the save.
void Mierz(ui::Pomiar &okno, Stacja &st, Wyniki &wyniki) {
  // The file source opens the photos of the five parts in turn, both views of each.
  std::deque<QString> pliki;
  for (int czesc = 1; czesc <= 5; ++czesc)
    for (int nr = 1; nr <= 2; ++nr)
      pliki.push_back(st.zdjecie(czesc, nr));
  okno.wybierzPlik = [&pliki] {
    if (pliki.empty())
      return QString();
    QString p = pliki.front();
    pliki.pop_front();
    return p;
  };
  // A 1280x800 station: the operator fits the photo to the window.
  okno.setWindowState(Qt::WindowNoState);
  okno.resize(1280, 800);
  QApplication::processEvents();

  auto &sesja = okno.sesja();
  ASSERT_EQ(sesja.LiczbaP(), 5);
  for (int czesc = 1; czesc <= 5; ++czesc) {
    SCOPED_TRACE(czesc);
    ASSERT_EQ(sesja.NrPomiaru(), czesc);
    QTest::mouseClick(widget<QPushButton>(okno, "Command2"), Qt::LeftButton);
    ASSERT_TRUE(sesja.jestObraz());
    ASSERT_EQ(sesja.obraz(), 0);
    const QPoint o1 = demo::PrzesuniecieZdjecia(czesc, 1);
    for (int r = 1; r <= 6; ++r) {
      if (r == 6) { // the top view is measured: the side view comes from the same source
        if (czesc == 1)
          zdjecie(okno, "2-klikniecia");
        st.d.odpowiedz(Odpowiedz::Tak);
      }
      KliknijPunkt(okno, r, o1);
    }
    EXPECT_EQ(st.d.odbierzTeksty(), QStringList{"Obraz zmierzony, czy załadować następny obraz ?"});
    // The queued re-run of the file source loads the side view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sesja.obraz() == 1 && sesja.jestObraz(); }));
    const QPoint o2 = demo::PrzesuniecieZdjecia(czesc, 2);
    for (int r = 7; r <= 8; ++r)
      KliknijPunkt(okno, r, o2);
    if (czesc < 5) {
      auto *nastepny = widget<QPushButton>(okno, "SSCommand6");
      ASSERT_TRUE(nastepny->isVisible());
      QTest::mouseClick(nastepny, Qt::LeftButton);
    }
  }
  auto *zapisz = widget<QPushButton>(okno, "SSCommand5");
  ASSERT_TRUE(zapisz->isVisible());
  zdjecie(okno, "3-wszystkie-detale");

  // The drawn sizes, every part: 30 and 15 across, a ring of 7.5, 3 thick.
  auto *grid1 = widget<QTableView>(okno, "Grid1");
  const auto &nominalne = test::NominalnePodkladki;
  wyniki.assign(4, {});
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c <= 5; ++c) {
      const QString t = grid1->model()->index(r, c + 2).data().toString();
      wyniki[size_t(r)].push_back(formula::NaLiczbe(t));
      EXPECT_NEAR(wyniki[size_t(r)].back(), nominalne[r], test::TolerancjaPodkladki)
          << r << "/" << c << ": " << t.toStdString();
    }

  GdyOtwarte<ui::IDDanychOkno>([](ui::IDDanychOkno &id) {
    widget<QComboBox>(id, "Pole1")->setEditText(QStringLiteral("Jan Kowalski"));
    widget<QComboBox>(id, "Pole2")->setCurrentIndex(1);
    zdjecie(id, "4-identyfikacja");
    id.Zatwierdz();
  });
  QTest::mouseClick(zapisz, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sesja.ZapisTrwa(); }, 30000)); // saved beside
  EXPECT_TRUE(sesja.Zapisano());
}

void Droga(kova::CelKova cel) {
  Stacja st;
  ASSERT_EQ(st.przygotuj(cel), QString());
  auto &s = st.s;
  ui::Imagomet okno(s, st.d);
  okno.ustawOkna(ui::OknaProgramu(okno, s, st.d));
  okno.PoStarcie();
  okno.resize(1280, 800);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));

  // The washer: key 1 selects the first set.
  QTest::keyClick(&okno, Qt::Key_1);
  ASSERT_EQ(widget<QComboBox>(okno, "Combo1")->currentText(), "1. Podkładka");
  auto ramki = okno.findChildren<ui::RamkaWykresuOkno *>();
  std::sort(ramki.begin(), ramki.end(),
            [](auto *a, auto *b) { return a->geometry().top() < b->geometry().top(); });
  ASSERT_EQ(ramki.size(), 4);
  std::vector<qint64> przed;
  for (auto *r : ramki) {
    ASSERT_TRUE(r->isVisible());
    ASSERT_FALSE(r->obraz().wiersze.empty());
    przed.push_back(r->obraz().wiersze.back().ID.value_or(0));
  }
  auto *usun = widget<QPushButton>(okno, "Command10");
  EXPECT_FALSE(usun->isEnabled());
  zdjecie(okno, "1-okno-glowne");

  // F2: the measurement window, driven as the operator drives it.
  Wyniki wyniki;
  bool otwarte = false;
  GdyOtwarte<ui::Pomiar>([&](ui::Pomiar &pomiar) {
    otwarte = true;
    Mierz(pomiar, st, wyniki);
    if (pomiar.isVisible()) { // a failed step: the window must not stay open
      ADD_FAILURE() << "the measurement window did not close after the save";
      st.d.odpowiedz(Odpowiedz::Tak); // closing asks first
      pomiar.reject();
    }
  });
  QTest::keyClick(&okno, Qt::Key_F2);
  ASSERT_TRUE(otwarte);
  ASSERT_EQ(wyniki.size(), 4u);

  // Back in the main window: each chart's newest sample is the one just saved.
  const QString dzis = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto &o = ramki[i]->obraz();
    ASSERT_FALSE(o.wiersze.empty());
    const spc::WierszBazySPC &nowy = o.wiersze.back();
    EXPECT_NE(nowy.ID.value_or(0), przed[size_t(i)]);
    EXPECT_EQ(nowy.Data, dzis);
    EXPECT_EQ(nowy.IDn[0], QStringLiteral("Jan Kowalski"));
    const bool pojedyncze = o.parametr.TypKarty == 1; // the thickness: individual values
    const int n = pojedyncze ? 1 : 5;
    ASSERT_EQ(nowy.LP, n);
    for (int k = 0; k < n; ++k)
      EXPECT_NEAR(nowy.W[size_t(k)].value_or(0), wyniki[size_t(i)][size_t(k)], 5e-4) << k;
  }
  EXPECT_TRUE(usun->isEnabled());
  zdjecie(okno, "5-nowa-probka");

  // "&Usuń pomiar" (key Delete; it asks nothing): the charts are back where they were.
  QTest::keyClick(&okno, Qt::Key_Delete);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(ramki[i]->obraz().wiersze.back().ID.value_or(0), przed[size_t(i)]) << i;
  EXPECT_FALSE(usun->isEnabled());

  // "Ocena": the report window shows the findings of the demo month; any key closes it.
  QString tytul, raport;
  GdyOtwarte<ui::OcenaPom>([&](ui::OcenaPom &o) {
    tytul = o.windowTitle();
    raport = o.raport();
    zdjecie(o, "6-ocena");
    QTest::keyClick(&o, Qt::Key_Space);
  });
  QTest::mouseClick(widget<QPushButton>(okno, "Command14"), Qt::LeftButton);
  EXPECT_EQ(tytul, "Ocena stabilności parametrów");
  EXPECT_TRUE(raport.contains(QStringLiteral("Średnica zewnętrzna : "))) << raport.toStdString();
}

TEST(DrogaPomiaru, DemoStationFromStartToOcena) {
  zdjecia = true; // the SQLite road is the one photographed
  Droga({});
  zdjecia = false;
}

TEST(DrogaPomiaru, DemoStationFromStartToOcenaOnPostgreSQL) {
  kova::CelKova cel;
  if (!test::CelNaSerwerze(test::SerwerPG, cel))
    GTEST_SKIP() << "no test server (scripts/test starts them)";
  Droga(cel);
}

// The demo station's camera is the test picture: F2, "&Kamera" shows it live, the second press
// measures the frame.
TEST(DrogaPomiaru, DemoStationCameraIsTheTestPicture) {
  // As the demo's start sets it (scripts/run, the package's launcher).
  struct KameraTestowa {
    KameraTestowa() { qputenv(devices::ZmiennaKameryTestowej, "smpte"); }
    ~KameraTestowa() { qunsetenv(devices::ZmiennaKameryTestowej); }
  } testowa;
  Stacja st;
  ASSERT_EQ(st.przygotuj({}), QString());
  devices::KameraGStreamer kamera;
  ui::UrzadzeniaOkien urzadzenia;
  urzadzenia.kamera = &kamera;
  ui::Imagomet okno(st.s, st.d);
  okno.ustawOkna(ui::OknaProgramu(okno, st.s, st.d, urzadzenia));
  okno.PoStarcie();
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  bool zmierzony = false;
  GdyOtwarte<ui::Pomiar>([&](ui::Pomiar &pomiar) {
    auto *przycisk = widget<QPushButton>(pomiar, "Command1");
    auto *podglad = widget<ui::PodgladKamery>(pomiar, "ezVidCap1");
    if (przycisk->isEnabled()) {
      QTest::mouseClick(przycisk, Qt::LeftButton); // the live view
      if (QTest::qWaitFor([&] { return !podglad->klatka().isNull(); })) {
        QTest::mouseClick(przycisk, Qt::LeftButton); // the grab
        zmierzony = pomiar.sesja().jestObraz();
      }
    }
    st.d.odpowiedz(Odpowiedz::Tak); // closing asks first
    pomiar.reject();
  });
  QTest::keyClick(&okno, Qt::Key_F2);
  EXPECT_TRUE(zmierzony);
  EXPECT_EQ(st.d.odbierzTeksty(), QStringList{session::PytanieZamkniecia(false)});
}

} // namespace
