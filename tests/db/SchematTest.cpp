/*
 * Tests PrzygotujBazeMoja, which opens or creates Imagomet.MDB in a folder and brings its tables
 * up to TabeleMoje. DialogiSkryptowe records the messages it would show, so a silent run leaves
 * its record empty. The helpers list a table's columns in order, dump the whole schema for
 * before-and-after comparison, and build an older settings table holding one row. The cases are a
 * fresh start, a second run, an upgrade, a restore from KopiaImagomet.MDB, upper-cased names, a
 * column that cannot be added, and a file that is not a database.
 */
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/Polaczenia.h"
#include "db/SchematMoj.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace imagomet::db;
using imagomet::test::DialogiSkryptowe;
using imagomet::test::TempFolder;

namespace {

// Field names come in table order from QSqlRecord. An unknown table gives an empty list.
QStringList kolumny(const QSqlDatabase &db, const QString &tabela) {
  QStringList l;
  const QSqlRecord r = db.record(tabela);
  for (int i = 0; i < r.count(); ++i)
    l << r.fieldName(i);
  return l;
}

// The SQL of every schema object, ordered by name, one per line. Two equal dumps mean nothing was
// created or altered between them.
QString schemat(const QSqlDatabase &db) {
  QSqlQuery q(db);
  q.exec("Select sql from sqlite_master Order by name");
  QString s;
  while (q.next())
    s += q.value(0).toString() + "\n";
  return s;
}

// An old file: settings without the newest columns, holding one row.
void utworzStaryPlik(const QString &plik) {
  // The description is kept before the connection is moved out, so a failed open can still report
  // why.
  QString blad;
  auto otwarcie = OtworzSQLite(plik, "stary");
  blad = otwarcie.opis;
  QSqlDatabase db = *std::move(otwarcie);
  ASSERT_TRUE(db.isValid()) << blad.toStdString();
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("Create Table Imagomet_Ustawienia (ID INTEGER PRIMARY KEY)"));
  // The columns of TabeleMoje's first entry, the settings table here, are added one at a time with
  // DodanieKolumny. Three are skipped so the file looks made before they existed. No IDTemp is
  // added either.
  for (const auto &k : TabeleMoje()[0].kolumny) {
    const QString n = QString::fromLatin1(k.nazwa);
    if (n == "CzyNauczanie" || n == "KompresjaJPG" || n == "CzySubpiksel")
      continue;
    ASSERT_TRUE(q.exec(DodanieKolumny("Imagomet_Ustawienia", k)));
  }
  // ProgBW = 100 is the marker later tests read back to prove the row survived.
  ASSERT_TRUE(q.exec("Insert into Imagomet_Ustawienia (ID, ProgBW) Values (1, 100)"));
  // The query, the open file and the last handle are released in this order so the connection can
  // be removed and PrzygotujBazeMoja can open the file afresh.
  q = QSqlQuery();
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase("stary");
}

} // namespace

TEST(SchematMoj, AddColumnStatements) {
  // A length gives "varchar (50)" and the column is nullable.
  EXPECT_EQ(DodanieKolumny("Imagomet_Zestaw", {"Nazwa", "varchar", 50}),
            "ALTER TABLE [Imagomet_Zestaw] ADD [Nazwa] varchar (50) NULL");
  // Here length 0 means none, and default 0 gives "NOT NULL DEFAULT 0".
  EXPECT_EQ(DodanieKolumny("Imagomet_Zestaw", {"TrybAuto", "bit", 0, 0}),
            "ALTER TABLE [Imagomet_Zestaw] ADD [TrybAuto] bit NOT NULL DEFAULT 0");
  // With neither a length nor a default the column is plain NULL.
  EXPECT_EQ(DodanieKolumny("Imagomet_Setap", {"WN", "real"}),
            "ALTER TABLE [Imagomet_Setap] ADD [WN] real NULL");
}

// In an empty folder the file is created and committed with no message. A second run against the
// same recorder must leave the schema and the record unchanged.
TEST(SchematMoj, FirstStartCreatesEveryTableAndASecondAddsNothing) {
  TempFolder t;
  DialogiSkryptowe d;
  auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  ASSERT_TRUE(w.polaczenie.isValid()) << w.blad.toStdString();
  EXPECT_TRUE(w.zatwierdzono);
  EXPECT_TRUE(d.zapis().empty());
  EXPECT_TRUE(QFile::exists(t.file("Imagomet.MDB")));
  for (const auto &tab : TabeleMoje()) {
    // ID comes first, then every listed column in table order, then IDTemp last. For the settings
    // table that is 1 + 41 + 8 + 1 + 1 = 52.
    QStringList oczekiwane{"ID"};
    for (const auto &k : tab.kolumny)
      oczekiwane << QString::fromLatin1(k.nazwa);
    oczekiwane << "IDTemp";
    EXPECT_EQ(kolumny(w.polaczenie, tab.nazwa), oczekiwane) << tab.nazwa;
  }
  // The seven of the sets and settings, two of the gauge study, the sample pictures, the lens
  // calibration.
  EXPECT_EQ(TabeleMoje().size(), 11u);
  // 41 columns, the run rules' 8 and the sub-pixel switch, besides ID and IDTemp.
  EXPECT_EQ(kolumny(w.polaczenie, "Imagomet_Ustawienia").size(), 1 + 41 + 8 + 1 + 1);

  // Bit columns are not null with their default; identity keys take explicit values and
  // continue after the highest.
  QSqlQuery q(w.polaczenie);
  // An explicit ID of 41 is accepted, and the next insert without an ID continues at 42. TrybAuto
  // takes its default of 0.
  ASSERT_TRUE(q.exec("Insert into Imagomet_Zestaw (ID, Nazwa) Values (41, 'a')"));
  ASSERT_TRUE(q.exec("Insert into Imagomet_Zestaw (Nazwa) Values ('b')"));
  ASSERT_TRUE(q.exec("Select ID, TrybAuto from Imagomet_Zestaw Order by ID"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 41);
  EXPECT_EQ(q.value(1).toInt(), 0);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 42);
  ASSERT_TRUE(q.exec("Insert into Imagomet_Ustawienia (ID) Values (1)"));
  // On a row given only its ID, the first two of these bit columns default to 1 and the third to
  // 0.
  ASSERT_TRUE(q.exec("Select CzyEditOpisP, CzyEditPomP, CzyFBW from Imagomet_Ustawienia"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_EQ(q.value(1).toInt(), 1);
  EXPECT_EQ(q.value(2).toInt(), 0);

  // The query is released before the second run reopens the same connection name.
  const QString przed = schemat(w.polaczenie);
  q = QSqlQuery();
  auto w2 = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  ASSERT_TRUE(w2.polaczenie.isValid());
  EXPECT_EQ(schemat(w2.polaczenie), przed);
  EXPECT_TRUE(d.zapis().empty());
}

// The row keeps ProgBW 100. Of the three added columns, CzyNauczanie and CzySubpiksel come back as
// 0, while KompresjaJPG is NULL. The old file had no IDTemp, so IDTemp ending the list shows it
// was appended after the missing columns.
TEST(SchematMoj, OlderFileGainsNewColumnsAndKeepsItsRow) {
  TempFolder t;
  utworzStaryPlik(t.file("Imagomet.MDB"));
  DialogiSkryptowe d;
  auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  ASSERT_TRUE(w.polaczenie.isValid());
  EXPECT_TRUE(d.zapis().empty());
  QSqlQuery q(w.polaczenie);
  ASSERT_TRUE(
      q.exec("Select ProgBW, CzyNauczanie, KompresjaJPG, CzySubpiksel from Imagomet_Ustawienia"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 100);
  EXPECT_EQ(q.value(1).toInt(), 0);
  EXPECT_TRUE(q.value(2).isNull());
  EXPECT_EQ(q.value(3).toInt(), 0); // sub-pixel edges stay off in an upgraded file
  EXPECT_EQ(kolumny(w.polaczenie, "Imagomet_Ustawienia").last(), "IDTemp");
}

// The inner block ends the result and the Postep before the connection is removed. The first state
// has part 0 and a description, and the last has part equal to the whole. The count is whole + 1:
// one state before the first statement and one after each, so four statements would give five
// states, 0 to 4. A second run on the now current file reports no state at all.
TEST(SchematMoj, UpgradeProgressEndsAtTheWholeAndAnUpToDateFileReportsNothing) {
  TempFolder t;
  utworzStaryPlik(t.file("Imagomet.MDB"));
  DialogiSkryptowe d;
  std::vector<imagomet::platform::Postep::Stan> stany;
  {
    imagomet::platform::Postep postep([&](const auto &s) { stany.push_back(s); });
    auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d, &postep);
    ASSERT_TRUE(w.polaczenie.isValid());
  }
  QSqlDatabase::removeDatabase(NazwaPolaczeniaMoje);
  ASSERT_GT(stany.size(), 2u);
  EXPECT_EQ(stany.front().czesc, 0);
  EXPECT_FALSE(stany.front().opis.isEmpty());
  EXPECT_EQ(stany.back().czesc, stany.back().calosc);
  EXPECT_EQ(qsizetype(stany.size()), stany.back().calosc + 1); // one step a statement

  stany.clear();
  imagomet::platform::Postep postep([&](const auto &s) { stany.push_back(s); });
  ASSERT_TRUE(PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d, &postep).polaczenie.isValid());
  EXPECT_TRUE(stany.empty());
}

// Only the spare copy exists. Imagomet.MDB appears without a message, holds the copy's row, and
// has KompresjaJPG selectable, so the restored file was upgraded as well.
TEST(SchematMoj, MissingDatabaseIsRestoredSilentlyFromItsSpareCopy) {
  TempFolder t;
  utworzStaryPlik(t.file("KopiaImagomet.MDB"));
  DialogiSkryptowe d;
  auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  ASSERT_TRUE(w.polaczenie.isValid());
  EXPECT_TRUE(d.zapis().empty());
  EXPECT_TRUE(QFile::exists(t.file("Imagomet.MDB")));
  QSqlQuery q(w.polaczenie);
  ASSERT_TRUE(q.exec("Select ProgBW, KompresjaJPG from Imagomet_Ustawienia"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 100);
}

// The file and table are written in capitals. No Imagomet.MDB is created beside it, and NAZWA is
// not added a second time under its mixed-case name. Liczba is added, and the non-ASCII value is
// read back intact.
TEST(SchematMoj, UpperCasedNamesCountAsPresent) {
  TempFolder t;
  {
    QString blad;
    auto otwarcie = OtworzSQLite(t.file("IMAGOMET.MDB"), "duze");
    blad = otwarcie.opis;
    QSqlDatabase db = *std::move(otwarcie);
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("Create Table IMAGOMET_ZESTAW (ID INTEGER PRIMARY KEY, NAZWA varchar(50))"));
    ASSERT_TRUE(q.exec("Insert into IMAGOMET_ZESTAW (ID, NAZWA) Values (1, 'Wałek')"));
  }
  QSqlDatabase::removeDatabase("duze");
  DialogiSkryptowe d;
  auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  ASSERT_TRUE(w.polaczenie.isValid());
  EXPECT_TRUE(d.zapis().empty());
  EXPECT_FALSE(QFile::exists(t.file("Imagomet.MDB"))); // the file on disk was used
  const QStringList k = kolumny(w.polaczenie, "Imagomet_Zestaw");
  EXPECT_EQ(
      k.filter(QRegularExpression("^nazwa$", QRegularExpression::CaseInsensitiveOption)).size(), 1);
  QSqlQuery q(w.polaczenie);
  ASSERT_TRUE(q.exec("Select Nazwa, Liczba from Imagomet_Zestaw"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Wałek");
}

// ID plus c1 to c1999 makes 2000 columns, so each column the upgrade tries to add would be the
// 2001st and is refused. Each refusal gives one message naming the field and the upper-cased
// table, with two "\r" and the recorded title and buttons. The commit flag ends false, yet later
// tables are still upgraded.
TEST(SchematMoj, AColumnThatCannotBeAddedIsReportedAndTheRestGoesOn) {
  TempFolder t;
  {
    // SQLite refuses a table's 2001st column: every column of this table fails.
    QString blad;
    auto otwarcie = OtworzSQLite(t.file("Imagomet.MDB"), "pelna");
    blad = otwarcie.opis;
    QSqlDatabase db = *std::move(otwarcie);
    QStringList k{"ID INTEGER PRIMARY KEY"};
    for (int i = 1; i < 2000; ++i)
      k << QString("c%1 int").arg(i);
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("Create Table Imagomet_Kalibracja (" + k.join(",") + ")"));
  }
  QSqlDatabase::removeDatabase("pelna");
  DialogiSkryptowe d;
  auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  ASSERT_TRUE(w.polaczenie.isValid());
  EXPECT_FALSE(w.zatwierdzono);
  const auto pokazane = d.odbierz();
  ASSERT_EQ(pokazane.size(), 4u); // ZG, ZD, Przelicznik, IDTemp
  const auto &m = pokazane[0];
  EXPECT_TRUE(m.tekst.startsWith("Błąd podczas tworzenia pola ZG w tablicy IMAGOMET_KALIBRACJA\r"))
      << m.tekst.toStdString();
  EXPECT_EQ(m.tekst.count('\r'), 2);
  EXPECT_EQ(m.przyciski, 16);
  EXPECT_EQ(m.tytul, "UWAGA !!!");
  // Tables after the failing one were still upgraded.
  EXPECT_EQ(kolumny(w.polaczenie, "Imagomet_Klikniecia").last(), "IDTemp");
}

// A text file under the database name gives no valid connection and an error naming the file. Its
// bytes are read back unchanged.
TEST(SchematMoj, AFileThatIsNotADatabaseIsReportedByName) {
  TempFolder t;
  QFile f(t.file("Imagomet.MDB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const QByteArray tresc("not a database at all, just text that someone saved under this name\n");
  f.write(tresc);
  f.close();
  DialogiSkryptowe d;
  auto w = PrzygotujBazeMoja(t.path(), NazwaPolaczeniaMoje, d);
  EXPECT_FALSE(w.polaczenie.isValid());
  EXPECT_TRUE(w.blad.contains("Imagomet.MDB"));
  QFile g(t.file("Imagomet.MDB"));
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), tresc);
}
