// imagomet-kova against the real PostgreSQL and MariaDB servers that scripts/test starts
// (scripts/test-servers exports IMAGOMET_PG_* and IMAGOMET_MARIADB_*).

#include "KovaWspolne.h"
#include "db/Polaczenia.h"
#include "kova/KovaBaza.h"
#include "support/SerweryTestowe.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace imagomet;
using imagomet::kova::CelKova;
using imagomet::kova::OpcjeKova;

namespace {

class KovaSerwer : public ::testing::TestWithParam<test::Serwer> {
protected:
  void SetUp() override {
    if (!test::CelNaSerwerze(GetParam(), cel_))
      GTEST_SKIP() << GetParam().prefiks << "_SERVER is not set (scripts/test starts the servers)";
  }

  // A connection of the test's own, made after the tool has finished.
  QSqlDatabase polacz() {
    QSqlDatabase::removeDatabase("kova-serwer-test"); // an earlier one of this test, now unused
    QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", "kova-serwer-test");
    db.setDatabaseName(db::TekstDlaSterownika(
        cel_.typBazy, {cel_.driver, cel_.server, cel_.database, cel_.uid, cel_.pwd}));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
  }
  void TearDown() override {
    if (QSqlDatabase::contains("kova-serwer-test")) {
      QSqlDatabase::database("kova-serwer-test", false).close();
      QSqlDatabase::removeDatabase("kova-serwer-test");
    }
  }

  // Demo content replacing whatever an earlier test left in the shared test database.
  static OpcjeKova demoOdNowa() {
    OpcjeKova o;
    o.demo = true;
    o.force = true;
    return o;
  }

  CelKova cel_;
};

int policz(QSqlDatabase &db, const QString &sql) {
  QSqlQuery q(db);
  EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  return q.next() ? q.value(0).toInt() : -1;
}

TEST_P(KovaSerwer, CreatesADatabaseTheProgramCanUse) {
  QString blad;
  ASSERT_TRUE(kova::utworzBazeKova(cel_, demoOdNowa(), &blad)) << blad.toStdString();
  QSqlDatabase db = polacz();
  test::sprawdzTabeleIKolumnyProgramu(db);
  test::sprawdzTablice(db);
  // The newest-rows query of kinds 3 and 5.
  const QString ostatnie = "Select * from SPC_Baza Where IDPK=1 Order by Data Desc, Czas Desc, "
                           "ID Desc LIMIT 3";
  test::sprawdzDemo(db, ostatnie, cel_.typBazy == 3);

  QSqlQuery q(db);
  // Polish text comes back exactly as written (no stray characters).
  ASSERT_TRUE(q.exec("Select Nazwa from SPC_Setap Where ID=1"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("Średnica czopa"));

  // The wrapped form hands the same rows back oldest first.
  ASSERT_TRUE(q.exec("Select * from (" + ostatnie + ") As T Order by T.Data, T.Czas, T.ID"))
      << q.lastError().text().toStdString();
  QList<int> ids;
  while (q.next())
    ids << q.value(q.record().indexOf("ID")).toInt();
  ASSERT_EQ(ids.size(), 3);
  EXPECT_LT(ids[0], ids[1]);
  EXPECT_LT(ids[1], ids[2]);

  // Demo rows were written with explicit IDs; automatic keys must still be free.
  const int przed = policz(db, "Select Max(ID) from SPC_Notatki");
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (IDP, Opis) values (1, 'nowa')"))
      << q.lastError().text().toStdString();
  EXPECT_EQ(policz(db, "Select Max(ID) from SPC_Notatki"), przed + 1);
}

TEST_P(KovaSerwer, ExistingTablesAreKeptUnlessForced) {
  QString blad;
  ASSERT_TRUE(kova::utworzBazeKova(cel_, demoOdNowa(), &blad)) << blad.toStdString();
  OpcjeKova bezSily;
  EXPECT_FALSE(kova::utworzBazeKova(cel_, bezSily, &blad));
  EXPECT_TRUE(blad.contains("already holds")) << blad.toStdString();
  {
    QSqlDatabase db = polacz();
    EXPECT_EQ(policz(db, "Select count(*) from SPC_Programy"), 1); // demo still there
  }
  OpcjeKova sila;
  sila.force = true;
  ASSERT_TRUE(kova::utworzBazeKova(cel_, sila, &blad)) << blad.toStdString();
  QSqlDatabase db = polacz();
  EXPECT_EQ(policz(db, "Select count(*) from SPC_Programy"), 0);
  EXPECT_EQ(policz(db, "Select count(*) from SPC_Tablice"), 40);
}

TEST_P(KovaSerwer, AFailedLoginNamesTheTargetButNotThePassword) {
  CelKova zly = cel_;
  zly.pwd = "wrong-" + cel_.pwd;
  QString blad;
  EXPECT_FALSE(kova::utworzBazeKova(zly, OpcjeKova{}, &blad));
  EXPECT_TRUE(blad.contains(cel_.database)) << blad.toStdString();
  EXPECT_FALSE(blad.contains(zly.pwd));
}

TEST_P(KovaSerwer, CommandLineTakesThePortAndAPasswordFile) {
  // The exported server value is "host;Port=N": hand the tool host and port separately.
  const QStringList czesci = cel_.server.split(';');
  ASSERT_EQ(czesci.size(), 2);
  const QString port = czesci[1].section('=', 1);
  test::TempFolder dir;
  QFile f(dir.file("pwd"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(cel_.pwd.toUtf8() + "\n");
  f.close();

  QString out, err;
  QTextStream o(&out), e(&err);
  const int kod = kova::uruchom({"imagomet-kova", "odbc", "--kind", QString::number(cel_.typBazy),
                                 "--driver", cel_.driver, "--server", czesci[0], "--port", port,
                                 "--database", cel_.database, "--uid", cel_.uid, "--pwd-file",
                                 f.fileName(), "--force", "--no-registry"},
                                o, e);
  EXPECT_EQ(kod, 0) << err.toStdString();
  EXPECT_TRUE(out.contains(czesci[0] + ";" + czesci[1])) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Serwery, KovaSerwer,
                         ::testing::Values(test::SerwerPG, test::SerwerMariaDB),
                         test::NazwaSerwera);

} // namespace
