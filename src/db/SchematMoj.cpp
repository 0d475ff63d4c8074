/*
 * Describes the program's own SQLite database as one static list of tables and columns, and uses
 * that list both to create or extend a file and to judge whether a file can serve as that
 * database. PrzygotujBazeMoja restores the backup copy when the file is missing and opens it. It
 * then compares each listed table and column, plus IDTemp, with what the file holds, and adds
 * whatever is missing inside one transaction, building each column statement with DodanieKolumny.
 * OcenBazeMoja opens the file read-only under a throwaway connection name and only checks that at
 * least one listed table exists. Because both read TabeleMoje, a column added to that list reaches
 * an older file on its next PrzygotujBazeMoja.
 */
#include "db/SchematMoj.h"

#include "db/Polaczenia.h"
#include "platform/Pliki.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace imagomet::db {

// The list is built once, on the first call, as a function-local static. Columns given only a name
// and type take szerokosc 0 and domyslna 0 from KolumnaMoja's defaults. Bit columns state their
// default explicitly: most use 0, while CzyEditOpisP, CzyEditPomP and CzyRegula1 use 1.
const std::vector<TabelaMoja> &TabeleMoje() {
  static const std::vector<TabelaMoja> tabele = {
      {"Imagomet_Ustawienia",
       {{"NrCom", "smallint"},
        {"NrComE", "smallint"},
        {"NrDMX1", "smallint"},
        {"NrDMX2", "smallint"},
        {"NrDMX3", "smallint"},
        {"CzyPytac", "bit", 0, 0},
        {"TypKarty", "smallint"},
        {"FormaPom", "varchar", 10},
        {"Stanowisko", "smallint"},
        {"CzyEndPom", "bit", 0, 0},
        {"CzyZeroKlaw", "bit", 0, 0},
        {"CzyPytanieDyna", "bit", 0, 0},
        {"LiczbaGlowic", "smallint"},
        {"CzyKalibracja", "bit", 0, 0},
        {"CzyKrawedzie", "bit", 0, 0},
        {"MetodaKrawedzie", "smallint"},
        {"ProgBW", "smallint"},
        {"CzyFKolor", "bit", 0, 0},
        {"CzyFBW", "bit", 0, 0},
        {"ProgFBW", "smallint"},
        {"CzestoscZapisow", "smallint"},
        {"ProcentPix", "smallint"},
        {"BrakDopasowania", "bit", 0, 0},
        {"CzyAutoLupa", "bit", 0, 0},
        {"LupaZoom", "smallint"},
        {"ZdjeciaAC", "varchar", 255},
        {"CzyZdjeciaAC", "bit", 0, 0},
        {"ZdjeciaACK", "varchar", 255},
        {"CzyEditObraz", "bit", 0, 0},
        {"CzyEditKraw", "bit", 0, 0},
        {"CzyEditOpisP", "bit", 0, 1},
        {"CzyEditLinieP", "bit", 0, 0},
        {"CzyEditPomP", "bit", 0, 1},
        {"CzyPomiarEndKlik", "bit", 0, 0},
        {"CzcionkaP", "varchar", 50},
        {"RozmiarP", "smallint"},
        {"KolorP", "int"},
        {"ArchiwumP", "varchar", 255},
        {"OznaczenieS", "varchar", 5},
        {"KompresjaJPG", "smallint"},
        {"CzyNauczanie", "bit", 0, 0},
        // Run rules marked on the charts: rule 1 alone by default.
        {"CzyRegula1", "bit", 0, 1},
        {"CzyRegula2", "bit", 0, 0},
        {"CzyRegula3", "bit", 0, 0},
        {"CzyRegula4", "bit", 0, 0},
        {"CzyRegula5", "bit", 0, 0},
        {"CzyRegula6", "bit", 0, 0},
        {"CzyRegula7", "bit", 0, 0},
        {"CzyRegula8", "bit", 0, 0},
        // Sub-pixel edges, off in every file until the operator turns them on.
        {"CzySubpiksel", "bit", 0, 0}}},
      {"Imagomet_Zestaw",
       {{"Nazwa", "varchar", 50},
        {"Liczba", "smallint"},
        {"RysunekG", "varchar", 255},
        {"RysunekP", "varchar", 255},
        {"LiczbaP", "smallint"},
        {"LiczbaO", "smallint"},
        {"Czcionka", "smallint"},
        {"LiczbaGlowic", "smallint"},
        {"LiczbaSekwencji", "smallint"},
        {"K_X", "real"},
        {"K_Y", "real"},
        {"TrybAuto", "bit", 0, 0},
        {"StartX", "real"},
        {"StartY", "real"},
        {"Celownik", "smallint"},
        {"CzyFiltrK", "bit", 0, 0},
        {"CzyFiltrC", "bit", 0, 0},
        {"SkalaD", "real"}}},
      {"Imagomet_Setap",
       {{"IDP", "int"},
        {"IDPK", "int"},
        {"IDPP", "int"},
        {"Lp", "smallint"},
        {"Nazwa", "varchar", 50},
        {"WN", "real"},
        {"OG", "real"},
        {"OD", "real"},
        {"GLK", "real"},
        {"DLK", "real"},
        {"Format", "varchar", 10},
        {"Zrodlo1", "smallint"},
        {"Zrodlo2", "smallint"},
        {"Mat", "smallint"},
        {"Ekran", "smallint"},
        {"Suma", "smallint"},
        {"Korekta", "real"},
        {"Formula", "varchar", 100},
        {"NrObraz", "smallint"},
        {"CzyWysW", "bit", 0, 0},
        {"CzyWysP", "bit", 0, 0},
        {"Oznacz", "varchar", 10},
        {"PozycjaX", "smallint"},
        {"PozycjaY", "smallint"},
        {"Kierunek", "varchar", 1},
        {"Sekcja", "smallint"},
        {"CoDyna", "smallint"},
        {"CzyRun", "bit", 0, 0}}},
      {"Imagomet_Kalibracja", {{"ZG", "real"}, {"ZD", "real"}, {"Przelicznik", "real"}}},
      {"Imagomet_SekPom",
       {{"IDP", "int"},
        {"Lp", "smallint"},
        {"PozX", "real"},
        {"PozY", "real"},
        {"S_X", "real"},
        {"S_Y", "real"},
        {"NrObraz", "smallint"}}},
      {"Imagomet_Obrazy",
       {{"IDP", "int"},
        {"Lp", "smallint"},
        {"Nazwa", "varchar", 50},
        {"Plik", "varchar", 20},
        {"PlikP", "varchar", 20}}},
      {"Imagomet_Klikniecia",
       {{"IDP", "int"},
        {"Nr", "smallint"},
        {"Opis", "varchar", 50},
        {"NrObraz", "smallint"},
        {"PozX", "real"},
        {"PozY", "real"},
        {"S_X", "real"},
        {"S_Y", "real"},
        // The click's kind (corner, circle, line); Null in older files: an edge point.
        {"Rodzaj", "smallint"}}},
      // Gauge study: one row per finished study, its values in a table of their own.
      {"Imagomet_BadanieMiernika",
       {{"IDP", "int"},
        {"IDS", "int"},
        {"Parametr", "varchar", 50},
        {"Data", "varchar", 10},
        {"Czas", "varchar", 5},
        {"Operator", "varchar", 50},
        {"Wzorzec", "real"},
        {"Tolerancja", "real"},
        {"Liczba", "smallint"},
        {"Srednia", "real"},
        {"Odchylenie", "real"},
        {"Obciazenie", "real"},
        {"Cg", "real"},
        {"Cgk", "real"},
        {"Ocena", "varchar", 20}}},
      {"Imagomet_BadanieWartosci", {{"IDB", "int"}, {"Lp", "smallint"}, {"Wartosc", "real"}}},
      // Sample pictures: the archive pictures of each sample stored in the shared database.
      {"Imagomet_ZdjeciaProbek",
       {{"IDProbki", "int"},
        {"IDP", "int"},
        {"IDPK", "int"},
        {"Data", "varchar", 10},
        {"Czas", "varchar", 5},
        {"NrObraz", "smallint"},
        {"Plik", "varchar", 255},
        {"NrCzesci", "smallint"}}},
      // Lens and table-plane calibration of a set: the camera model and the plane's mapping
      // from a target picture, one row per set.
      {"Imagomet_Obiektyw",
       {{"IDP", "int"},
        {"Data", "varchar", 10},
        {"Czas", "varchar", 5},
        {"Szerokosc", "int"},
        {"Wysokosc", "int"},
        {"Fx", "real"},
        {"Fy", "real"},
        {"Cx", "real"},
        {"Cy", "real"},
        {"K1", "real"},
        {"K2", "real"},
        {"H11", "real"},
        {"H12", "real"},
        {"H13", "real"},
        {"H21", "real"},
        {"H22", "real"},
        {"H23", "real"},
        {"H31", "real"},
        {"H32", "real"},
        {"H33", "real"},
        {"BladRms", "real"},
        {"BladMax", "real"},
        {"Rodzaj", "smallint"},
        {"KolumnyTarczy", "smallint"},
        {"WierszeTarczy", "smallint"},
        {"Podzialka", "real"},
        {"LiczbaObrazow", "smallint"}}},
  };
  return tabele;
}

// Example: {"FormaPom", "varchar", 10} on Imagomet_Ustawienia gives "ALTER TABLE
// [Imagomet_Ustawienia] ADD [FormaPom] varchar (10) NULL". A bit column with default 1 ends in
// "bit NOT NULL DEFAULT 1". Smallint, int and real columns end in " NULL" with no default.
QString DodanieKolumny(const QString &tabela, const KolumnaMoja &k) {
  const QString typ = QString::fromLatin1(k.typ);
  QString ogon;
  if (typ == QLatin1String("varchar"))
    ogon = QStringLiteral(" (%1) NULL").arg(k.szerokosc);
  else if (typ == QLatin1String("bit"))
    ogon = QStringLiteral(" NOT NULL DEFAULT %1").arg(k.domyslna);
  else
    ogon = QStringLiteral(" NULL");
  return QStringLiteral("ALTER TABLE [") + tabela + QStringLiteral("] ADD [") +
         QString::fromLatin1(k.nazwa) + QStringLiteral("] ") + typ + ogon;
}

// Names are compared upper-cased, so a file whose table names differ only in letter case still
// counts as having the table. QSql::Tables leaves views and system tables out.
bool JestTabela(const QSqlDatabase &db, const QString &tabela) {
  const QStringList tabele = db.tables(QSql::Tables);
  for (const QString &t : tabele)
    if (t.toUpper() == tabela.toUpper())
      return true;
  return false;
}

// For a table that does not exist, db.record returns an empty record, so the loop finds nothing
// and the answer is false.
bool JestKolumna(const QSqlDatabase &db, const QString &tabela, const QString &kolumna) {
  const QSqlRecord r = db.record(tabela);
  for (int i = 0; i < r.count(); ++i)
    if (r.fieldName(i).toUpper() == kolumna.toUpper())
      return true;
  return false;
}

WynikSchematu PrzygotujBazeMoja(const QString &katalog, const QString &nazwaPolaczenia,
                                platform::Dialogi &dialogi, platform::Postep *postep) {
  WynikSchematu w;
  const QString plik = platform::PlikNaDysku(katalog + QStringLiteral("/Imagomet.MDB"));
  if (!platform::JestPlik(plik)) {
    const QString kopia = platform::PlikNaDysku(katalog + QStringLiteral("/KopiaImagomet.MDB"));
    // The backup is copied only when the main file is missing. The copy's result is not checked,
    // and the open below proceeds either way.
    if (platform::JestPlik(kopia))
      QFile::copy(kopia, plik);
  }
  // SQLite creates a missing file and sees its own schema changes at once, so one open serves
  // creation, upgrade and use.
  auto otwarcie = OtworzSQLite(plik, nazwaPolaczenia);
  if (!otwarcie) {
    w.blad = plik + QStringLiteral(": ") + otwarcie.opis;
    return w;
  }
  QSqlDatabase db = *std::move(otwarcie);

  // What is missing, counted first so that the progress knows the whole.
  std::vector<QString> noweTabele;
  std::vector<std::pair<QString, KolumnaMoja>> noweKolumny;
  for (const auto &t : TabeleMoje()) {
    const QString tabela = QString::fromLatin1(t.nazwa);
    // For a table that is not there yet, every column is queued without asking the file, since
    // JestKolumna could not find any.
    const bool jest = JestTabela(db, tabela);
    if (!jest)
      noweTabele.push_back(tabela);
    // TabelaMoja lists exclude ID and IDTemp. ID comes from Create Table below, so IDTemp is
    // appended here to be added like any other column.
    std::vector<KolumnaMoja> kolumny = t.kolumny;
    kolumny.push_back({"IDTemp", "int"});
    for (const auto &k : kolumny)
      if (!jest || !JestKolumna(db, tabela, QString::fromLatin1(k.nazwa)))
        noweKolumny.emplace_back(tabela, k);
  }
  // Nothing is missing, so the open connection is returned without starting a transaction or
  // touching the progress.
  if (noweTabele.empty() && noweKolumny.empty()) {
    w.polaczenie = db;
    return w;
  }
  // Example: a file lacking the whole Imagomet_Obiektyw table and only CzySubpiksel elsewhere
  // gives 1 table plus 27 listed columns, IDTemp and CzySubpiksel. That makes 1 + 29 = 30 steps.
  const qint64 calosc = qint64(noweTabele.size() + noweKolumny.size());
  qint64 zrobione = 0;
  platform::Ustaw(postep, 0, calosc,
                  QCoreApplication::translate("SchematMoj", "Przygotowanie bazy danych programu"));
  // One transaction: each statement alone would also wait for the disk once.
  const bool transakcja = db.transaction();
  // All tables are created before any column is added, because the column statements need their
  // tables to exist.
  for (const QString &nazwa : noweTabele) {
    QSqlQuery q(db);
    // A new table starts with only ID INTEGER PRIMARY KEY. In SQLite that column is the rowid, so
    // an insert without an ID gets the next key.
    if (!q.exec(QStringLiteral("Create Table ") + nazwa +
                QStringLiteral(" (ID INTEGER PRIMARY KEY)"))) {
      w.blad = plik + QStringLiteral(": ") + q.lastError().text();
      // A table that cannot be created stops the whole procedure. blad carries the reason, and
      // polaczenie stays the default, invalid connection.
      if (transakcja)
        db.rollback();
      return w;
    }
    platform::Ustaw(postep, ++zrobione, calosc);
  }

  for (const auto &[tabela, k] : noweKolumny) {
    const QString kolumna = QString::fromLatin1(k.nazwa);
    QSqlQuery q(db);
    if (!q.exec(DodanieKolumny(tabela, k))) {
      const QSqlError e = q.lastError();
      // A column that cannot be added is only reported and recorded in zatwierdzono. The loop goes
      // on, and the commit below keeps every other change. The numeric argument and title are
      // passed through to Dialogi unchanged.
      dialogi.Komunikat(
          QCoreApplication::translate("SchematMoj",
                                      "Błąd podczas tworzenia pola %1 w tablicy %2\r%3\r%4")
              .arg(kolumna.toUpper(), tabela.toUpper(), e.nativeErrorCode(), e.text()),
          16, platform::TytulUwaga);
      w.zatwierdzono = false;
    }
    platform::Ustaw(postep, ++zrobione, calosc);
  }
  // Without a transaction there is nothing to commit. A failed commit is rolled back so the file
  // keeps its earlier state.
  if (transakcja && !db.commit()) {
    w.blad = plik + QStringLiteral(": ") + db.lastError().text();
    db.rollback();
    return w;
  }
  w.polaczenie = db;
  return w;
}

OcenaBazyMojej OcenBazeMoja(const QString &plik) {
  OcenaBazyMojej o;
  const QFileInfo info(plik);
  if (!info.isFile()) {
    o.powod = QCoreApplication::translate("SchematMoj", "brak pliku");
    return o;
  }
  // SQLite takes a zero-byte file for a new database and would fill it with empty tables.
  if (info.size() == 0) {
    o.powod = QCoreApplication::translate("SchematMoj", "plik jest pusty");
    return o;
  }
  // fetchAndAddRelaxed gives each call its own number, even when calls overlap across threads.
  // Each check therefore gets a connection name that no other check or existing connection shares.
  static QAtomicInt licznik;
  const QString nazwa = QStringLiteral("ocena-bazy-mojej-%1").arg(licznik.fetchAndAddRelaxed(1));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
    db.setDatabaseName(plik);
    // The read-only option means the open cannot create or alter the file being judged.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
      o.powod = QCoreApplication::translate("SchematMoj", "plik nie jest bazą danych (%1)")
                    .arg(db.lastError().text());
    } else {
      QSqlQuery q(db);
      if (!q.exec(QStringLiteral("Select name from sqlite_master Where type='table'"))) {
        o.powod = QCoreApplication::translate("SchematMoj", "plik nie jest bazą danych (%1)")
                      .arg(q.lastError().text());
      } else {
        // The loop stops at the first table whose name matches any listed table, ignoring case.
        // For example, a file holding only Imagomet_Kalibracja counts as usable.
        while (!o.uzyteczna && q.next())
          for (const auto &t : TabeleMoje())
            if (q.value(0).toString().compare(QLatin1String(t.nazwa), Qt::CaseInsensitive) == 0)
              o.uzyteczna = true;
        if (!o.uzyteczna)
          o.powod = QCoreApplication::translate("SchematMoj",
                                                "plik nie zawiera tablic programu Imagomet");
      }
    }
    // The inner block ends the QSqlDatabase before removeDatabase runs. Qt warns, and the
    // connection lingers, while a handle to it is still alive.
    db.close();
  }
  QSqlDatabase::removeDatabase(nazwa);
  return o;
}

} // namespace imagomet::db
