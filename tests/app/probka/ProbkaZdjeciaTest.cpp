// The sample window's content for a sample the measurement session stored with its archive
// pictures (a demo part measured at its taught points), on the SQLite KOVA file and on the real
// PostgreSQL and MariaDB servers: values, identification with its captions, limits, records,
// thumbnails of the archived pictures with their overlays; samples without link rows (older ones,
// the automatic window's) and a picture gone from disk say so.
#include "ProgramZKova.h"
#include "SerweryTestowe.h"
#include "ZestawDemo.h"
#include "app/DaneProbki.h"
#include "app/KalibracjaZestawu.h"
#include "app/PoleceniaGlowne.h"
#include "db/SchematMoj.h"
#include "session/SesjaPomiarowa.h"
#include "session/Zapis.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

const test::Serwer PlikSQLite{"SQLite", 1, nullptr};

class ProbkaZeZdjeciami : public ::testing::TestWithParam<test::Serwer> {
protected:
  void SetUp() override {
    kova::CelKova cel;
    cel.typBazy = 1;
    if (GetParam().prefiks && !test::CelNaSerwerze(GetParam(), cel))
      GTEST_SKIP() << "no test server (scripts/test starts them)";
    ASSERT_EQ(program.uruchom(cel), QString());
    d.odbierz();
    QString blad;
    ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
    s.RekordUstawien.ArchiwumP = s.KatalogProgramu;
    s.RekordUstawien.OznaczenieS = "MP1";
    s.RekordUstawien.CzyEndPom = false;
  }

  // The washer measured at its taught points on its two part photos.
  void zmierz(session::SesjaPomiarowa &sesja) {
    const QString zdjecia = demo::KatalogZdjec(s.KatalogProgramu);
    sesja.WybierzObraz(0);
    ASSERT_TRUE(sesja.ZPliku(zdjecia + "/1_02_1.jpg").ok());
    d.odpowiedz(platform::Odpowiedz::Nie); // "... czy załadować następny obraz ?"
    sesja.PomiarAutomatyczny();
    sesja.WybierzObraz(1);
    ASSERT_TRUE(sesja.ZPliku(zdjecia + "/1_02_2.jpg").ok());
    sesja.PomiarAutomatyczny();
    d.odbierz();
  }

  // The mean grey-level difference of two pictures of one size.
  static double roznica(const QImage &a, const QImage &b) {
    double suma = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        suma += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return suma / (a.width() * a.height());
  }

  test::ProgramZKova program;
  app::StanProgramu &s = program.s;
  test::DialogiSkryptowe &d = program.d;
};

} // namespace

TEST_P(ProbkaZeZdjeciami, AStoredSampleShowsItsValuesRecordsAndArchivedPictures) {
  const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(0));
  ASSERT_EQ(z.ObrazyZestawu.size(), 2u);
  app::KalibracjaZestawu(s, z);
  session::SesjaPomiarowa sesja(s, z, d);
  ASSERT_NO_FATAL_FAILURE(zmierz(sesja));
  const QString wartosc = sesja.wyniki().tekst(1, 1);
  ASSERT_FALSE(wartosc.isEmpty());

  // The automatic window's save a minute earlier archives no picture; then the operator's.
  const QDateTime automat(QDate(2026, 12, 13), QTime(10, 14));
  const QDateTime chwila(QDate(2026, 12, 13), QTime(10, 15));
  const session::IDDanych id{{"Jan Kowalski", "II"}};
  const auto doZapisu = sesja.DoZapisu(id, automat, session::WariantZapisu::Automat);
  ASSERT_TRUE(session::SekwencjaZapisu(doZapisu, session::ZrobUstawienia(s, doZapisu), s.BazaSPC,
                                       s.BazaMoja)
                  .wynik.ok());
  ASSERT_TRUE(sesja.Zapisz(id, chwila).ok()) << d.odbierzTeksty().join("|").toStdString();

  const auto &p = z.ParametryZestawu[0];
  const spc::ObrazRamki o = app::DaneRamki(s, p, 1, {}, {});
  ASSERT_GE(o.wiersze.size(), 3u);
  const int ostatnia = int(o.wiersze.size()) - 1;

  // The note attached afterwards, and a non-conformity of the common list, show their texts.
  spc::WierszNotatkiSPC n;
  n.IDP = p.IDPP;
  n.Opis = "Zmiana narzędzia po pomiarze";
  ASSERT_TRUE(s.BazaSPC.DodajNotatke(n).ok());
  const auto niezgodnosci = s.BazaSPC.Lista(spc::ListaJakosci::Niezgodnosci, 0).wartosc;
  ASSERT_FALSE(niezgodnosci.empty());
  ASSERT_TRUE(s.BazaSPC
                  .WTransakcji([&] {
                    return s.BazaSPC.PolaczZProbka(
                        *o.wiersze.back().ID, {"IDNot", "IDNie", "IleNie"},
                        {QVariant(*n.ID), QVariant(*niezgodnosci[0].ID), 3});
                  })
                  .ok());
  const spc::ObrazRamki po = app::DaneRamki(s, p, 1, {}, {});

  const app::DaneProbki dane = app::ZbierzProbke(s, po, ostatnia);
  EXPECT_EQ(dane.blad, "");
  EXPECT_EQ(dane.data, "2026-12-13");
  EXPECT_EQ(dane.czas, "10:15");
  EXPECT_EQ(dane.identyfikacja,
            (std::vector<app::Pozycja>{{"Operator", "Jan Kowalski"}, {"Zmiana", "II"}}));
  // Values as the chart parameter formats them.
  const auto liczba = [](QString t) { return t.replace(',', '.').toDouble(); };
  ASSERT_FALSE(dane.wartosci.empty());
  EXPECT_EQ(dane.wartosci[0].first, "W1");
  EXPECT_NEAR(liczba(dane.wartosci[0].second), liczba(wartosc), 0.006);
  ASSERT_EQ(dane.statystyki.size(), 3u);
  EXPECT_EQ(dane.statystyki[0].first, "Średnia");
  const auto &w = po.wiersze.back();
  ASSERT_TRUE(w.GX);
  EXPECT_EQ(dane.granice.at(0).first, "Górna granica kontrolna");
  EXPECT_NEAR(liczba(dane.granice.at(0).second), *w.GX, 0.006);
  EXPECT_EQ(dane.notatka, "Zmiana narzędzia po pomiarze");
  EXPECT_EQ(dane.niezgodnosc, *niezgodnosci[0].Nazwa + " (liczba: 3)");
  EXPECT_EQ(dane.dzialanie, "");

  // Both archive pictures, numbered as in the set, as thumbnails decoded small, overlays in.
  EXPECT_EQ(dane.brakZdjec, "");
  ASSERT_EQ(dane.zdjecia.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const auto &zd = dane.zdjecia[size_t(i)];
    SCOPED_TRACE(zd.plik.toStdString());
    EXPECT_EQ(zd.nr, i + 1);
    EXPECT_EQ(QFileInfo(zd.plik).fileName(),
              QString("MP1_2026_12_13_10_15_%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0')));
    ASSERT_FALSE(zd.miniatura.isNull());
    EXPECT_LE(zd.miniatura.width(), app::RozmiarMiniatury.width());
    EXPECT_LE(zd.miniatura.height(), app::RozmiarMiniatury.height());
    const QSize pelny = QImageReader(zd.plik).size();
    EXPECT_NEAR(double(zd.miniatura.width()) / zd.miniatura.height(),
                double(pelny.width()) / pelny.height(), 0.02);
    // It is the archived picture (overlays as burnt in), only smaller.
    const QImage pomniejszony = QImage(zd.plik).scaled(zd.miniatura.size(), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation);
    EXPECT_LT(roznica(zd.miniatura, pomniejszony), 6);
  }

  // The automatic save is this station's, without pictures; the demo's month before any link
  // says so; a link row of another sample under an old key is not taken for it.
  EXPECT_EQ(app::ZbierzProbke(s, po, ostatnia - 1).brakZdjec, app::ProbkaBezZdjec);
  spc::WierszBazySPC innyZapis = po.wiersze[0];
  innyZapis.Data = "2026-12-01";
  ASSERT_TRUE(
      s.BazaMoja
          .ZapiszZdjeciaProbek(session::WierszeZdjec({innyZapis}, {{1, dane.zdjecia[0].plik}}))
          .ok());
  const app::DaneProbki stara = app::ZbierzProbke(s, po, 0);
  EXPECT_EQ(stara.brakZdjec, app::BrakPowiazaniaZdjec);
  EXPECT_TRUE(stara.zdjecia.empty());

  // A linked picture gone from disk says so; the other still shows.
  ASSERT_TRUE(QFile::remove(dane.zdjecia[1].plik));
  const app::DaneProbki bez = app::ZbierzProbke(s, po, ostatnia);
  ASSERT_EQ(bez.zdjecia.size(), 2u);
  EXPECT_FALSE(bez.zdjecia[0].miniatura.isNull());
  EXPECT_TRUE(bez.zdjecia[1].miniatura.isNull());
  EXPECT_EQ(bez.zdjecia[1].podpis, "Brak pliku zdjęcia: " + dane.zdjecia[1].plik);
}

// Two washers measured one after the other, the thickness on an individuals chart: the
// sample's row shows the pictures of both parts by part, the thickness of part 2 only its own
// part's pictures, and its mean and range are said to be the moving window's.
TEST_P(ProbkaZeZdjeciami, EachPartsPicturesShowByPartAndAnIndividualValueSaysItsWindow) {
  ASSERT_TRUE(QSqlQuery(QSqlDatabase::database(s.NazwaPolaczeniaSPC))
                  .exec("Update SPC_Setap Set TypKarty=1, Probka=2 Where ID=6"));
  const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(0));
  ASSERT_EQ(z.ParametryZestawu.size(), 4u);
  ASSERT_EQ(z.ParametryZestawu[3].IDPP, 6); // "Grubość"
  app::KalibracjaZestawu(s, z);
  session::SesjaPomiarowa sesja(s, z, d);
  ASSERT_NO_FATAL_FAILURE(zmierz(sesja));
  sesja.ZmierzNastepny();
  const QString zdjecia = demo::KatalogZdjec(s.KatalogProgramu);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(zdjecia + "/1_03_1.jpg").ok());
  d.odpowiedz(platform::Odpowiedz::Nie);
  sesja.PomiarAutomatyczny();
  sesja.WybierzObraz(1);
  ASSERT_TRUE(sesja.ZPliku(zdjecia + "/1_03_2.jpg").ok());
  sesja.PomiarAutomatyczny();
  d.odbierz();
  ASSERT_FALSE(sesja.wyniki().tekst(4, 2).isEmpty());
  ASSERT_TRUE(
      sesja.Zapisz({{"Jan Kowalski", "II"}}, QDateTime(QDate(2026, 12, 13), QTime(10, 15))).ok())
      << d.odbierzTeksty().join("|").toStdString();

  // The outer diameter's sample: four pictures, part 1 first, each view in order.
  const spc::ObrazRamki xr = app::DaneRamki(s, z.ParametryZestawu[0], 1, {}, {});
  const app::DaneProbki probka = app::ZbierzProbke(s, xr, int(xr.wiersze.size()) - 1);
  EXPECT_EQ(probka.tytulStatystyk, "Statystyki próbki");
  ASSERT_EQ(probka.zdjecia.size(), 4u);
  const std::pair<int, int> kolejnosc[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto &zd = probka.zdjecia[i];
    EXPECT_EQ(std::pair(zd.czesc, zd.nr), kolejnosc[i]) << i;
    EXPECT_EQ(QFileInfo(zd.plik).fileName(), QString("MP1_2026_12_13_10_15_%1_d%2.jpg")
                                                 .arg(zd.nr, 3, 10, QLatin1Char('0'))
                                                 .arg(zd.czesc));
    EXPECT_FALSE(zd.miniatura.isNull()) << i;
  }
  EXPECT_EQ(app::CzesciZdjec(probka), (std::vector<int>{1, 2}));
  // Two parts photographed apart: their pictures differ.
  EXPECT_GT(roznica(probka.zdjecia[0].miniatura, probka.zdjecia[2].miniatura), 0.5);

  // The thickness: a row per part, the newest part 2's, with its own pictures.
  const spc::ObrazRamki x = app::DaneRamki(s, z.ParametryZestawu[3], 4, {}, {});
  ASSERT_GE(x.wiersze.size(), 2u);
  const auto &r1 = x.wiersze[x.wiersze.size() - 2], &r2 = x.wiersze.back();
  EXPECT_EQ(r1.Data, r2.Data);
  EXPECT_EQ(r2.LP, 1);
  const app::DaneProbki grubosc = app::ZbierzProbke(s, x, int(x.wiersze.size()) - 1);
  EXPECT_EQ(grubosc.tytulStatystyk,
            "Statystyki okna ruchomego (do 2 ostatnich wartości, z tą włącznie)");
  ASSERT_FALSE(grubosc.statystyki.empty());
  EXPECT_EQ(grubosc.statystyki[0].first, "Średnia ruchoma");
  ASSERT_EQ(grubosc.zdjecia.size(), 2u);
  EXPECT_EQ(app::CzesciZdjec(grubosc), (std::vector<int>{2}));
  EXPECT_EQ(grubosc.zdjecia[0].plik, probka.zdjecia[2].plik);
}

// An own database from before the sample pictures gains their table at the next start and
// keeps its rows.
TEST(ProbkaUpgrade, AnOlderOwnDatabaseGainsThePictureTable) {
  test::TempFolder t;
  test::DialogiSkryptowe d;
  {
    auto w = db::PrzygotujBazeMoja(t.path(), "stara", d);
    ASSERT_TRUE(w.polaczenie.isValid());
    QSqlQuery q(w.polaczenie);
    ASSERT_TRUE(q.exec("Drop Table Imagomet_ZdjeciaProbek"));
    ASSERT_TRUE(q.exec("Insert into Imagomet_Zestaw (ID, Nazwa) Values (3, 'Wałek')"));
  }
  auto w = db::PrzygotujBazeMoja(t.path(), "nowa", d);
  ASSERT_TRUE(w.polaczenie.isValid());
  EXPECT_TRUE(w.zatwierdzono);
  sets::MagazynZestawow m(w.polaczenie);
  EXPECT_EQ(m.Zestawy()->size(), 1u);
  sets::WierszZdjeciaProbki z;
  z.IDProbki = 5;
  z.Plik = "a.jpg";
  ASSERT_TRUE(m.ZapiszZdjeciaProbek({z}).ok());
  EXPECT_EQ(m.ZdjeciaProbki(5)->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bazy, ProbkaZeZdjeciami,
                         ::testing::Values(PlikSQLite, test::SerwerPG, test::SerwerMariaDB),
                         test::NazwaSerwera);
