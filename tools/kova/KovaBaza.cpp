/*
 * Builds a KOVA SPC database, either as an SQLite file or as tables on a PostgreSQL or MariaDB
 * server reached through ODBC, and then records where it lives in the KOVA_SPC settings. uruchom
 * turns the command line into a CelKova target and OpcjeKova options and calls utworzBazeKova.
 * That function checks the demo passwords and dispatches on the engine to utworzPlik or
 * utworzNaSerwerze. Both run utworzSchemat, which creates the tables, fills the chart constants,
 * adds the optional demo rows and repairs PostgreSQL sequences, inside one transaction where the
 * engine allows it. zapiszRejestrKova then writes the settings file unless --no-registry is given,
 * and every Qt connection goes through Polaczenie so that its name is unique and it is removed
 * afterwards.
 */
#include "KovaBaza.h"

#include "DemoKova.h"
#include "SqlKova.h"
#include "db/Dialekt.h"
#include "db/Polaczenia.h"
#include "db/SchematSPC.h"
#include "platform/KluczeRejestru.h"
#include "platform/Pliki.h"
#include "spc/TabliceSPC.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <atomic>

namespace imagomet::kova {

namespace {

// This is the name the program expects; istniejacePliki matches it in any case, and the finished
// file is renamed to exactly this spelling.
const QString kPlikBazy = QStringLiteral("Kova.MDB");

// A null blad is allowed, and the error text is then simply dropped.
void ustawBlad(QString *blad, const QString &tekst) {
  if (blad)
    *blad = tekst;
}

// One named Qt connection, removed again when the object goes.
class Polaczenie {
public:
  // The shared atomic counter gives each connection its own name (imagomet-kova-1,
  // imagomet-kova-2, …), so two live connections never share an entry in Qt's connection registry.
  explicit Polaczenie(const QString &sterownik) {
    static std::atomic<int> licznik{0};
    nazwa_ = QStringLiteral("imagomet-kova-%1").arg(++licznik);
    db_ = QSqlDatabase::addDatabase(sterownik, nazwa_);
  }
  // The handle is closed and reset before removeDatabase, because Qt expects no QSqlDatabase
  // object to still refer to a connection when it is removed.
  ~Polaczenie() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa_);
  }
  // A copy would run removeDatabase twice for one name.
  Polaczenie(const Polaczenie &) = delete;
  Polaczenie &operator=(const Polaczenie &) = delete;
  QSqlDatabase &db() { return db_; }

private:
  QString nazwa_;
  QSqlDatabase db_;
};

// On failure, the message holds the driver's error plus the first 120 characters of the statement,
// so a long DDL statement does not flood the output.
bool wykonaj(QSqlDatabase &db, const QString &sql, QString *blad) {
  QSqlQuery q(db);
  if (q.exec(sql))
    return true;
  ustawBlad(blad, QStringLiteral("%1\n  (%2)").arg(q.lastError().text(), sql.left(120)));
  return false;
}

// Inserts one SPC_Tablice row per entry of the default constants table, using LP as the ID as
// well. The first failed insert stops the loop, and its error is the one returned.
bool wypelnijTablice(QSqlDatabase &db, Silnik s, QString *blad) {
  for (const auto &w : spc::TabliceSPCDomyslne()) {
    // Bound as the decimal figures they are; each engine keeps them in its single-precision
    // column (SQLite has only double, and then holds exactly the figure of the table).
    auto f = [](double v) { return QVariant(v); };
    if (!wstawWiersz(db, s, QStringLiteral("SPC_Tablice"),
                     {{"ID", w.LP},
                      {"LP", w.LP},
                      {"R1", f(w.R1)},
                      {"R2", f(w.R2)},
                      {"S1", f(w.S1)},
                      {"S2", f(w.S2)},
                      {"R", f(w.R)},
                      {"S", f(w.S)}},
                     blad))
      return false;
  }
  return true;
}

// The order is fixed: tables first, then the constants and the demo rows that need those tables,
// and the PostgreSQL sequences last, after every insert with an explicit ID. The caller owns any
// transaction.
bool utworzSchemat(QSqlDatabase &db, Silnik s, const OpcjeKova &opcje, QString *blad) {
  for (const QString &ddl : ddlKova(s))
    if (!wykonaj(db, ddl, blad))
      return false;
  if (!wypelnijTablice(db, s, blad))
    return false;
  if (opcje.demo && !wstawDemoKova(db, s, opcje, blad))
    return false;
  if (s == Silnik::PostgreSQL) {
    // Rows inserted with explicit IDs do not advance a PostgreSQL identity; move each one past
    // the highest ID so that the next automatic key does not collide.
    for (const db::TabelaSPC &t : db::TabeleSPC()) {
      // setval with is_called false makes the next automatic key exactly the given value. For
      // example, MAX(id) 15 gives 16 next, and an empty table gives 1 through COALESCE. The name
      // is lowered to match how PostgreSQL folds unquoted identifiers.
      const QString sql = QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'), "
                                         "COALESCE(MAX(id), 0) + 1, false) FROM %1")
                              .arg(t.nazwa.toLower());
      if (!wykonaj(db, sql, blad))
        return false;
    }
  }
  return true;
}

// Applies only with --demo. All three passwords must be non-empty and pairwise different, for the
// reasons given in the messages.
bool sprawdzHasla(const OpcjeKova &o, QString *blad) {
  if (!o.demo)
    return true;
  const QString hasla[] = {o.hasloAdministratora, o.hasloKierownika, o.hasloOperatora};
  for (const QString &h : hasla)
    if (h.isEmpty()) {
      ustawBlad(blad, QStringLiteral("A demo password is empty; an empty password logs in as "
                                     "the anonymous user."));
      return false;
    }
  if (hasla[0] == hasla[1] || hasla[0] == hasla[2] || hasla[1] == hasla[2]) {
    ustawBlad(blad, QStringLiteral("The demo passwords must differ: a login takes the first "
                                   "account whose password matches."));
    return false;
  }
  return true;
}

// Files in the folder that the program would take for its "Kova.MDB" (names match in any case).
QStringList istniejacePliki(const QString &katalog) {
  QStringList wynik;
  const QDir dir(katalog);
  // Hidden and system entries are listed too, so no file the program could open under that name is
  // missed. On a case-sensitive filesystem the list may hold several names, such as Kova.MDB and
  // kova.mdb, and all of them are replaced.
  for (const QString &n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (n.compare(kPlikBazy, Qt::CaseInsensitive) == 0)
      wynik << dir.filePath(n);
  return wynik;
}

// Refuses an existing database unless --force is given. It builds the new file beside the old one,
// then removes the old names and renames the new file into place.
bool utworzPlik(const CelKova &cel, const OpcjeKova &opcje, QString *blad) {
  if (cel.katalog.isEmpty()) {
    ustawBlad(blad, QStringLiteral("No folder given for Kova.MDB."));
    return false;
  }
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(cel.katalog)) {
    ustawBlad(blad, QStringLiteral("Cannot create the folder %1.").arg(cel.katalog));
    return false;
  }
  const QStringList stare = istniejacePliki(cel.katalog);
  if (!stare.isEmpty() && !opcje.force) {
    ustawBlad(blad, QStringLiteral("%1 already exists; not overwritten (use --force to replace "
                                   "it).")
                        .arg(QDir::toNativeSeparators(stare.first())));
    return false;
  }

  // Built under a side name and moved into place only when complete, so that a failure
  // leaves any existing database as it was.
  const QDir dir(cel.katalog);
  const QString nowy = dir.filePath(QStringLiteral(".Kova.MDB.tworzenie"));
  // A side file left by an earlier failed run is removed first, so SQLite starts from an empty
  // file rather than old content.
  QFile::remove(nowy);
  // The database holds the users' passwords: SQLite fills the owner-only empty file (and gives
  // its journal the same mode) instead of creating one readable by everyone.
  if (const auto w = platform::PlikPrywatny(nowy); !w) {
    ustawBlad(blad, w.opis);
    return false;
  }
  bool ok = false;
  {
    // The connection lives in this inner block, so the database is closed and its Qt connection
    // removed before the file is deleted or renamed below.
    Polaczenie p(QStringLiteral("QSQLITE"));
    p.db().setDatabaseName(nowy);
    if (!p.db().open()) {
      ustawBlad(blad, QStringLiteral("Cannot create %1: %2").arg(nowy, p.db().lastError().text()));
    } else if (!p.db().transaction()) {
      ustawBlad(blad, p.db().lastError().text());
    } else {
      // The whole schema, including the demo rows, goes into one transaction. On any failure it is
      // rolled back, and the side file is deleted anyway.
      ok = utworzSchemat(p.db(), Silnik::SQLite, opcje, blad);
      if (ok && !p.db().commit()) {
        ustawBlad(blad, p.db().lastError().text());
        ok = false;
      }
      if (!ok)
        p.db().rollback();
    }
  }
  if (!ok) {
    QFile::remove(nowy);
    return false;
  }
  // Every old name is removed before the rename, so no differently cased Kova.MDB is left beside
  // the new one. If one removal fails, the new file is dropped and an error is returned.
  for (const QString &s : stare)
    if (!QFile::remove(s)) {
      QFile::remove(nowy);
      ustawBlad(blad, QStringLiteral("Cannot remove %1.").arg(s));
      return false;
    }
  // QFile::rename does not overwrite an existing file, which is why the old files had to be
  // removed first.
  if (!QFile::rename(nowy, dir.filePath(kPlikBazy))) {
    QFile::remove(nowy);
    ustawBlad(blad, QStringLiteral("Cannot move the new database into %1.").arg(cel.katalog));
    return false;
  }
  return true;
}

// The ODBC values of the target as the program reads them back from the registry.
db::ParametryODBC parametryOdbc(const CelKova &c) {
  // The server value already carries the port appended by serwerZPortem, which is the same text
  // the settings file receives.
  return {c.driver, serwerZPortem(c), c.database, c.uid, c.pwd};
}

// Shared tables that already exist on the server (names as the server spells them).
QStringList istniejaceTabele(QSqlDatabase &db) {
  QStringList wynik;
  const QStringList nasze = tabeleKova();
  // Matching ignores case, but the server's own spelling is kept so that DROP TABLE names the real
  // table. A name reported twice is kept once.
  for (const QString &t : db.tables(QSql::Tables))
    if (nasze.contains(t, Qt::CaseInsensitive) && !wynik.contains(t))
      wynik << t;
  return wynik;
}

// Errors from DROP TABLE are ignored here; callers list the tables again to see what is left.
void usunTabele(QSqlDatabase &db, const QStringList &tabele) {
  for (const QString &t : tabele) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("DROP TABLE %1").arg(t));
  }
}

// A driver, a server and a database name are required, while the user name may be empty. Existing
// SPC tables are refused without --force and dropped with it.
bool utworzNaSerwerze(const CelKova &cel, const OpcjeKova &opcje, QString *blad) {
  if (cel.database.trimmed().isEmpty() || cel.driver.isEmpty() || cel.server.isEmpty()) {
    ustawBlad(blad, QStringLiteral("The server kinds need a driver, a server and a database."));
    return false;
  }
  // rodzaj is not null here, because utworzBazeKova only dispatches here after RodzajDla has found
  // the kind.
  const db::RodzajBazy *rodzaj = db::RodzajDla(cel.typBazy);
  const Silnik silnik = rodzaj->silnik;
  Polaczenie p(QStringLiteral("QODBC"));
  p.db().setDatabaseName(db::TekstDlaSterownika(cel.typBazy, parametryOdbc(cel)));
  if (!p.db().open()) {
    // The connection text holds the password: name the target, never the text.
    ustawBlad(blad, QStringLiteral("Cannot connect to database %1 on %2 as %3: %4")
                        .arg(cel.database, serwerZPortem(cel), cel.uid, p.db().lastError().text()));
    return false;
  }
  // With --force the old tables are dropped and then listed again, because a failed DROP reports
  // nothing.
  const QStringList stare = istniejaceTabele(p.db());
  if (!stare.isEmpty()) {
    if (!opcje.force) {
      ustawBlad(blad, QStringLiteral("Database %1 already holds SPC tables (%2); not "
                                     "overwritten (use --force to replace them).")
                          .arg(cel.database, stare.join(", ")));
      return false;
    }
    usunTabele(p.db(), stare);
    const QStringList zostaly = istniejaceTabele(p.db());
    if (!zostaly.isEmpty()) {
      ustawBlad(blad,
                QStringLiteral("Cannot drop the old SPC tables (%1).").arg(zostaly.join(", ")));
      return false;
    }
  }
  // Where the engine takes the whole creation as one transaction it is one; elsewhere each DDL
  // commits on its own, so there a failure is cleaned up by dropping what was made.
  const bool transakcja = rodzaj->schematWTransakcji && p.db().transaction();
  bool ok = utworzSchemat(p.db(), silnik, opcje, blad);
  if (transakcja) {
    if (ok && !p.db().commit()) {
      ustawBlad(blad, p.db().lastError().text());
      ok = false;
    }
    if (!ok)
      p.db().rollback();
  }
  // By this point any old SPC tables have been dropped, so the tables listed now are the ones this
  // run made.
  if (!ok)
    usunTabele(p.db(), istniejaceTabele(p.db()));
  return ok;
}

} // namespace

// Returns the shared table names as TabeleSPC spells them, in its order.
QStringList tabeleKova() {
  QStringList wynik;
  for (const db::TabelaSPC &t : db::TabeleSPC())
    wynik << t.nazwa;
  return wynik;
}

// Tidies each semicolon-separated part and adds the port key where the kind defines one. For
// example, server " db1 ; Port = 5433 ;" gives "db1;Port=5433", and server "db1" with port 5432
// and key "Port" gives "db1;Port=5432".
QString serwerZPortem(const CelKova &cel) {
  // Blanks around the parts would become part of a key that psqlODBC then ignores.
  QStringList czesci;
  for (const QString &c : cel.server.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const int rowna = c.indexOf(QLatin1Char('='));
    const QString t = rowna < 0
                          ? c.trimmed()
                          : c.left(rowna).trimmed() + QLatin1Char('=') + c.mid(rowna + 1).trimmed();
    if (!t.isEmpty())
      czesci << t;
  }
  const db::RodzajBazy *rodzaj = db::RodzajDla(cel.typBazy);
  // An unknown typBazy gives a null rodzaj, and then no port is added. An empty port key also adds
  // nothing.
  if (cel.port > 0 && rodzaj && *rodzaj->kluczPortu)
    czesci << QStringLiteral("%1=%2").arg(QLatin1String(rodzaj->kluczPortu)).arg(cel.port);
  return czesci.join(QLatin1Char(';'));
}

// The demo passwords are checked before any file or server is touched. An unknown kind falls to
// Silnik::Inny and is refused.
bool utworzBazeKova(const CelKova &cel, const OpcjeKova &opcje, QString *blad) {
  if (!sprawdzHasla(opcje, blad))
    return false;
  const db::RodzajBazy *rodzaj = db::RodzajDla(cel.typBazy);
  switch (rodzaj ? rodzaj->silnik : Silnik::Inny) {
  case Silnik::SQLite:
    return utworzPlik(cel, opcje, blad);
  case Silnik::MariaDB:
  case Silnik::PostgreSQL:
    return utworzNaSerwerze(cel, opcje, blad);
  case Silnik::Inny:
    ustawBlad(blad, QStringLiteral("Database kind %1 is not supported (1 SQLite file, "
                                   "3 MariaDB, 5 PostgreSQL).")
                        .arg(cel.typBazy));
    return false;
  }
  // Reached only for a Silnik value that the switch does not list.
  return false;
}

bool zapiszRejestrKova(const CelKova &cel, QString *blad) {
  // The file holds the database password for the server kinds. It is made (or narrowed to)
  // owner-only before any value goes in; QSettings then saves through a temporary file that
  // takes the mode of the existing one, so it is never readable by others, not even briefly.
  const QString plik = QSettings(QSettings::UserScope, QStringLiteral("KOVA_SPC")).fileName();
  platform::Wynik prywatny = platform::PlikPrywatny(plik);
  if (!prywatny) {
    ustawBlad(blad, prywatny.opis);
    return false;
  }
  QSettings rejestr(QSettings::UserScope, QStringLiteral("KOVA_SPC"));
  // File kinds store only the absolute folder. Server kinds store every ODBC field listed in
  // PolaODBC, each picked out through its member pointer.
  rejestr.setValue(platform::klucze::TypBazy.sciezka(), cel.typBazy);
  if (const db::RodzajBazy *r = db::RodzajDla(cel.typBazy);
      r && r->uklad == db::UkladPolaczenia::Plik) {
    rejestr.setValue(platform::klucze::Sciezka.sciezka(),
                     QDir::toNativeSeparators(QFileInfo(cel.katalog).absoluteFilePath()));
  } else {
    const db::ParametryODBC p = parametryOdbc(cel);
    for (const db::PoleODBC &f : db::PolaODBC)
      rejestr.setValue(f.klucz.sciezka(), p.*f.pole);
  }
  // sync writes to disk now, so status() reflects a write failure.
  rejestr.sync();
  if (rejestr.status() != QSettings::NoError) {
    ustawBlad(blad, QStringLiteral("Cannot write %1.").arg(rejestr.fileName()));
    return false;
  }
  // After saving, the mode is checked again. If the file is not owner-only, PlikPrywatny is tried
  // once more and the mode is checked again, and if it still fails the reason from PlikPrywatny is
  // reported.
  if (!platform::JestPrywatny(plik) &&
      (!(prywatny = platform::PlikPrywatny(plik)) || !platform::JestPrywatny(plik))) {
    ustawBlad(blad, QStringLiteral("%1 holds the database password but cannot be made readable "
                                   "by its owner only. %2")
                        .arg(plik, prywatny.opis));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Command line

namespace {

// The three %N markers receive the default demo passwords from OpcjeKova.
QString pomoc() {
  return QStringLiteral(
             R"(Usage:
  imagomet-kova sqlite DIR [--demo] [--force] [--no-registry] [demo passwords]
  imagomet-kova odbc --kind 5|3 --server HOST [--port N] --database NAME --uid USER
                [--driver NAME] [--pwd-file FILE | --pwd-env VAR] [--demo] [--force]
                [--no-registry] [demo passwords]

Creates a shared KOVA SPC database for Imagomet: every shared table Imagomet reads or writes,
the control-chart constants (SPC_Tablice) and, with --demo, a demo control program, users,
identification fields, quality-record lists and stored samples. Then it writes the KOVA_SPC
values (~/.config/KOVA_SPC.conf, or $XDG_CONFIG_HOME) that point Imagomet at the database.

Kinds:
  sqlite DIR      an SQLite file DIR/Kova.MDB (TypBazy 1); DIR is created when missing
  odbc --kind 5   a PostgreSQL database through ODBC (default driver "PostgreSQL Unicode")
  odbc --kind 3   a MariaDB database through ODBC (default driver "MariaDB Unicode")

Options:
  --demo                    add the demo content
  --force                   replace an existing Kova.MDB or existing SPC tables
  --no-registry             do not write the KOVA_SPC values
  --driver NAME             ODBC driver name as registered in /etc/odbcinst.ini
  --server HOST             server host
  --port N                  server port. The ODBC drivers take a port only as a key of the
                            connection text, so it is written into the "Server" value as
                            "HOST;Port=N" (kind 5) or "HOST;PORT=N" (kind 3); Imagomet pastes
                            that value into its connection text. --server may also carry the
                            port in that form itself.
  --database NAME           database name (it must exist; the tool creates tables only)
  --uid USER                database user
  --pwd-file FILE           read the database password from the first line of FILE
                            (at most 4096 bytes)
  --pwd-env VAR             read the database password from the environment variable VAR
                            (without either, the password is empty)
  --admin-password TEXT     demo administrator password (SPC_Ustawienia.Has), default "%1"
  --manager-password TEXT   demo password of user "Kierownik" (all rights), default "%2"
  --operator-password TEXT  demo password of user "Operator" (no set management),
                            default "%3"
  -h, --help                this text

The database password is never taken from the command line, where other users could read it.
The KOVA_SPC file holds it (as Imagomet reads it there) and is made readable by its owner only.

Exit status: 0 created, 1 failed or refused, 2 bad arguments.
)")
      .arg(OpcjeKova::domyslneHasloAdministratora(), OpcjeKova::domyslneHasloKierownika(),
           OpcjeKova::domyslneHasloOperatora());
}

} // namespace

// blad must not be null here, unlike in ustawBlad. Failure is signalled by blad being set, not by
// an empty result, since an empty password is valid.
QString czytajHaslo(const QString &plik, QString *blad) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) {
    *blad = QStringLiteral("Cannot read the password file %1.").arg(plik);
    return {};
  }
  // One bounded line: a device such as /dev/zero never ends its first line.
  QByteArray linia = f.readLine(MaksDlugoscHasla + 2);
  if (linia.endsWith('\n'))
    linia.chop(1);
  if (linia.endsWith('\r'))
    linia.chop(1);
  if (linia.size() > MaksDlugoscHasla) {
    *blad = QStringLiteral("The first line of the password file %1 is longer than %2 bytes.")
                .arg(plik)
                .arg(MaksDlugoscHasla);
    return {};
  }
  // The line is decoded as UTF-8.
  return QString::fromUtf8(linia);
}

// Returns 2 for bad arguments, 1 when creation or the settings write fails, and 0 on success. Help
// goes to wyjscie and errors go to bledy.
int uruchom(const QStringList &argumenty, QTextStream &wyjscie, QTextStream &bledy) {
  QCommandLineParser parser;
  // Lets a single dash work like two, so -demo is read as --demo.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "help");
  const QCommandLineOption demo("demo", "demo"), force("force", "force"),
      noRegistry("no-registry", "no-registry");
  const QCommandLineOption kind("kind", "kind", "N"), driver("driver", "driver", "NAME"),
      server("server", "server", "HOST"), port("port", "port", "N"),
      database("database", "database", "NAME"), uid("uid", "uid", "USER"),
      pwdFile("pwd-file", "pwd-file", "FILE"), pwdEnv("pwd-env", "pwd-env", "VAR"),
      admin("admin-password", "admin", "TEXT"), manager("manager-password", "manager", "TEXT"),
      oper("operator-password", "operator", "TEXT");
  parser.addOptions({help, demo, force, noRegistry, kind, driver, server, port, database, uid,
                     pwdFile, pwdEnv, admin, manager, oper});
  parser.addPositionalArgument("kind", "sqlite or odbc");

  // Every argument error goes through this lambda and ends with exit status 2.
  auto zle = [&](const QString &tekst) {
    bledy << "imagomet-kova: " << tekst << "\nTry imagomet-kova --help.\n";
    bledy.flush();
    return 2;
  };
  if (!parser.parse(argumenty))
    return zle(parser.errorText());
  if (parser.isSet(help)) {
    wyjscie << pomoc();
    wyjscie.flush();
    return 0;
  }

  const QStringList poz = parser.positionalArguments();
  CelKova cel;
  OpcjeKova opcje;
  opcje.demo = parser.isSet(demo);
  opcje.force = parser.isSet(force);
  // Each demo password is replaced only when its option is given.
  if (parser.isSet(admin))
    opcje.hasloAdministratora = parser.value(admin);
  if (parser.isSet(manager))
    opcje.hasloKierownika = parser.value(manager);
  if (parser.isSet(oper))
    opcje.hasloOperatora = parser.value(oper);

  if (poz.value(0) == QLatin1String("sqlite")) {
    if (poz.size() != 2)
      return zle(QStringLiteral("sqlite needs exactly one folder."));
    // Options that belong to the odbc kind are refused here rather than silently ignored.
    for (const auto *o : {&kind, &driver, &server, &port, &database, &uid, &pwdFile, &pwdEnv})
      if (parser.isSet(*o))
        return zle(QStringLiteral("--%1 belongs to the odbc kind.").arg(o->names().first()));
    cel.typBazy = 1;
    // The folder is made absolute so the settings path and the messages do not depend on the
    // working directory.
    cel.katalog = QFileInfo(poz[1]).absoluteFilePath();
  } else if (poz.value(0) == QLatin1String("odbc")) {
    if (poz.size() != 1)
      return zle(QStringLiteral("odbc takes no further arguments."));
    bool liczba = false;
    // A missing or non-numeric --kind leaves liczba false, so rodzaj stays null and the kind is
    // refused.
    cel.typBazy = parser.value(kind).toInt(&liczba);
    const db::RodzajBazy *rodzaj = liczba ? db::RodzajDla(cel.typBazy) : nullptr;
    if (!rodzaj || rodzaj->uklad == db::UkladPolaczenia::Plik || rodzaj->silnik == Silnik::Inny)
      return zle(QStringLiteral("--kind must be 5 (PostgreSQL) or 3 (MariaDB)."));
    cel.driver =
        parser.isSet(driver) ? parser.value(driver) : QString::fromLatin1(rodzaj->sterownik);
    cel.server = parser.value(server);
    cel.database = parser.value(database);
    cel.uid = parser.value(uid);
    if (cel.server.trimmed().isEmpty() || cel.database.trimmed().isEmpty())
      return zle(QStringLiteral("odbc needs --server and --database."));
    if (parser.isSet(port)) {
      cel.port = parser.value(port).toInt(&liczba);
      if (!liczba || cel.port <= 0 || cel.port > 65535)
        return zle(QStringLiteral("--port must be a number from 1 to 65535."));
      // Refuses a second port key. For example, --server "db1;Port=5433" together with --port 5432
      // is rejected.
      if (cel.server.contains(QLatin1String("port="), Qt::CaseInsensitive))
        return zle(QStringLiteral("--server already carries a port; drop --port."));
    }
    // Without --pwd-file or --pwd-env the password stays empty.
    if (parser.isSet(pwdFile) && parser.isSet(pwdEnv))
      return zle(QStringLiteral("give --pwd-file or --pwd-env, not both."));
    if (parser.isSet(pwdFile)) {
      QString blad;
      cel.pwd = czytajHaslo(parser.value(pwdFile), &blad);
      if (!blad.isEmpty())
        return zle(blad);
    } else if (parser.isSet(pwdEnv)) {
      const QByteArray nazwa = parser.value(pwdEnv).toLocal8Bit();
      // A variable that is unset is refused, while a variable that is set but empty gives an empty
      // password.
      if (!qEnvironmentVariableIsSet(nazwa.constData()))
        return zle(QStringLiteral("the variable %1 is not set.").arg(parser.value(pwdEnv)));
      cel.pwd = qEnvironmentVariable(nazwa.constData());
    }
  } else {
    return zle(poz.isEmpty() ? QStringLiteral("say sqlite or odbc.")
                             : QStringLiteral("unknown kind %1.").arg(poz[0]));
  }

  QString blad;
  if (!utworzBazeKova(cel, opcje, &blad)) {
    bledy << "imagomet-kova: " << blad << '\n';
    bledy.flush();
    return 1;
  }
  // utworzBazeKova has succeeded, so RodzajDla found this kind and the pointer is not null.
  if (db::RodzajDla(cel.typBazy)->uklad == db::UkladPolaczenia::Plik)
    wyjscie << "Created " << QDir::toNativeSeparators(QDir(cel.katalog).filePath(kPlikBazy))
            << '\n';
  else
    wyjscie << "Created the SPC tables in database " << cel.database << " on " << serwerZPortem(cel)
            << '\n';
  if (opcje.demo) {
    // A password is printed only when it is the default, so a password the user chose is never
    // echoed.
    auto pokaz = [](const QString &h, const QString &domyslne) {
      return h == domyslne ? QStringLiteral("\"%1\" (default)").arg(h)
                           : QStringLiteral("(as given)");
    };
    wyjscie << "Demo logins: administrator "
            << pokaz(opcje.hasloAdministratora, OpcjeKova::domyslneHasloAdministratora())
            << ", Kierownik " << pokaz(opcje.hasloKierownika, OpcjeKova::domyslneHasloKierownika())
            << ", Operator " << pokaz(opcje.hasloOperatora, OpcjeKova::domyslneHasloOperatora())
            << '\n';
  }
  if (parser.isSet(noRegistry)) {
    wyjscie << "KOVA_SPC values not written (--no-registry).\n";
  } else {
    // The database already exists at this point, yet a settings failure still gives exit status 1.
    // wyjscie is flushed first so the "Created" lines come before the error.
    if (!zapiszRejestrKova(cel, &blad)) {
      wyjscie.flush();
      bledy << "imagomet-kova: " << blad << '\n';
      bledy.flush();
      return 1;
    }
    wyjscie << "KOVA_SPC values written to "
            << QSettings(QSettings::UserScope, QStringLiteral("KOVA_SPC")).fileName() << '\n';
  }
  wyjscie.flush();
  return 0;
}

} // namespace imagomet::kova
