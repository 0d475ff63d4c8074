// The automatic cycle without its window: scripted DSR edges and camera frames of a drawn part
// shifted from its reference, the storage of every n-th sample, a point that cannot be found,
// the stop within one polling period, a camera that fails, and the identification asked once.
#include "session/PomiarAuto.h"
#include "DialogiSkryptowe.h"
#include "PlytkaTestowa.h"
#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "app/Start.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "session/BazaKova.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::session;

namespace {

QImage czesc(QPoint przesuniecie = {}) {
  return test::Plytka({480, 340}, przesuniecie);
}

// Runs the event loop until the condition holds (false after the time limit).
bool czekajNa(const std::function<bool()> &warunek, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!warunek()) {
    if (t.elapsed() > ms)
      return false;
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  return true;
}

int linie(const QString &plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly))
    return 0;
  return static_cast<int>(f.readAll().count('\n'));
}

class Automat : public ::testing::Test {
protected:
  void SetUp() override {
    s.KatalogProgramu = program.path();
    QDir(program.path()).mkdir("Obrazy wzorcowe");
    ASSERT_TRUE(platform::ZapiszBMP(czesc(), program.file("Obrazy wzorcowe/wzor.bmp")).ok());
    ustawStan();
    przygotujZestaw();
  }
  void ustawStan() {
    s.SkalaX = s.SkalaY = 0.05f;
    s.LiczbaPowtorzen = 5;
    auto &u = s.RekordUstawien;
    u.NrComE = 2;
    u.CzestoscZapisow = 3;
    u.BrakDopasowania = false;
    u.LiczbaGlowic = 0;
    u.CzyEndPom = false;
  }
  void przygotujZestaw() {
    auto &r = zestaw.RekordZestawu.emplace();
    r.ID = 9;
    r.LiczbaO = 1;
    r.LiczbaP = 5;
    r.SkalaD = 1;
    r.Celownik = 20;
    sets::WierszObrazu o;
    o.Lp = 1;
    o.Plik = "wzor.bmp";
    zestaw.ObrazyZestawu = {o};
    int id = 0;
    for (const char *f : {"Abs(X1 - X2)", "Abs(Y3 - Y4)"}) {
      sets::WierszParametru p;
      p.ID = ++id;
      p.Lp = id;
      p.Formula = f;
      p.Format = "0.000";
      p.NrObraz = 1;
      zestaw.ParametryZestawu.push_back(p);
    }
    // Taught on the reference: the plate's left, right, top and bottom sides.
    const QPointF taught[] = {{100, 140}, {300, 140}, {200, 80}, {200, 200}};
    int nr = 0;
    for (QPointF p : taught) {
      sets::WierszKlikniecia k;
      k.Nr = ++nr;
      k.NrObraz = 1;
      k.PozX = static_cast<float>(p.x());
      k.PozY = static_cast<float>(p.y());
      k.S_X = k.S_Y = 20;
      zestaw.KliknieciaZestawu.push_back(k);
    }
    kamera.zrodla = {{"Źródło testowe", "vivid"}};
  }
  QString csv(int parametr) const {
    return program.file("Pliki/9_" + QString::number(parametr) + ".csv");
  }
  // One part: the sensor goes high, then low; the cycle then waits for the next one.
  void impuls(PomiarAuto &a) {
    czujnik.linia = true;
    ASSERT_TRUE(czekajNa([&] { return a.stan() == StanAutomatu::CzekaNaZwolnienie; }));
    czujnik.linia = false;
    ASSERT_TRUE(czekajNa([&] { return a.stan() == StanAutomatu::CzekaNaSygnal; }));
  }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  test::KameraSkryptowa kamera;
  test::CzujnikSkryptowy czujnik;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
};

} // namespace

// The plate is grabbed 30 and 20 pixels away from where it was taught: the alignment brings the
// taught points to its sides, which the edge search then finds exactly.
TEST_F(Automat, SensorEdgesMeasureTheShiftedPartAndStoreEveryThirdSample) {
  kamera.klatka = czesc({30, 20});
  PomiarAuto a(s, zestaw, d, &kamera, &czujnik);
  ASSERT_TRUE(a.AutomatDostepny());
  EXPECT_EQ(czujnik.otwarte, std::vector<int>{2});
  a.StartStop();
  EXPECT_EQ(a.stan(), StanAutomatu::CzekaNaSygnal);
  EXPECT_TRUE(kamera.podglad());
  EXPECT_EQ(a.Podpowiedz(), "Czekam na sygnał startu przetwarzania !");

  // The sensor held active: nothing is grabbed until the line drops.
  czujnik.linia = true;
  ASSERT_TRUE(czekajNa([&] { return a.stan() == StanAutomatu::CzekaNaZwolnienie; }));
  czekajNa([] { return false; }, 60);
  EXPECT_TRUE(kamera.zapisanePliki.isEmpty());
  czujnik.linia = false;
  ASSERT_TRUE(czekajNa([&] { return a.stan() == StanAutomatu::CzekaNaSygnal; }));
  EXPECT_EQ(kamera.zapisanePliki, QStringList{program.file("temp.bmp")});
  EXPECT_EQ(a.NrPomiaru(), 2);
  EXPECT_EQ(a.sesja().wyniki().tekst(1, 1), formula::formatNumber(10, "0.000"));
  EXPECT_EQ(a.sesja().wyniki().tekst(2, 1), formula::formatNumber(6, "0.000"));

  // Samples 3, 6 and 9 are stored; the others are computed and cleared.
  for (int czesc = 2; czesc <= 45; ++czesc) {
    impuls(a);
    if (czesc % 5 == 0) {
      EXPECT_EQ(linie(csv(1)), czesc / 15) << "after sample " << czesc / 5;
    }
  }
  EXPECT_EQ(a.ZapisaneProbki(), 3);
  EXPECT_EQ(linie(csv(2)), 3);
  EXPECT_EQ(a.NrPomiaru(), 1);
  EXPECT_TRUE(a.sesja().wyniki().tekst(1, 1).isEmpty());
  EXPECT_TRUE(s.ZapisanoProbke);
  a.StartStop();
  EXPECT_EQ(a.stan(), StanAutomatu::Bezczynny);
}

// The stop ends the wait at once: the line is not read again afterwards.
TEST_F(Automat, StopEndsTheWaitWithinOnePollingPeriod) {
  kamera.klatka = czesc();
  PomiarAuto a(s, zestaw, d, &kamera, &czujnik);
  a.StartStop();
  ASSERT_TRUE(czekajNa([&] { return czujnik.odczyty >= 3; }));
  a.StartStop();
  EXPECT_EQ(a.stan(), StanAutomatu::Bezczynny);
  EXPECT_FALSE(a.PracaAutomatyczna());
  const int odczyty = czujnik.odczyty;
  czujnik.linia = true;
  czekajNa([] { return false; }, 50);
  EXPECT_EQ(czujnik.odczyty, odczyty);
  EXPECT_TRUE(kamera.zapisanePliki.isEmpty());
}

// Without NrComE the cycle runs on "&Ręcznie". A frame without the part leaves its points
// "Błąd" and the same part column is measured again; a camera that gives no frame ends the cycle.
TEST_F(Automat, PointNotFoundRepeatsThePartAndCameraFailureStops) {
  s.RekordUstawien.NrComE.reset();
  PomiarAuto a(s, zestaw, d, &kamera, &czujnik);
  EXPECT_TRUE(czujnik.otwarte.empty());
  ASSERT_TRUE(a.AutomatDostepny());
  a.StartStop();
  QImage pusta(480, 340, QImage::Format_RGB32);
  pusta.fill(Qt::white);
  kamera.klatka = pusta;
  a.Recznie();
  EXPECT_EQ(a.stan(), StanAutomatu::CzekaNaSygnal);
  EXPECT_TRUE(a.Blad(1));
  EXPECT_EQ(a.NrPomiaru(), 1);
  EXPECT_TRUE(a.sesja().wyniki().tekst(1, 1).isEmpty());
  kamera.klatka = czesc({-15, 10});
  a.Recznie();
  EXPECT_FALSE(a.Blad(1));
  EXPECT_EQ(a.NrPomiaru(), 2);
  EXPECT_EQ(a.sesja().wyniki().tekst(1, 1), formula::formatNumber(10, "0.000"));

  kamera.klatka = QImage();
  a.Recznie();
  EXPECT_FALSE(a.PracaAutomatyczna());
  EXPECT_EQ(a.stan(), StanAutomatu::Bezczynny);
  EXPECT_EQ(a.Podpowiedz(), "Problemy z komunikacją - przerwano pomiar automatyczny !");
}

TEST_F(Automat, PortThatDoesNotOpenDisablesTheCycle) {
  czujnik.otwieraSie = false;
  PomiarAuto a(s, zestaw, d, &kamera, &czujnik);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{platform::KomunikatPortuCzujnika});
  EXPECT_FALSE(a.AutomatDostepny());
  a.StartStop();
  EXPECT_EQ(a.stan(), StanAutomatu::Bezczynny);
}

// With SPC analysis the identification is asked before the first stored sample only; a cancel
// stores nothing and it is asked again at the next one. The rows land in the real SQLite file.
TEST_F(Automat, IdentificationIsAskedOnceAndACancelStoresNothing) {
  test::ScopedConfigHome home;
  test::TempFolder spcFolder;
  QString blad;
  ASSERT_TRUE(test::NowaBazaKova(test::CelKova(1, nullptr, spcFolder.path()), &blad))
      << blad.toStdString();
  ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej)
      << d.odbierzTeksty().join("|").toStdString();
  ASSERT_TRUE(s.AnalitykaSPC);
  ustawStan();
  s.RekordUstawien.CzestoscZapisow = 1;
  s.LiczbaPowtorzen = 1;
  QSqlQuery(QSqlDatabase::database(s.NazwaPolaczeniaSPC)).exec("Delete from SPC_Baza");
  QSqlQuery(QSqlDatabase::database(s.NazwaPolaczeniaSPC))
      .exec("Update SPC_Setap Set Probka=1 Where ID=2");
  zestaw.ParametryZestawu[0].IDPK = 1;
  zestaw.ParametryZestawu[0].IDPP = 2;
  s.RekordUstawien.NrComE.reset();

  kamera.klatka = czesc();
  PomiarAuto a(s, zestaw, d, &kamera, &czujnik);
  int pytania = 0;
  a.UstawPytanieIdentyfikacji([&]() -> std::optional<IDDanych> {
    if (++pytania == 1)
      return std::nullopt;
    return IDDanych{{"Zmiana A", "Tokarka 2", "Kowalski", "x", "y"}};
  });
  a.StartStop();
  a.Recznie(); // sample 1: cancelled, nothing stored
  EXPECT_EQ(pytania, 1);
  EXPECT_EQ(a.ZapisaneProbki(), 0);
  // A stored sample is written beside the window; the cycle waits for it before the next part.
  const auto poZapisie = [&] { return a.stan() == StanAutomatu::CzekaNaSygnal; };
  a.Recznie(); // sample 2: asked again, stored
  ASSERT_TRUE(czekajNa(poZapisie));
  a.Recznie(); // sample 3: stored without asking
  ASSERT_TRUE(czekajNa(poZapisie));
  EXPECT_EQ(pytania, 2);
  EXPECT_EQ(a.ZapisaneProbki(), 2) << d.odbierzTeksty().join("|").toStdString();
  QSqlQuery q(QSqlDatabase::database(s.NazwaPolaczeniaSPC));
  ASSERT_TRUE(q.exec("Select Count(*) from SPC_Baza") && q.next());
  EXPECT_EQ(q.value(0).toInt(), 2);
  a.StartStop();
}

// The sample is stored beside the window: until the save ends no next part is taken, and the
// stop still works then; the cycle ends once the save is through.
TEST_F(Automat, TheNextPartWaitsForTheSaveAndStopStillWorks) {
  s.RekordUstawien.NrComE.reset();
  s.RekordUstawien.CzestoscZapisow = 1;
  s.LiczbaPowtorzen = 1;
  kamera.klatka = czesc();
  PomiarAuto a(s, zestaw, d, &kamera, &czujnik);
  a.StartStop();
  a.Recznie();
  EXPECT_EQ(a.stan(), StanAutomatu::Zapisuje);
  EXPECT_EQ(a.Podpowiedz(), "Zapisywanie…");
  a.Recznie(); // no part while the sample is being stored
  EXPECT_EQ(kamera.zapisanePliki.size(), 1);
  a.StartStop();
  EXPECT_FALSE(a.PracaAutomatyczna());
  EXPECT_EQ(a.stan(), StanAutomatu::Zapisuje);
  ASSERT_TRUE(czekajNa([&] { return a.stan() == StanAutomatu::Bezczynny; }));
  EXPECT_EQ(a.ZapisaneProbki(), 1);
  EXPECT_EQ(linie(csv(1)), 1);
  EXPECT_EQ(a.NrPomiaru(), 1);
  EXPECT_TRUE(a.sesja().wyniki().tekst(1, 1).isEmpty());
}
