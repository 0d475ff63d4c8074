/*
 * Exercises the record helpers against a fresh SQLite file per test. NowyID, MkDeleteMoje,
 * AktualizujPole and the transaction pair run on the SPC_Notatki table the fixture creates.
 * NowyID's result is dereferenced for its value and carries a description in opis when it fails.
 * AktualizujPole's result tests as a boolean and also carries opis. The pole helper reads a stored
 * value back, so each check sees what the database actually holds, not what was passed in.
 */
#include "db/Rekordy.h"
#include "TestSupport.h"
#include "db/Polaczenia.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet::db;

namespace {

// Each test gets its own temporary folder and a connection named "rekordy". Members are destroyed
// in reverse order, so the handle goes before the folder.
class Rekordy : public ::testing::Test {
protected:
  // An ASSERT here stops the test before its body when the file cannot be opened or the table
  // cannot be created. CzyOb is a smallint so the booleans' stored numbers can be read back.
  void SetUp() override {
    QString blad;
    auto otwarcie = OtworzSQLite(t.file("r.db"), "rekordy");
    blad = otwarcie.opis;
    db = *std::move(otwarcie);
    ASSERT_TRUE(db.isValid()) << blad.toStdString();
    QSqlQuery q(db);
    ASSERT_TRUE(
        q.exec("Create Table SPC_Notatki (ID INTEGER PRIMARY KEY, IDP int, Opis varchar(255), "
               "CzyOb smallint)"));
  }
  // The handle is dropped first so that no copy of the "rekordy" connection is still held when Qt
  // removes it.
  void TearDown() override {
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("rekordy");
  }
  // Reads one column of the row with the given ID. With no such row it returns an invalid
  // QVariant, which converts to 0 or an empty text.
  QVariant pole(const char *kol, int id) {
    QSqlQuery q(db);
    q.exec(QString("Select %1 from SPC_Notatki Where ID=%2").arg(kol).arg(id));
    return q.next() ? q.value(0) : QVariant();
  }
  imagomet::test::TempFolder t;
  QSqlDatabase db;
};

} // namespace

// An empty table gives 1. With rows 3 and 41 the result is 41 + 1 = 42, and the gaps 1–2 and 4–40
// are never reused. A missing table gives 0 together with a description.
TEST_F(Rekordy, NowyIDIsMaxPlusOneWithGapsKept) {
  EXPECT_EQ(*NowyID(db, "ID", "SPC_Notatki"), 1);
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (ID) Values (3)"));
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (ID) Values (41)"));
  EXPECT_EQ(*NowyID(db, "ID", "SPC_Notatki"), 42);
  const auto id = NowyID(db, "ID", "Brak");
  EXPECT_EQ(*id, 0);
  EXPECT_FALSE(id.opis.isEmpty());
}

// Rows 1 and 2 (IDP=7) go while row 3 (IDP=8) stays, so NowyID gives 3 + 1 = 4. A missing table
// makes the call return false.
TEST_F(Rekordy, MkDeleteMojeRemovesMatchingRowsOnly) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (ID, IDP) Values (1, 7), (2, 7), (3, 8)"));
  EXPECT_TRUE(MkDeleteMoje(db, "SPC_Notatki", "IDP=7"));
  EXPECT_EQ(*NowyID(db, "ID", "SPC_Notatki"), 4);
  ASSERT_TRUE(q.exec("Select count(*) from SPC_Notatki"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_FALSE(MkDeleteMoje(db, "Brak", "IDP=7"));
}

// true is stored as -1 and false as 0, and an invalid QVariant writes NULL.
TEST_F(Rekordy, AktualizujPoleWritesBooleansNullAndTextAsTyped) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (ID, Opis, CzyOb) Values (5, 'x', 0)"));
  EXPECT_TRUE(AktualizujPole(db, "SPC_Notatki", "CzyOb", true, 5));
  EXPECT_EQ(pole("CzyOb", 5).toInt(), -1);
  EXPECT_TRUE(AktualizujPole(db, "SPC_Notatki", "CzyOb", false, 5));
  EXPECT_EQ(pole("CzyOb", 5).toInt(), 0);
  EXPECT_TRUE(AktualizujPole(db, "SPC_Notatki", "Opis", QVariant(), 5));
  EXPECT_TRUE(pole("Opis", 5).isNull());
  // An apostrophe can neither break the statement nor change what it does.
  const QString tekst = "Operator's note'; Delete from SPC_Notatki; --";
  // The text holds an apostrophe, a ";" and a second statement. Reading back the same text from
  // row 5 shows it was stored as a value and the row was not deleted.
  EXPECT_TRUE(AktualizujPole(db, "SPC_Notatki", "Opis", tekst, 5));
  EXPECT_EQ(pole("Opis", 5).toString(), tekst);
  EXPECT_TRUE(AktualizujPole(db, "SPC_Notatki", "IDP", 12, 5));
  EXPECT_EQ(pole("IDP", 5).toInt(), 12);
  const auto w = AktualizujPole(db, "SPC_Notatki", "Brak", 1, 5);
  EXPECT_FALSE(w);
  EXPECT_FALSE(w.opis.isEmpty());
}

// Each query is released before ZakonczTransakcje, so no statement object remains on the
// connection when the transaction ends. After rollback the table is empty and NowyID gives 1.
// After commit, row 1 exists and NowyID gives 2.
TEST_F(Rekordy, CancelledTransactionLeavesTheDatabaseAsBefore) {
  ASSERT_TRUE(RozpocznijTransakcje(db).ok());
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (ID) Values (1)"));
  q = QSqlQuery();
  EXPECT_TRUE(ZakonczTransakcje(db, false).ok());
  EXPECT_EQ(*NowyID(db, "ID", "SPC_Notatki"), 1);
  ASSERT_TRUE(RozpocznijTransakcje(db).ok());
  QSqlQuery q2(db);
  ASSERT_TRUE(q2.exec("Insert into SPC_Notatki (ID) Values (1)"));
  q2 = QSqlQuery();
  EXPECT_TRUE(ZakonczTransakcje(db, true).ok());
  EXPECT_EQ(*NowyID(db, "ID", "SPC_Notatki"), 2);
}
