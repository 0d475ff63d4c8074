// Start-up against the real PostgreSQL (kind 5) and MariaDB (kind 3) servers that the test
// command starts; the database tool creates the shared tables first and writes the registry
// values start-up reads.
#include "TestSupport.h"
#include "app/Start.h"
#include "db/Rekordy.h"
#include "kova/KovaBaza.h"
#include "platform/Rejestr.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

struct Serwer {
  const char *prefiks;
  int typBazy;
};

class StartSerwery : public ::testing::TestWithParam<Serwer> {
protected:
  void SetUp() override {
    const QString p = QString::fromLatin1(GetParam().prefiks);
    cel.typBazy = GetParam().typBazy;
    cel.driver = test::env((p + "_DRIVER").toLatin1());
    cel.server = test::env((p + "_SERVER").toLatin1());
    cel.database = test::env((p + "_DATABASE").toLatin1());
    cel.uid = test::env((p + "_UID").toLatin1());
    cel.pwd = test::env((p + "_PWD").toLatin1());
    if (cel.server.isEmpty())
      GTEST_SKIP() << "no test server (scripts/test starts them)";
  }
  test::ScopedConfigHome home;
  test::TempFolder program;
  kova::CelKova cel;
};

} // namespace

TEST_P(StartSerwery, ToolCreatedDatabaseLoadsAtStartUp) {
  kova::OpcjeKova o;
  o.demo = true;
  o.force = true;
  QString blad;
  ASSERT_TRUE(kova::utworzBazeKova(cel, o, &blad)) << blad.toStdString();
  ASSERT_TRUE(kova::zapiszRejestrKova(cel, &blad)) << blad.toStdString();

  platform::DialogiSkryptowe d;
  app::StanProgramu s;
  ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej)
      << d.teksty().join("|").toStdString();
  EXPECT_TRUE(d.zapis().empty());
  EXPECT_EQ(s.TypBazy, cel.typBazy);
  EXPECT_EQ(s.RodzajBazy, "SQL");
  EXPECT_TRUE(s.AnalitykaSPC);
  EXPECT_FALSE(s.Prawo(5));
  EXPECT_GT(s.LiczbaOpisBaz, 0);
  EXPECT_GT(s.LiczbaOpisId, 0);
  EXPECT_FALSE(s.ParametrySPC.isEmpty());
  EXPECT_FALSE(s.UstawieniaSPC.isEmpty());
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(s.TabliceSPC[i].LP, i + 1);
    EXPECT_NEAR(s.TabliceSPC[i].R, spc::TabliceSPCDomyslne()[i].R, 1e-5) << i;
    EXPECT_NEAR(s.TabliceSPC[i].S2, spc::TabliceSPCDomyslne()[i].S2, 1e-5) << i;
  }

  // The record helpers on the shared connection.
  const int id = db::NowyID(s.PolaczenieSPC, "ID", "SPC_Notatki", &blad);
  ASSERT_GT(id, 0) << blad.toStdString();
  QSqlQuery q(s.PolaczenieSPC);
  ASSERT_TRUE(q.exec(QString("Insert into SPC_Notatki (ID) Values (%1)").arg(id)))
      << q.lastError().text().toStdString();
  EXPECT_EQ(db::NowyID(s.PolaczenieSPC, "ID", "SPC_Notatki"), id + 1);
  const QString tekst = "Operator's note";
  ASSERT_TRUE(db::AktualizujPole(s.PolaczenieSPC, "SPC_Notatki", "Opis", tekst, id, &blad))
      << blad.toStdString();
  ASSERT_TRUE(q.exec(QString("Select Opis from SPC_Notatki Where ID=%1").arg(id)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), tekst);

  // What the quality-record windows write into a sample: a link number, a flag, an exact-width
  // date text, Null.
  const int wiersz = db::NowyID(s.PolaczenieSPC, "ID", "SPC_Baza");
  ASSERT_TRUE(q.exec(QString("Insert into SPC_Baza (ID, IDPK) Values (%1, 1)").arg(wiersz)))
      << q.lastError().text().toStdString();
  ASSERT_TRUE(db::AktualizujPole(s.PolaczenieSPC, "SPC_Baza", "IDNot", 5, wiersz, &blad))
      << blad.toStdString();
  ASSERT_TRUE(db::AktualizujPole(s.PolaczenieSPC, "SPC_Baza", "CzyOb", false, wiersz, &blad));
  ASSERT_TRUE(db::AktualizujPole(s.PolaczenieSPC, "SPC_Baza", "Data", "2026-12-13", wiersz, &blad))
      << blad.toStdString();
  ASSERT_TRUE(db::AktualizujPole(s.PolaczenieSPC, "SPC_Baza", "IDPrz", QVariant(), wiersz, &blad));
  ASSERT_TRUE(q.exec(QString("Select IDNot, CzyOb, Data, IDPrz from SPC_Baza Where ID=%1").arg(wiersz)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 5);
  EXPECT_EQ(q.value(1).toInt(), 0);
  EXPECT_EQ(q.value(2).toString(), "2026-12-13");
  EXPECT_TRUE(q.value(3).isNull());
  ASSERT_TRUE(db::AktualizujPole(s.PolaczenieSPC, "SPC_Baza", "CzyOb", true, wiersz, &blad));
  ASSERT_TRUE(q.exec(QString("Select CzyOb from SPC_Baza Where ID=%1").arg(wiersz)));
  ASSERT_TRUE(q.next());
  EXPECT_TRUE(db::JakoLogiczna(q.value(0)));
}

TEST_P(StartSerwery, WrongPasswordStopsWithoutShowingIt) {
  kova::CelKova zly = cel;
  zly.pwd = "Zle-Haslo-1234";
  ASSERT_TRUE(kova::zapiszRejestrKova(zly));
  platform::DialogiSkryptowe d;
  app::StanProgramu s;
  EXPECT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Koniec);
  ASSERT_EQ(d.zapis().size(), 1u);
  EXPECT_TRUE(d.zapis()[0].tekst.startsWith("Nie można otworzyć bazy danych programu KOVA"));
  EXPECT_FALSE(d.zapis()[0].tekst.contains("Zle-Haslo-1234"));
  EXPECT_FALSE(d.zapis()[0].tekst.contains(cel.pwd));
}

INSTANTIATE_TEST_SUITE_P(Serwery, StartSerwery,
                         // The ZNAKI accounts' passwords hold ";", "{", "}" and an apostrophe.
                         ::testing::Values(Serwer{"IMAGOMET_PG", 5}, Serwer{"IMAGOMET_MARIADB", 3},
                                           Serwer{"IMAGOMET_PG_ZNAKI", 5},
                                           Serwer{"IMAGOMET_MARIADB_ZNAKI", 3}),
                         [](const auto &info) {
                           const std::string p = info.param.prefiks;
                           return std::string(info.param.typBazy == 5 ? "PostgreSQL" : "MariaDB") +
                                  (p.ends_with("_ZNAKI") ? "Znaki" : "");
                         });
