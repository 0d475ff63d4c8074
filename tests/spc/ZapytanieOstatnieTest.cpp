#include "spc/ZapytanieOstatnie.h"

#include "support/TestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using imagomet::db::Dialekt;
using imagomet::spc::ZapytanieOstatnie;

TEST(ZapytanieOstatnie, TextsPerDatabaseKind) {
  struct Przypadek {
    int typBazy;
    int typKarty;
    bool zawin;
    const char *sql;
  };
  const Przypadek przypadki[] = {
      // per parameter
      {1, 0, false,
       "Select * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc LIMIT 25"},
      {2, 1, false,
       "Select TOP 25 * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc"},
      {3, 0, false,
       "Select * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc LIMIT 25"},
      {4, 0, false,
       "Select * from SPC_Baza Where rownum<= 25 AND IDPK=7 Order by Data Desc, Czas Desc, ID "
       "Desc"},
      {5, 1, false,
       "Select * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc LIMIT 25"},
      {1, 0, true,
       "Select * from (Select * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc "
       "LIMIT 25) Order by Data, Czas, ID"},
      {2, 0, true,
       "Select * from (Select TOP 25 * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, "
       "ID Desc) T Order by T.Data, T.Czas, T.ID"},
      {3, 1, true,
       "Select * from (Select * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc "
       "LIMIT 25) As T Order by T.Data, T.Czas, T.ID"},
      {4, 0, true,
       "Select * from (Select * from SPC_Baza Where rownum<= 25 AND IDPK=7 Order by Data Desc, "
       "Czas Desc, ID Desc) Order by Data, Czas, ID"},
      {5, 0, true,
       "Select * from (Select * from SPC_Baza Where IDPK=7 Order by Data Desc, Czas Desc, ID Desc "
       "LIMIT 25) As T Order by T.Data, T.Czas, T.ID"},
      // per program (another chart kind): rows without a parameter
      {1, 2, false,
       "Select * from SPC_Baza Where IDPK Is Null AND IDP=3 Order by Data Desc,Czas Desc,ID Desc "
       "LIMIT 25"},
      {2, 2, false,
       "Select TOP 25 * from SPC_Baza Where IDPK Is Null AND IDP=3 Order by Data Desc,Czas Desc,ID "
       "Desc"},
      {3, 5, false,
       "Select * from SPC_Baza Where IDPK Is Null AND IDP=3 Order by Data Desc,Czas Desc,ID Desc "
       "LIMIT 25"},
      {4, 2, false,
       "Select * from SPC_Baza Where rownum<= 25 AND IDPK Is Null AND IDP=3 Order by Data Desc, "
       "Czas Desc, ID Desc"},
      {5, 2, false,
       "Select * from SPC_Baza Where IDPK Is Null AND IDP=3 Order by Data Desc,Czas Desc,ID Desc "
       "LIMIT 25"},
      {2, 2, true,
       "Select * from (Select TOP 25 * from SPC_Baza Where IDPK Is Null AND IDP=3 Order by Data "
       "Desc,Czas Desc,ID Desc) T Order By T.Data, T.Czas, T.ID"},
      {3, 2, true,
       "Select * from (Select * from SPC_Baza Where IDPK Is Null AND IDP=3 Order by Data Desc,Czas "
       "Desc,ID Desc LIMIT 25) As T Order by T.Data, T.Czas, T.ID"},
      {4, 2, true,
       "Select * from (Select * from SPC_Baza Where rownum<= 25 AND IDPK Is Null AND IDP=3 Order "
       "by Data Desc, Czas Desc, ID Desc) Order by Data, Czas, ID"},
      // unknown kinds
      {0, 0, false, ""},
      {6, 0, true, ""},
  };
  // MariaDB names its columns, reading the single-precision ones as DOUBLE.
  const QString kolumnyMariaDB = Dialekt::dla(3).kolumny(QStringLiteral("SPC_Baza"));
  for (const auto &c : przypadki) {
    QString sql = QString::fromUtf8(c.sql);
    if (c.typBazy == 3)
      sql.replace(QStringLiteral("Select * from SPC_Baza"),
                  QStringLiteral("Select ") + kolumnyMariaDB + QStringLiteral(" from SPC_Baza"));
    EXPECT_EQ(ZapytanieOstatnie(Dialekt::dla(c.typBazy), c.typKarty, 25, 7,
                                QStringLiteral("SPC_Baza"), c.zawin, 3),
              sql)
        << c.typBazy << " " << c.typKarty << " " << c.zawin;
  }
  EXPECT_TRUE(kolumnyMariaDB.startsWith(QStringLiteral("ID,IDP,IDPK,")));
  EXPECT_TRUE(kolumnyMariaDB.contains(QStringLiteral(",ID1,")));
  EXPECT_TRUE(kolumnyMariaDB.contains(QStringLiteral(",CAST(W1 AS DOUBLE) AS W1,")));
  EXPECT_TRUE(kolumnyMariaDB.contains(QStringLiteral(",CAST(Srednia AS DOUBLE) AS Srednia,")));
  for (int typ : {1, 2, 4, 5})
    EXPECT_EQ(Dialekt::dla(typ).kolumny(QStringLiteral("SPC_Baza")), QStringLiteral("*")) << typ;

  // An empty table name means SPC_Baza; another table is used as given.
  EXPECT_EQ(
      ZapytanieOstatnie(Dialekt::dla(2), 0, 5, 1, QString(), false),
      QStringLiteral(
          "Select TOP 5 * from SPC_Baza Where IDPK=1 Order by Data Desc, Czas Desc, ID Desc"));
  EXPECT_TRUE(ZapytanieOstatnie(Dialekt::dla(2), 0, 5, 1, QStringLiteral("Inna"), false)
                  .startsWith(QStringLiteral("Select TOP 5 * from Inna Where")));
}

// The file kind runs on SQLite: the newest n rows of one parameter, oldest first when wrapped.
TEST(ZapytanieOstatnie, FileKindReturnsNewestRowsOldestFirst) {
  imagomet::test::TempFolder folder;
  {
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("spc-ostatnie"));
    db.setDatabaseName(folder.file(QStringLiteral("Kova.MDB")));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("Create Table SPC_Baza (ID integer primary key, IDP int, "
                                      "IDPK int, Data text, Czas text)")));
    // ID, IDPK, Data, Czas: later IDs are not always newer, and the same minute is ordered by ID.
    const char *wiersze[] = {"1, 7, '2026-12-01', '10:00'",   "2, 7, '2026-12-03', '08:00'",
                             "3, 8, '2026-12-04', '08:00'",   "4, 7, '2026-12-02', '23:59'",
                             "5, 7, '2026-12-03', '08:00'",   "6, 7, '2026-12-03', '07:30'",
                             "7, NULL, '2026-12-05', '09:00'"};
    for (const char *w : wiersze)
      ASSERT_TRUE(q.exec(QStringLiteral("Insert into SPC_Baza (ID, IDPK, Data, Czas) Values (") +
                         QString::fromLatin1(w) + QStringLiteral(")")));
    ASSERT_TRUE(q.exec(QStringLiteral("Update SPC_Baza Set IDP=3")));

    auto id = [&](const QString &sql) {
      QList<int> ids;
      QSqlQuery r(db);
      EXPECT_TRUE(r.exec(sql)) << sql.toStdString();
      while (r.next())
        ids << r.value(QStringLiteral("ID")).toInt();
      return ids;
    };
    const Dialekt plik = Dialekt::dla(1);
    EXPECT_EQ(id(ZapytanieOstatnie(plik, 0, 3, 7, QString(), false)), (QList<int>{5, 2, 6}));
    EXPECT_EQ(id(ZapytanieOstatnie(plik, 0, 3, 7, QString(), true)), (QList<int>{6, 2, 5}));
    EXPECT_EQ(id(ZapytanieOstatnie(plik, 1, 10, 7, QString(), true)), (QList<int>{1, 4, 6, 2, 5}));
    EXPECT_EQ(id(ZapytanieOstatnie(plik, 9, 10, 0, QString(), true, 3)), (QList<int>{7}));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("spc-ostatnie"));
}
