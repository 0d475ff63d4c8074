// The type-1 gauge study without its window: the figures against a hand computation, the
// verdict at 1.33, the stored study read back from the own SQLite file and an older file
// upgraded, values taken from the session's computation on a drawn part (and never saved as a
// sample), and the automatic path on a scripted camera.
#include "session/BadanieMiernika.h"
#include "DialogiSkryptowe.h"
#include "LocaleScope.h"
#include "PlytkaTestowa.h"
#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "ZestawPlytki.h"
#include "db/SchematMoj.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "session/RaportBadania.h"
#include "session/SesjaPomiarowa.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::session;

namespace {

// 12 x 10.003, 12 x 10.001 and one 10.002: mean 10.002; every deviation is 0.001 but one, so
// s = sqrt(24 * 0.001^2 / 24) = 0.001.
std::vector<double> ciag() {
  std::vector<double> v;
  for (int i = 0; i < 12; ++i) {
    v.push_back(10.003);
    v.push_back(10.001);
  }
  v.push_back(10.002);
  return v;
}

} // namespace

// Reference 10.000, T = 0.1: bias = 10.002 - 10.000 = 0.002;
// Cg = 0.2 * 0.1 / (6 * 0.001) = 0.02 / 0.006 = 3.333;
// Cgk = (0.1 * 0.1 - 0.002) / (3 * 0.001) = 0.008 / 0.003 = 2.667.
TEST(BadanieMiernika, FiguresOfAKnownSequenceMatchTheHandComputation) {
  const auto v = ciag();
  const WynikBadania w = PoliczBadanie(v, 10.0, 0.1);
  EXPECT_EQ(w.n, 25);
  EXPECT_NEAR(w.srednia, 10.002, 1e-12);
  EXPECT_NEAR(w.obciazenie, 0.002, 1e-12);
  EXPECT_NEAR(w.s, 0.001, 1e-12);
  ASSERT_TRUE(w.Cg && w.Cgk);
  EXPECT_NEAR(*w.Cg, 10.0 / 3, 1e-9);
  EXPECT_NEAR(*w.Cgk, 8.0 / 3, 1e-9);
  EXPECT_EQ(OcenaBadania(w), OcenaZdolny);

  // A bias beyond a tenth of T gives a negative Cgk; no spread at all gives no index.
  const WynikBadania przesuniety = PoliczBadanie(v, 9.99, 0.1);
  EXPECT_NEAR(*przesuniety.Cgk, (0.01 - 0.012) / 0.003, 1e-9);
  EXPECT_EQ(OcenaBadania(przesuniety), OcenaNiezdolny);
  const std::vector<double> rowne(25, 10.002);
  const WynikBadania bezRozrzutu = PoliczBadanie(rowne, 10.0, 0.1);
  EXPECT_EQ(bezRozrzutu.s, 0);
  EXPECT_FALSE(bezRozrzutu.Cg);
  EXPECT_EQ(OcenaBadania(bezRozrzutu), OcenaBrak);
}

// Judged at the computed value: 1.3279 is below the limit although two decimals show 1.33,
// so the figure shown gets a third decimal wherever two would read as the limit.
TEST(BadanieMiernika, VerdictBoundaryAtOnePointThreeThree) {
  const struct {
    double cg, cgk;
    const QString &ocena;
    const char *tekstCg;
  } przypadki[] = {
      {1.33, 1.33, OcenaZdolny, "1,330"},    {1.3349, 5, OcenaZdolny, "1,335"},
      {5, 1.3349, OcenaZdolny, "5,00"},      {1.3279, 5, OcenaNiezdolny, "1,328"},
      {5, 1.3279, OcenaNiezdolny, "5,00"},   {1.3249, 5, OcenaNiezdolny, "1,32"},
      {1.32996, 5, OcenaNiezdolny, "1,329"}, {1.0, 1.0, OcenaNiezdolny, "1,00"},
  };
  for (const auto &p : przypadki) {
    WynikBadania w;
    w.Cg = p.cg;
    w.Cgk = p.cgk;
    EXPECT_EQ(OcenaBadania(w), p.ocena) << p.cg << " " << p.cgk;
    EXPECT_EQ(TekstIndeksu(w.Cg).replace('.', ','), QString::fromUtf8(p.tekstCg)) << p.cg;
  }
  EXPECT_EQ(TekstIndeksu(std::nullopt), "-");
  // The same boundary reached through the formula: s = 0.001 and T = 0.0399 give Cg = 1.33.
  std::vector<double> v = ciag();
  for (double &x : v)
    x -= 0.002; // bias 0
  const WynikBadania w = PoliczBadanie(v, 10.0, 0.0399);
  EXPECT_NEAR(*w.Cg, 1.33, 1e-9);
  EXPECT_EQ(OcenaBadania(w), OcenaZdolny);
}

TEST(BadanieMiernika, NumbersAsTypedOrShown) {
  EXPECT_EQ(LiczbaZTekstu("10,250"), 10.25);
  EXPECT_EQ(LiczbaZTekstu(" 2.5 "), 2.5);
  EXPECT_EQ(LiczbaZTekstu("-0,004"), -0.004);
  EXPECT_FALSE(LiczbaZTekstu("Błąd"));
  EXPECT_FALSE(LiczbaZTekstu(""));
  // A Polish desktop groups digits with a no-break space.
  test::LocaleScope pl("pl_PL");
  EXPECT_EQ(LiczbaZTekstu(formula::formatNumber(1234.5, "#,##0.0")), 1234.5);
}

namespace {

// A program folder with its own database holding the plate's set (ZestawPlytki.h).
class Badanie : public ::testing::Test {
protected:
  void SetUp() override {
    s.KatalogProgramu = program.path();
    auto b = db::PrzygotujBazeMoja(program.path(), "badanie", d);
    ASSERT_TRUE(b.polaczenie.isValid());
    s.BazaMoja = sets::MagazynZestawow(b.polaczenie);
    s.SkalaX = s.SkalaY = 0.05f;
    s.RekordUstawien.CzyEndPom = false;
    test::DodajZestawPlytki(s.BazaMoja);
    plik = program.file("plytka.bmp");
    ASSERT_TRUE(platform::ZapiszBMP(test::Plytka({480, 340}), plik).ok());
  }
  ZalozeniaBadania zalozenia(int planowane = 25) const {
    ZalozeniaBadania z;
    z.parametr = 1;
    z.wzorzec = 10.0;
    z.T = 0.1;
    z.planowane = planowane;
    z.Operator = "Kowalski";
    return z;
  }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  QString plik;
};

// The plate with its right side moved by `dx` pixels (one pixel is 0.05).
QImage plytka(int dx) {
  QImage o(480, 340, QImage::Format_RGB32);
  o.fill(Qt::white);
  QPainter p(&o);
  p.fillRect(QRect(100, 80, 200 + dx, 120), Qt::black);
  return o;
}

} // namespace

TEST_F(Badanie, StartRefusesWhatCannotBeJudged) {
  BadanieMiernika b(s, 9);
  EXPECT_EQ(b.ListaParametrow(), (QStringList{"1. Szerokość", "2. Wysokość"}));
  ASSERT_TRUE(b.TolerancjaDomyslna(1));
  EXPECT_NEAR(*b.TolerancjaDomyslna(1), 0.1, 1e-9);
  const struct {
    int parametr;
    double T;
    int planowane;
    const char *powod;
  } przypadki[] = {
      {0, 0.1, 25, "Wybierz parametr badania."},
      {3, 0.1, 25, "Wybierz parametr badania."},
      {1, 0, 25, "Tolerancja T musi być większa od zera."},
      {1, 0.1, 24, "Liczba pomiarów musi wynosić od 25 do 50."},
      {1, 0.1, 51, "Liczba pomiarów musi wynosić od 25 do 50."},
  };
  for (const auto &p : przypadki) {
    ZalozeniaBadania z = zalozenia(p.planowane);
    z.parametr = p.parametr;
    z.T = p.T;
    const platform::Wynik w = b.Rozpocznij(z);
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.opis, QString::fromUtf8(p.powod));
    EXPECT_FALSE(b.trwa());
  }
  EXPECT_FALSE(b.Dodaj(10).ok());
}

// The 25th value finishes the study and stores it with its values; the row and the values read
// back from the file give the same picture, and a second study comes first in the list.
TEST_F(Badanie, FinishedStudyIsStoredWithItsValuesAndReadBack) {
  BadanieMiernika b(s, 9);
  b.zegar = [] { return QDateTime(QDate(2026, 12, 13), QTime(14, 30)); };
  ASSERT_TRUE(b.Rozpocznij(zalozenia()).ok());
  const auto v = ciag();
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    ASSERT_TRUE(b.Dodaj(v[i]).ok());
  b.UsunOstatnia();
  EXPECT_EQ(b.wartosci().size(), 23u);
  ASSERT_TRUE(b.Dodaj(v[23]).ok());
  EXPECT_TRUE(b.Historia().empty());
  ASSERT_TRUE(b.Dodaj(v[24]).ok());
  EXPECT_TRUE(b.zakonczone());
  EXPECT_TRUE(b.zapisane());
  EXPECT_FALSE(b.Dodaj(10).ok());

  const auto historia = b.Historia();
  ASSERT_EQ(historia.size(), 1u);
  const auto &r = historia[0];
  EXPECT_EQ(r.IDP, 9);
  EXPECT_EQ(r.Parametr, "Szerokość");
  EXPECT_EQ(r.Data, "2026-12-13");
  EXPECT_EQ(r.Czas, "14:30");
  EXPECT_EQ(r.Operator, "Kowalski");
  EXPECT_EQ(r.Liczba, 25);
  EXPECT_NEAR(*r.Cg, 10.0 / 3, 1e-5);
  EXPECT_NEAR(*r.Cgk, 8.0 / 3, 1e-5);
  EXPECT_EQ(r.Ocena, OcenaZdolny);
  const ObrazBadania o = b.ObrazZapisanego(r);
  ASSERT_EQ(o.wartosci.size(), 25u);
  for (std::size_t i = 0; i < v.size(); ++i)
    EXPECT_NEAR(o.wartosci[i], v[i], 1e-5) << i;
  EXPECT_EQ(o.format, "0.000");
  EXPECT_NEAR(o.wynik.s, 0.001, 1e-7);
  EXPECT_EQ(o.ocena, OcenaZdolny);

  // The printable result of the stored study is a PDF file.
  const QString pdf = program.file("badanie.pdf");
  ASSERT_TRUE(ZapiszRaportBadania(pdf, o).ok());
  EXPECT_TRUE(test::CzytajPlik(pdf).startsWith("%PDF"));
  EXPECT_FALSE(ZapiszRaportBadania(program.file("brak/folderu/x.pdf"), o).ok());
  // Its progress ends at the whole; stopped after the chart, no file is written.
  {
    std::vector<platform::Postep::Stan> stany;
    platform::Postep postep([&](const auto &st) { stany.push_back(st); });
    ASSERT_TRUE(ZapiszRaportBadania(program.file("b2.pdf"), o, &postep).ok());
    ASSERT_GT(stany.size(), 3u);
    EXPECT_EQ(stany.back().czesc, stany.back().calosc);
    platform::Postep *p = nullptr;
    platform::Postep stop([&](const auto &st) {
      if (st.czesc >= 2)
        p->przerwij();
    });
    p = &stop;
    EXPECT_FALSE(ZapiszRaportBadania(program.file("b3.pdf"), o, &stop).ok());
    EXPECT_FALSE(QFile::exists(program.file("b3.pdf")));
  }

  ASSERT_TRUE(b.Rozpocznij(zalozenia()).ok());
  for (int i = 0; i < 25; ++i)
    ASSERT_TRUE(b.Dodaj(10.0 + (i % 2) * 0.01).ok());
  const auto dwa = b.Historia();
  ASSERT_EQ(dwa.size(), 2u);
  EXPECT_GT(dwa[0].ID, dwa[1].ID);
  EXPECT_EQ(dwa[0].Ocena, OcenaNiezdolny);
}

// A study whose values cannot be written stays finished in memory and is stored on the next
// try; nothing half-written is left behind.
TEST_F(Badanie, StudyThatCannotBeStoredIsKeptForAnotherTry) {
  QSqlDatabase db = test::PolaczenieTestowe(program.file("Imagomet.MDB"));
  ASSERT_TRUE(QSqlQuery(db).exec("Alter Table Imagomet_BadanieWartosci Rename To Odlozone"));
  BadanieMiernika b(s, 9);
  ASSERT_TRUE(b.Rozpocznij(zalozenia()).ok());
  const auto v = ciag();
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    ASSERT_TRUE(b.Dodaj(v[i]).ok());
  const platform::Wynik w = b.Dodaj(v.back());
  EXPECT_FALSE(w.ok());
  EXPECT_TRUE(w.opis.startsWith("Nie zapisano badania miernika:\r"));
  EXPECT_TRUE(b.zakonczone());
  EXPECT_FALSE(b.zapisane());
  EXPECT_TRUE(b.Historia().empty()); // the study row was rolled back with its values

  ASSERT_TRUE(QSqlQuery(db).exec("Alter Table Odlozone Rename To Imagomet_BadanieWartosci"));
  ASSERT_TRUE(b.Zapisz().ok());
  EXPECT_TRUE(b.zapisane());
  ASSERT_EQ(b.Historia().size(), 1u);
  EXPECT_EQ(s.BazaMoja.WartosciBadania(b.Historia()[0].ID)->size(), 25u);
}

// A file from before the gauge study gets both tables at start-up, keeps its sets, and a study
// table lacking a column gains it.
TEST_F(Badanie, OlderOwnDatabaseGainsTheStudyTables) {
  QSqlDatabase db = test::PolaczenieTestowe(program.file("Imagomet.MDB"));
  ASSERT_TRUE(QSqlQuery(db).exec("Drop Table Imagomet_BadanieWartosci"));
  ASSERT_TRUE(QSqlQuery(db).exec("Drop Table Imagomet_BadanieMiernika"));
  ASSERT_TRUE(QSqlQuery(db).exec(
      "Create Table Imagomet_BadanieMiernika (ID INTEGER PRIMARY KEY, IDP int, Cg real)"));
  auto b = db::PrzygotujBazeMoja(program.path(), "badanie2", d);
  ASSERT_TRUE(b.polaczenie.isValid());
  EXPECT_TRUE(b.zatwierdzono);
  for (const auto &t : db::TabeleMoje()) {
    const QSqlRecord rekord = b.polaczenie.record(t.nazwa);
    for (const auto &k : t.kolumny)
      EXPECT_GE(rekord.indexOf(k.nazwa), 0) << t.nazwa << "." << k.nazwa;
  }
  s.BazaMoja = sets::MagazynZestawow(b.polaczenie);
  BadanieMiernika badanie(s, 9);
  EXPECT_EQ(badanie.zestaw().id(), 9);
  ASSERT_TRUE(badanie.Rozpocznij(zalozenia()).ok());
  for (double v : ciag())
    ASSERT_TRUE(badanie.Dodaj(v).ok());
  EXPECT_EQ(badanie.Historia().size(), 1u);
}

// By hand: the session computes the width from two points on the drawn plate as always; the
// study takes the shown value at each confirmation, the part starts again from the same source,
// the last value closes the window, and nothing is ever saved as a sample.
TEST_F(Badanie, ValuesComeFromTheSessionsComputationAndNoSampleIsSaved) {
  test::LocaleScope pl("pl_PL"); // the cells show "10,000"
  BadanieMiernika b(s, 9);
  ASSERT_TRUE(b.Rozpocznij(zalozenia()).ok());
  ASSERT_TRUE(b.PrzygotujPomiar().ok());
  SesjaPomiarowa sesja(s, b.zestaw(), d);
  PomiarDoBadania pomiar(sesja, b, d);
  QSignalSpy ponow(&sesja, &SesjaPomiarowa::ponowZrodlo);
  QSignalSpy zamknij(&sesja, &SesjaPomiarowa::zamknij);

  // Nothing computed yet: refused and said.
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  EXPECT_FALSE(pomiar.MoznaPrzyjac());
  pomiar.Przyjmij();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Parametr Szerokość nie jest jeszcze zmierzony."});
  EXPECT_TRUE(b.wartosci().empty());

  std::vector<double> oczekiwane;
  for (int i = 0; i < 25; ++i) {
    if (i > 0)
      ASSERT_TRUE(sesja.ZPliku(plik).ok());
    const int dx = i % 3 - 1; // the second point a pixel left, on, or right
    sesja.UstawPunkt(1, {100, 140});
    sesja.UstawPunkt(2, {300.0 + dx, 140});
    oczekiwane.push_back(10.0 + dx * 0.05);
    if (dx == 0)
      EXPECT_EQ(sesja.wyniki().tekst(1, 1), "10,000");
    ASSERT_TRUE(pomiar.MoznaPrzyjac()) << i;
    EXPECT_FALSE(sesja.Zapisz({}, QDateTime::currentDateTime()).ok());
    pomiar.Przyjmij();
    if (i < 24) {
      EXPECT_FALSE(sesja.punkt(1).jest()) << "the repetition starts afresh";
      EXPECT_TRUE(sesja.wyniki().tekst(1, 1).isEmpty());
    }
  }
  EXPECT_EQ(ponow.count(), 24);
  EXPECT_EQ(ponow.first().at(0).value<ZrodloObrazu>(), ZrodloObrazu::Plik);
  EXPECT_EQ(zamknij.count(), 1);
  ASSERT_EQ(b.wartosci().size(), 25u);
  for (std::size_t i = 0; i < 25; ++i)
    EXPECT_NEAR(b.wartosci()[i], oczekiwane[i], 1e-9) << i;
  EXPECT_TRUE(b.zapisane());
  // 9 x 9.95, 8 x 10.00, 8 x 10.05: mean 9.998, deviations -0.048, 0.002 and 0.052, so
  // s = sqrt((9 * 0.002304 + 8 * 0.000004 + 8 * 0.002704) / 24) = sqrt(0.0424 / 24) = 0.0420;
  // Cg = 0.02 / 0.252 = 0.08: not capable.
  const ObrazBadania o = b.obraz();
  EXPECT_NEAR(o.wynik.srednia, 9.998, 1e-9);
  EXPECT_NEAR(o.wynik.s, std::sqrt(0.0424 / 24), 1e-9);
  EXPECT_EQ(o.ocena, OcenaNiezdolny);
  EXPECT_FALSE(sesja.Zapisano());
  EXPECT_FALSE(s.ZapisanoProbke);
  EXPECT_FALSE(QDir(program.file("Pliki")).exists());
}

// Automatically: the camera's frame is grabbed, the taught points placed on the plate's sides
// and the width computed, again and again; the plate's right side moves between the frames.
// A camera that stops giving frames ends the run and keeps what was taken.
TEST_F(Badanie, AutomaticPathMeasuresTheCameraFramesUntilTheStudyIsDone) {
  QDir(program.path()).mkdir("Obrazy wzorcowe");
  ASSERT_TRUE(
      platform::ZapiszBMP(test::Plytka({480, 340}), program.file("Obrazy wzorcowe/wzor.bmp")).ok());
  sets::WierszObrazu obraz;
  obraz.IDP = 9;
  obraz.Lp = 1;
  obraz.Nazwa = "Widok";
  obraz.Plik = "wzor.bmp";
  ASSERT_TRUE(s.BazaMoja.Dodaj(obraz).ok());

  test::KameraSkryptowa kamera;
  kamera.zrodla = {{"Źródło testowe", "vivid"}};
  BadanieMiernika b(s, 9);
  ASSERT_TRUE(b.Rozpocznij(zalozenia(30)).ok());
  int klatki = 0;
  kamera.klatka = plytka(0);
  const platform::Wynik w = b.ZmierzAutomatycznie(&kamera, d, [&] {
    ++klatki;
    kamera.klatka = plytka(klatki % 2); // the plate as taught, then a pixel wider, ...
    return false;
  });
  ASSERT_TRUE(w.ok()) << w.opis.toStdString();
  EXPECT_EQ(klatki, 30);
  ASSERT_EQ(b.wartosci().size(), 30u);
  EXPECT_NEAR(b.wartosci()[0], 10.0, 1e-9);
  EXPECT_GT(b.wartosci()[1], 10.0);
  EXPECT_EQ(b.wartosci()[2], b.wartosci()[0]);
  EXPECT_EQ(b.wartosci()[3], b.wartosci()[1]);
  EXPECT_TRUE(b.zapisane());

  ASSERT_TRUE(b.Rozpocznij(zalozenia()).ok());
  klatki = 0;
  kamera.klatka = plytka(0);
  const platform::Wynik awaria = b.ZmierzAutomatycznie(&kamera, d, [&] {
    if (++klatki == 4)
      kamera.klatka = QImage();
    return false;
  });
  EXPECT_EQ(awaria.opis, "Problemy z komunikacją - przerwano pomiar automatyczny !");
  EXPECT_EQ(b.wartosci().size(), 4u);
  EXPECT_TRUE(b.trwa());
  EXPECT_FALSE(QDir(program.file("Pliki")).exists());
}

// The study rides on the session only while it watches it: meanwhile neither save starts, and
// once it is gone the same session saves again.
TEST_F(Badanie, ASessionIsWithoutSavesOnlyWhileAStudyWatchesIt) {
  BadanieMiernika b(s, 9);
  ASSERT_TRUE(b.Rozpocznij(zalozenia()).ok());
  ASSERT_TRUE(b.PrzygotujPomiar().ok());
  SesjaPomiarowa sesja(s, b.zestaw(), d);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.UstawPunkt(1, {100, 140});
  sesja.UstawPunkt(2, {300, 140});
  ASSERT_FALSE(sesja.wyniki().tekst(1, 1).isEmpty());
  {
    PomiarDoBadania pomiar(sesja, b, d);
    EXPECT_TRUE(sesja.BezZapisu());
    EXPECT_TRUE(pomiar.MoznaPrzyjac());
    EXPECT_EQ(sesja.Zapisz({}, QDateTime::currentDateTime()).opis,
              "Badanie miernika nie zapisuje pomiarów.");
    EXPECT_FALSE(sesja.ZapiszWTle({}, QDateTime::currentDateTime()));
    EXPECT_FALSE(sesja.ZapisTrwa());
  }
  EXPECT_FALSE(sesja.BezZapisu());
  EXPECT_TRUE(b.wartosci().empty()); // nothing was confirmed
  EXPECT_FALSE(sesja.wyniki().tekst(1, 1).isEmpty());
  s.AnalitykaSPC = false; // the text files only
  EXPECT_TRUE(sesja.Zapisz({}, QDateTime::currentDateTime()).ok());
  EXPECT_TRUE(sesja.Zapisano());
}
