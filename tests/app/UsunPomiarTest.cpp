// Deleting the last measurement and reading a chart frame on every kind of shared database: the
// SQLite file and the real PostgreSQL and MariaDB servers of the test command.
#include "ProgramZKova.h"
#include "app/PoleceniaGlowne.h"
#include "kova/DemoKova.h"

#include <gtest/gtest.h>

using namespace imagomet;
using kova::DemoKova;

namespace {

struct Serwer {
  const char *prefiks;
  int typBazy;
};

class UsunPomiar : public ::testing::TestWithParam<Serwer> {
protected:
  void SetUp() override {
    kova::CelKova cel;
    if (GetParam().typBazy != 1 &&
        !test::ProgramZKova::serwer(GetParam().prefiks, GetParam().typBazy, cel))
      GTEST_SKIP() << "no test server (scripts/test starts them)";
    ASSERT_EQ(p.uruchom(cel), "");
  }
  test::ProgramZKova p;
};

} // namespace

TEST_P(UsunPomiar, DeleteLastTakesOneRowPerLinkedParameterAndNothingElse) {
  p.dodajZestaw(1, "Wałek");
  p.dodajParametr(1, 10, 1, "Czop", DemoKova::idProgramu, DemoKova::idParametruXR);
  p.dodajParametr(1, 11, 2, "Długość", DemoKova::idProgramu, DemoKova::idParametruXMr);
  p.dodajParametr(1, 12, 3, "Niepołączony", 0, 0);
  sets::WybranyZestaw z = p.s.BazaMoja.Zawartosc(p.s.BazaMoja.Zestawy()->front());
  // A newer row by date that copies the oldest row: the date decides, not the key.
  auto w = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.front();
  w.Data = "2027-01-01";
  ASSERT_TRUE(p.s.BazaSPC.DodajProbke(w));
  const qint64 najnowszy = *w.ID;
  const auto przedXR = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc;
  const auto przedXMr = p.s.BazaSPC.Probki(DemoKova::idParametruXMr).wartosc;

  // The chart frame reads the same rows, oldest first, newest last.
  const auto ramka = app::DaneRamki(p.s, z.ParametryZestawu[0], 1, {}, {});
  ASSERT_FALSE(ramka.wiersze.empty());
  EXPECT_EQ(*ramka.wiersze.back().ID, najnowszy);

  int usuniete = -1;
  const auto wynik = app::UsunOstatniPomiar(p.s, z, &usuniete);
  ASSERT_TRUE(wynik) << wynik.opis.toStdString();
  EXPECT_EQ(usuniete, 2);
  const auto poXR = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc;
  const auto poXMr = p.s.BazaSPC.Probki(DemoKova::idParametruXMr).wartosc;
  ASSERT_EQ(poXR.size(), przedXR.size() - 1);
  ASSERT_EQ(poXMr.size(), przedXMr.size() - 1);
  for (size_t i = 0; i < poXR.size(); ++i)
    EXPECT_EQ(*poXR[i].ID, *przedXR[i].ID); // only the newest went
  for (size_t i = 0; i < poXMr.size(); ++i)
    EXPECT_EQ(*poXMr[i].ID, *przedXMr[i].ID);
}

TEST_P(UsunPomiar, TheDeletedSamplesPictureRowsGoTooAndAFailureThereIsTold) {
  p.dodajZestaw(1, "Wałek");
  p.dodajParametr(1, 10, 1, "Czop", DemoKova::idProgramu, DemoKova::idParametruXR);
  p.dodajParametr(1, 11, 2, "Długość", DemoKova::idProgramu, DemoKova::idParametruXMr);
  sets::WybranyZestaw z = p.s.BazaMoja.Zawartosc(p.s.BazaMoja.Zestawy()->front());
  auto zdjecie = [](const spc::WierszBazySPC &w, const QString &plik) {
    sets::WierszZdjeciaProbki r;
    r.IDProbki = w.ID;
    r.IDP = w.IDP;
    r.IDPK = w.IDPK;
    r.NrObraz = 1;
    r.Plik = plik;
    return r;
  };
  const auto xr = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc;
  const auto xmr = p.s.BazaSPC.Probki(DemoKova::idParametruXMr).wartosc;
  ASSERT_GE(xr.size(), 2u);
  const qint64 nowyXR = *xr.back().ID, nowyXMr = *xmr.back().ID, starszy = *xr[xr.size() - 2].ID;
  ASSERT_TRUE(
      p.s.BazaMoja.ZapiszZdjeciaProbek({zdjecie(xr.back(), "a.jpg"), zdjecie(xmr.back(), "a.jpg"),
                                        zdjecie(xr[xr.size() - 2], "b.jpg")}));

  const auto wynik = app::UsunOstatniPomiar(p.s, z);
  ASSERT_TRUE(wynik) << wynik.opis.toStdString();
  EXPECT_TRUE(p.s.BazaMoja.ZdjeciaProbki(nowyXR)->empty());
  EXPECT_TRUE(p.s.BazaMoja.ZdjeciaProbki(nowyXMr)->empty());
  ASSERT_EQ(p.s.BazaMoja.ZdjeciaProbki(starszy)->size(), 1u); // the sample that stays
  EXPECT_EQ((*p.s.BazaMoja.ZdjeciaProbki(starszy))[0].Plik, "b.jpg");

  // The own table cannot be written: the shared deletion stands and the failure is told.
  QSqlQuery(p.bazaMoja()).exec("Drop Table Imagomet_ZdjeciaProbek");
  const auto blad = app::UsunOstatniPomiar(p.s, z);
  EXPECT_FALSE(blad);
  EXPECT_TRUE(blad.opis.contains("Imagomet_ZdjeciaProbek")) << blad.opis.toStdString();
  EXPECT_EQ(p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size(), xr.size() - 2);
}

INSTANTIATE_TEST_SUITE_P(Bazy, UsunPomiar,
                         ::testing::Values(Serwer{"", 1}, Serwer{"IMAGOMET_PG", 5},
                                           Serwer{"IMAGOMET_MARIADB", 3}),
                         [](const auto &info) {
                           switch (info.param.typBazy) {
                           case 1:
                             return std::string("SQLite");
                           case 5:
                             return std::string("PostgreSQL");
                           default:
                             return std::string("MariaDB");
                           }
                         });

// "&Usuń pomiar" follows the set whose session stored the sample, and only while that sample is
// still the newest on each of its charts.
TEST(UsuwalnePomiary, FollowTheSetThatStoredAndItsNewestSamples) {
  app::UsuwalnePomiary u;
  EXPECT_FALSE(u.Mozna(1));
  u.Zapisano(1, {{10, 100}, {11, 200}});
  u.Zapisano(2, {{12, 300}});
  EXPECT_TRUE(u.Mozna(1));
  EXPECT_TRUE(u.Mozna(2));
  EXPECT_FALSE(u.Mozna(3));
  struct Przypadek {
    std::map<qint64, qint64> teraz;
    bool mozna;
  };
  const Przypadek przypadki[] = {
      {{{10, 100}, {11, 200}}, true},
      {{{10, 100}, {11, 201}}, false}, // another set stored on chart 11 since
      {{{10, 100}}, false},            // a chart lost its samples
  };
  for (const auto &c : przypadki)
    EXPECT_EQ(u.MoznaUsunac(1, c.teraz), c.mozna);
  EXPECT_FALSE(u.MoznaUsunac(3, {}));
  u.Usunieto(1);
  EXPECT_FALSE(u.Mozna(1));
  EXPECT_TRUE(u.Mozna(2));
  // A later session of the same set replaces what it remembered.
  u.Zapisano(2, {{12, 301}});
  EXPECT_TRUE(u.MoznaUsunac(2, {{12, 301}}));
  EXPECT_FALSE(u.MoznaUsunac(2, {{12, 300}}));
}
