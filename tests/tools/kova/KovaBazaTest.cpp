// imagomet-kova on an SQLite "Kova.MDB", the KOVA_SPC values and the command line.

#include "kova/KovaBaza.h"
#include "KovaWspolne.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace imagomet;
using imagomet::kova::CelKova;
using imagomet::kova::OpcjeKova;

namespace {

// An SQLite connection to a file, removed when the object goes.
class Plik {
public:
  // Registers the connection under the fixed name "kova-test", so only one Plik may be alive at a
  // time; a second addDatabase with the same name would replace the first. Tests therefore close
  // one in an inner block before opening the next. A failed open is only an EXPECT, so the test
  // goes on and its queries fail after it.
  explicit Plik(const QString &sciezka) {
    db_ = QSqlDatabase::addDatabase("QSQLITE", "kova-test");
    db_.setDatabaseName(sciezka);
    EXPECT_TRUE(db_.open()) << db_.lastError().text().toStdString();
  }
  // The member handle is emptied before removeDatabase because Qt keeps the connection while any
  // QSqlDatabase copy still refers to it. Only the connection goes; the database file stays on
  // disk.
  ~Plik() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase("kova-test");
  }
  QSqlDatabase &db() { return db_; }

private:
  QSqlDatabase db_;
};

// Kind 1 is the target these tests treat as the SQLite file in katalog. The registry test expects
// the same number back under Baza/TypBazy.
CelKova plik(const QString &katalog) {
  CelKova c;
  c.typBazy = 1;
  c.katalog = katalog;
  return c;
}

// Only demo is set: passwords keep their defaults and force stays off. Creating over an existing
// database is therefore refused.
OpcjeKova demo() {
  OpcjeKova o;
  o.demo = true;
  return o;
}

// Matches "kova.mdb" in any letter case, plus hidden names starting with ".Kova". Tests can then
// check that a run left exactly one database file, or none at all.
QStringList plikiKova(const QString &katalog) {
  QStringList w;
  for (const QString &n : QDir(katalog).entryList(QDir::Files | QDir::Hidden))
    if (n.compare("kova.mdb", Qt::CaseInsensitive) == 0 || n.startsWith(".Kova"))
      w << n;
  return w;
}

// Puts "imagomet-kova" in front of the arguments as the program name. Output and errors are
// collected into strings, either of which the caller may skip, and the exit code is returned
// unchanged.
int uruchom(const QStringList &argumenty, QString *wyjscie = nullptr, QString *bledy = nullptr) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int kod = kova::uruchom(QStringList{"imagomet-kova"} + argumenty, o, e);
  if (wyjscie)
    *wyjscie = out;
  if (bledy)
    *bledy = err;
  return kod;
}

} // namespace

TEST(KovaSQLite, CreatesEveryTableTheProgramUsesWithTheConstants) {
  test::TempFolder dir;
  QString blad;
  ASSERT_TRUE(kova::utworzBazeKova(plik(dir.path()), OpcjeKova{}, &blad)) << blad.toStdString();
  // Exactly one file, spelled "Kova.MDB": nothing else matching plikiKova is left beside it.
  EXPECT_EQ(plikiKova(dir.path()), QStringList{"Kova.MDB"});
  Plik p(dir.file("Kova.MDB"));
  test::sprawdzTabeleIKolumnyProgramu(p.db());
  test::sprawdzTablice(p.db());

  // Without --demo the shared tables stay empty apart from the constants.
  QSqlQuery q(p.db());
  ASSERT_TRUE(q.exec("Select count(*) from SPC_Baza"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);

  // IDs take explicit values and automatic ones continue after the highest.
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (ID, IDP, Opis) values (41, 1, 'a')"));
  // The row with explicit ID 41 comes first; this one gets an automatic key. A Max(ID) of 42
  // proves the automatic value continued after the explicit one.
  ASSERT_TRUE(q.exec("Insert into SPC_Notatki (IDP, Opis) values (1, 'b')"));
  ASSERT_TRUE(q.exec("Select Max(ID) from SPC_Notatki"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 42);
}

// The query is the newest-rows read: the rows of one parameter, newest first, cut to 25.
TEST(KovaSQLite, NewestRowsQueryIsServedByTheIndex) {
  test::TempFolder dir;
  ASSERT_TRUE(kova::utworzBazeKova(plik(dir.path()), demo(), nullptr));
  Plik p(dir.file("Kova.MDB"));
  QSqlQuery q(p.db());
  ASSERT_TRUE(q.exec("EXPLAIN QUERY PLAN Select * from SPC_Baza Where IDPK=1 "
                     "Order by Data Desc, Czas Desc, ID Desc LIMIT 25"));
  QString plan;
  // Column 3 of SQLite's EXPLAIN QUERY PLAN output is the readable detail text for each step of
  // the plan.
  while (q.next())
    plan += q.value(3).toString() + "\n";
  EXPECT_TRUE(plan.contains("USING INDEX")) << plan.toStdString();
  // SQLite reports a temporary B-tree when it has to sort the rows for ORDER BY itself. Its
  // absence means the index order serves both the filter and the ordering.
  EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString(); // no sort of its own
}

TEST(KovaSQLite, DemoContentReadsAsTheProgramReadsIt) {
  test::TempFolder dir;
  QString blad;
  ASSERT_TRUE(kova::utworzBazeKova(plik(dir.path()), demo(), &blad)) << blad.toStdString();
  Plik p(dir.file("Kova.MDB"));
  test::sprawdzDemo(p.db(), "Select * from SPC_Baza Where IDPK=1 Order by Data Desc, "
                            "Czas Desc, ID Desc LIMIT 3");
}

TEST(KovaSQLite, DemoPasswordsComeFromTheOptions) {
  test::TempFolder dir;
  OpcjeKova o = demo();
  // The apostrophe checks that a quote in a password is stored as written.
  o.hasloAdministratora = "Adm'in";
  o.hasloKierownika = "k1";
  o.hasloOperatora = "o2";
  ASSERT_TRUE(kova::utworzBazeKova(plik(dir.path()), o, nullptr));
  Plik p(dir.file("Kova.MDB"));
  QSqlQuery q(p.db());
  ASSERT_TRUE(q.exec("Select Has from SPC_Ustawienia"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Adm'in");
  // Rows ordered by ID hold the manager's password first, then the operator's.
  ASSERT_TRUE(q.exec("Select Haslo from SPC_Wektor Order by ID"));
  QStringList hasla;
  while (q.next())
    hasla << q.value(0).toString();
  EXPECT_EQ(hasla, (QStringList{"k1", "o2"}));
}

TEST(KovaSQLite, UnusableDemoPasswordsAreRefusedBeforeAnythingIsMade) {
  struct Przypadek {
    const char *admin, *kierownik, *operator_;
  };
  // The four cases are an empty admin password, an empty operator password, a manager password
  // equal to admin's, and an operator password equal to the manager's. Each must fail with a
  // message before any database file appears.
  for (const Przypadek &c : {Przypadek{"", "k", "o"}, Przypadek{"a", "k", ""},
                             Przypadek{"a", "a", "o"}, Przypadek{"a", "k", "k"}}) {
    test::TempFolder dir;
    OpcjeKova o = demo();
    o.hasloAdministratora = c.admin;
    o.hasloKierownika = c.kierownik;
    o.hasloOperatora = c.operator_;
    QString blad;
    EXPECT_FALSE(kova::utworzBazeKova(plik(dir.path()), o, &blad)) << c.admin << c.kierownik;
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_TRUE(plikiKova(dir.path()).isEmpty());
  }
}

TEST(KovaSQLite, ExistingDatabaseIsKeptUnlessForced) {
  // The program finds its file in any letter case, so any spelling counts as existing.
  for (const QString &nazwa : {QString("Kova.MDB"), QString("KOVA.mdb")}) {
    SCOPED_TRACE(nazwa.toStdString());
    test::TempFolder dir;
    ASSERT_TRUE(kova::utworzBazeKova(plik(dir.path()), OpcjeKova{}, nullptr));
    // The renamed file stands for a database created under another spelling.
    if (nazwa != "Kova.MDB") {
      ASSERT_TRUE(QFile::rename(dir.file("Kova.MDB"), dir.file(nazwa)));
    }
    {
      Plik p(dir.file(nazwa));
      QSqlQuery q(p.db());
      ASSERT_TRUE(q.exec("Insert into SPC_Notatki (IDP, Opis) values (7, 'keep me')"));
    }

    QString blad;
    // The refusal must name the spelling actually found and point at --force. The inner block
    // above closed its connection first, so the tool sees the file unlocked.
    EXPECT_FALSE(kova::utworzBazeKova(plik(dir.path()), demo(), &blad));
    EXPECT_TRUE(blad.contains(nazwa)) << blad.toStdString();
    EXPECT_TRUE(blad.contains("--force"));
    {
      Plik p(dir.file(nazwa));
      QSqlQuery q(p.db());
      ASSERT_TRUE(q.exec("Select count(*) from SPC_Notatki where Opis='keep me'"));
      ASSERT_TRUE(q.next());
      EXPECT_EQ(q.value(0).toInt(), 1);
    }

    OpcjeKova sila = demo();
    sila.force = true;
    ASSERT_TRUE(kova::utworzBazeKova(plik(dir.path()), sila, &blad)) << blad.toStdString();
    // After forcing, only "Kova.MDB" remains, so a differently cased file is replaced, not kept
    // beside the new one.
    EXPECT_EQ(plikiKova(dir.path()), QStringList{"Kova.MDB"});
    Plik p(dir.file("Kova.MDB"));
    QSqlQuery q(p.db());
    ASSERT_TRUE(q.exec("Select count(*) from SPC_Notatki where Opis='keep me'"));
    ASSERT_TRUE(q.next());
    // Zero rows shows the old content was dropped, not merged with the demo.
    EXPECT_EQ(q.value(0).toInt(), 0);
  }
}

TEST(KovaRejestr, WritesTheValuesThatPointTheProgramAtTheDatabase) {
  test::ScopedConfigHome config;
  test::TempFolder dir;
  ASSERT_TRUE(kova::zapiszRejestrKova(plik(dir.path())));
  {
    QSettings r(QSettings::UserScope, "KOVA_SPC");
    // For kind 1, the folder goes to Start/Sciezka.
    EXPECT_EQ(r.value("Baza/TypBazy").toInt(), 1);
    EXPECT_EQ(r.value("Start/Sciezka").toString(), dir.path());
  }

  struct Przypadek {
    int typ;
    const char *server;
    int port;
    const char *zapisany;
  };
  // The port travels inside the server value; blanks around its parts are dropped, since
  // psqlODBC would take " Port" for an unknown key.
  for (const Przypadek &p : {Przypadek{5, "127.0.0.1", 55432, "127.0.0.1;Port=55432"},
                             Przypadek{3, "127.0.0.1", 53306, "127.0.0.1;PORT=53306"},
                             Przypadek{5, "db.local ; Port = 6000", 0, "db.local;Port=6000"},
                             Przypadek{5, "db.local", 0, "db.local"}}) {
    SCOPED_TRACE(p.server);
    CelKova c;
    c.typBazy = p.typ;
    c.driver = "PostgreSQL Unicode";
    c.server = p.server;
    c.port = p.port;
    c.database = "kova";
    c.uid = "kova";
    // The semicolon checks that the password is stored verbatim, not cut at a separator.
    c.pwd = "s3cret;x";
    ASSERT_TRUE(kova::zapiszRejestrKova(c));
    QSettings r(QSettings::UserScope, "KOVA_SPC");
    EXPECT_EQ(r.value("Baza/TypBazy").toInt(), p.typ);
    EXPECT_EQ(r.value("ODBC/Server").toString(), p.zapisany);
    EXPECT_EQ(r.value("ODBC/Driver").toString(), "PostgreSQL Unicode");
    EXPECT_EQ(r.value("ODBC/Database").toString(), "kova");
    EXPECT_EQ(r.value("ODBC/UID").toString(), "kova");
    EXPECT_EQ(r.value("ODBC/PWD").toString(), "s3cret;x");
    // It holds the password: readable by its owner only.
    const QFile::Permissions prawa = QFile::permissions(r.fileName());
    EXPECT_TRUE(prawa & QFile::ReadOwner);
    EXPECT_FALSE(prawa &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
  }
}

TEST(KovaWierszPolecen, CreatesAndWritesTheValues) {
  test::ScopedConfigHome config;
  test::TempFolder dir;
  const QString cel = dir.file("spc");
  QString out, err;
  ASSERT_EQ(uruchom({"sqlite", cel, "--demo"}, &out, &err), 0) << err.toStdString();
  EXPECT_TRUE(QFile::exists(cel + "/Kova.MDB"));
  // The demo logins are told, with their defaults.
  EXPECT_TRUE(out.contains("\"admin\"")) << out.toStdString();
  EXPECT_TRUE(out.contains("\"kierownik\""));
  {
    QSettings r(QSettings::UserScope, "KOVA_SPC");
    EXPECT_EQ(r.value("Baza/TypBazy").toInt(), 1);
    EXPECT_EQ(r.value("Start/Sciezka").toString(), cel);
  }

  // A second run refuses; --no-registry leaves the values alone.
  EXPECT_EQ(uruchom({"sqlite", cel}, &out, &err), 1);
  EXPECT_TRUE(err.contains("already exists")) << err.toStdString();
  ASSERT_EQ(
      uruchom({"sqlite", dir.file("inny"), "--no-registry", "--demo", "--admin-password", "tajne"},
              &out, &err),
      0)
      << err.toStdString();
  EXPECT_FALSE(out.contains("tajne")); // a given password is not echoed
  QSettings r(QSettings::UserScope, "KOVA_SPC");
  // The --no-registry run pointed at another folder, yet the stored path is still the first one.
  EXPECT_EQ(r.value("Start/Sciezka").toString(), cel);
}

TEST(KovaWierszPolecen, BadArgumentsAreRefusedWithExitCode2) {
  test::TempFolder dir;
  const QString brak = dir.file("no-such-file");
  // Each list is one command line; the comments name the missing or wrong option where it is not
  // plain.
  const QList<QStringList> przypadki{
      {},
      {"mdb", dir.path()},
      {"sqlite"},
      {"sqlite", dir.path(), "extra"},
      {"sqlite", dir.path(), "--server", "x"},
      {"odbc", "--server", "h", "--database", "d"},                // no kind
      {"odbc", "--kind", "4", "--server", "h", "--database", "d"}, // unsupported kind
      {"odbc", "--kind", "5", "--database", "d"},                  // no server
      {"odbc", "--kind", "5", "--server", "h"},                    // no database
      {"odbc", "--kind", "5", "--server", "h", "--database", "d", "--port", "0"},
      {"odbc", "--kind", "5", "--server", "h;Port=1", "--database", "d", "--port", "2"},
      {"odbc", "--kind", "5", "--server", "h", "--database", "d", "--pwd-file", brak},
      {"odbc", "--kind", "5", "--server", "h", "--database", "d", "--pwd-env",
       "IMAGOMET_KOVA_TEST_UNSET"},
      {"sqlite", dir.path(), "--bogus"},
      // A device that never ends its first line is refused at once, not read until memory runs out.
      {"odbc", "--kind", "5", "--server", "h", "--database", "d", "--pwd-file", "/dev/zero"},
  };
  for (const QStringList &a : przypadki) {
    QString err;
    EXPECT_EQ(uruchom(a, nullptr, &err), 2) << a.join(' ').toStdString();
    EXPECT_FALSE(err.isEmpty());
  }
  // A refused command line must not have started a database in dir, the one folder several cases
  // name.
  EXPECT_TRUE(plikiKova(dir.path()).isEmpty());

  QString out;
  // The help text gives the server format with its port.
  ASSERT_EQ(uruchom({"--help"}, &out), 0);
  EXPECT_TRUE(out.contains("HOST;Port=N")) << out.toStdString();
}

TEST(KovaWierszPolecen, PasswordFileGivesItsFirstBoundedLine) {
  test::TempFolder dir;
  // A line exactly MaksDlugoscHasla bytes long is accepted; one more byte, or two such lengths
  // with no newline, is refused.
  const QByteArray dlugi(kova::MaksDlugoscHasla, 'x');
  struct Przypadek {
    QByteArray tresc;
    QString haslo; // null: refused
  } przypadki[] = {
      {"tajne;x\r\nsecond line\n", "tajne;x"},
      {"bez konca linii", "bez konca linii"},
      {"", ""},
      {dlugi + "\n", QString::fromLatin1(dlugi)},
      {dlugi + "y\n", QString()},
      {dlugi + dlugi, QString()},
  };
  // The same file is rewritten for each case; blad starts empty each time.
  for (const auto &p : przypadki) {
    const QString plik = dir.file("haslo");
    ASSERT_TRUE(test::ZapiszPlik(plik, p.tresc));
    QString blad;
    const QString haslo = kova::czytajHaslo(plik, &blad);
    if (p.haslo.isNull()) {
      EXPECT_TRUE(blad.contains("longer than 4096 bytes")) << blad.toStdString();
    } else {
      EXPECT_EQ(haslo, p.haslo);
      EXPECT_TRUE(blad.isEmpty()) << blad.toStdString();
    }
  }
  QString blad;
  // Reading a device that never ends a line stops at the length limit, and the error names the
  // path read.
  kova::czytajHaslo("/dev/zero", &blad);
  EXPECT_TRUE(blad.contains("/dev/zero")) << blad.toStdString();
}

namespace {

// Runs a block under another umask, restoring the old one afterwards.
class Umask {
public:
  // umask returns the previous mask, which the destructor puts back, so an ASSERT that leaves the
  // test early still restores it.
  explicit Umask(mode_t m) : stara_(::umask(m)) {}
  ~Umask() { ::umask(stara_); }

private:
  mode_t stara_;
};

// Masking with 0777 keeps only the permission bits. A failed stat leaves st zeroed, so the result
// is 0 and the comparison fails as well.
mode_t tryb(const QString &plik) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(plik).constData(), &st), 0) << plik.toStdString();
  return st.st_mode & 0777;
}

} // namespace

TEST(KovaRejestr, FilesHoldingPasswordsAreOwnerOnlyEvenUnderAnOpenUmask) {
  test::ScopedConfigHome config;
  test::TempFolder dir;
  // With mask 0, files get whatever mode the tool asks for, so 0600 can only come from the tool
  // itself.
  const Umask otwarta(0);
  const QString rejestr = QSettings(QSettings::UserScope, "KOVA_SPC").fileName();
  const QString katalogRejestru = QFileInfo(rejestr).absolutePath();
  // Every file in the folder is checked, hidden ones too, so a side file written next to the
  // settings is caught.
  auto sprawdzKatalog = [](const QString &katalog) {
    for (const QFileInfo &f : QDir(katalog).entryInfoList(QDir::Files | QDir::Hidden))
      EXPECT_EQ(tryb(f.filePath()), 0600u) << f.filePath().toStdString();
  };

  // New file, then an existing one readable by everyone that now gets the password.
  CelKova c;
  c.typBazy = 5;
  c.driver = "PostgreSQL Unicode";
  c.server = "db.local";
  c.database = "kova";
  c.uid = "kova";
  c.pwd = "s3cret";
  for (bool istnial : {false, true}) {
    if (istnial) {
      // The second pass first opens the file to everyone (0644). The next write, which puts the
      // password in, must tighten it back to 0600.
      ASSERT_TRUE(QFile::setPermissions(rejestr, QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadGroup | QFile::ReadOther));
    }
    ASSERT_TRUE(kova::zapiszRejestrKova(c));
    EXPECT_EQ(tryb(rejestr), 0600u) << istnial;
    sprawdzKatalog(katalogRejestru);
    EXPECT_EQ(QSettings(QSettings::UserScope, "KOVA_SPC").value("ODBC/PWD").toString(), "s3cret");
  }

  // The demo database holds the users' passwords.
  QString out, err;
  // The demo database holds user passwords, so it and every file in its folder must also be
  // owner-only.
  ASSERT_EQ(uruchom({"sqlite", dir.file("spc"), "--demo"}, &out, &err), 0) << err.toStdString();
  EXPECT_EQ(tryb(dir.file("spc/Kova.MDB")), 0600u);
  sprawdzKatalog(dir.file("spc"));
  sprawdzKatalog(katalogRejestru);
}

TEST(KovaRejestr, AFileThatCannotBeMadeOwnerOnlyIsAFailureWithItsReason) {
  test::ScopedConfigHome config;
  const QString rejestr = QSettings(QSettings::UserScope, "KOVA_SPC").fileName();
  // A folder in the file's place: it can be neither created nor written.
  ASSERT_TRUE(QDir().mkpath(rejestr));
  QString blad;
  // The target only needs to be a valid kind-1 one; the failure comes from the settings path.
  EXPECT_FALSE(kova::zapiszRejestrKova(plik("/tmp"), &blad));
  EXPECT_TRUE(blad.contains(rejestr + " is not a file")) << blad.toStdString();
  QString out, err;
  test::TempFolder dir;
  // Through the command line the same failure exits with 1 and names the settings file.
  EXPECT_EQ(uruchom({"sqlite", dir.file("spc")}, &out, &err), 1);
  EXPECT_TRUE(err.contains("KOVA_SPC.conf")) << err.toStdString();
}
