/*
 * Runs start-up (UruchomStart) on a fresh program folder and checks what it creates, repairs and
 * refuses. It covers a first and a second start without KOVA, a shared SQLite database made by the
 * database tool and linked in the registry, a missing shared file with a spare copy, registry
 * faults, a short constants table, and an own database file that is empty or not a database. The
 * fixture gives each test its own config home, program folder, separate SPC folder and one
 * scripted dialog object `d`. `d` records every message shown and answers questions with the
 * replies queued beforehand. `PolecenieStartowe` turns the started state into the commands that
 * are enabled, so several tests check both.
 */
#include "app/Start.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "kova/KovaBaza.h"
#include "platform/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>

using namespace imagomet;
using app::StanProgramu;
using app::UruchomStart;
using app::WynikStartu;
using platform::Odpowiedz;
using test::DialogiSkryptowe;

namespace {

// The warning expected whenever no KOVA database is registered; start-up still returns Dalej after
// showing it.
const char *BrakKova = "Nie zainstalowano programu KOVA Rudu - SPC. Analityka SPC wyłączona !";

// Gives the first column of the first row as an int, or -1 when the query fails or returns no row.
int liczba(const QSqlDatabase &db, const QString &sql) {
  QSqlQuery q(db);
  if (!q.exec(sql) || !q.next())
    return -1;
  return q.value(0).toInt();
}

// A program folder with its own config home, started as often as a test likes.
class Start : public ::testing::Test {
protected:
  // Can be called more than once per test, each time with a fresh StanProgramu, so a second start
  // sees what the first one left on disk.
  WynikStartu uruchom(StanProgramu &s) { return UruchomStart(s, d, program.path()); }
  // A shared SQLite database of kind 1 made by the database tool, linked in the registry.
  void kova(bool demo = true) {
    kova::CelKova cel;
    cel.typBazy = 1;
    cel.katalog = katalogKova();
    QDir().mkpath(cel.katalog);
    kova::OpcjeKova o;
    o.demo = demo;
    QString blad;
    ASSERT_TRUE(kova::utworzBazeKova(cel, o, &blad)) << blad.toStdString();
    ASSERT_TRUE(kova::zapiszRejestrKova(cel, &blad)) << blad.toStdString();
  }
  // Kept under its own temporary folder, apart from the program folder.
  QString katalogKova() const { return spc.path() + "/KOVA"; }
  // The test's own connection to the program's database file.
  QSqlDatabase bazaMoja() { return test::PolaczenieTestowe(program.file("Imagomet.MDB")); }

  // Declared first, so the config home exists before the folders and outlives them.
  test::ScopedConfigHome home;
  test::TempFolder program;
  test::TempFolder spc;
  DialogiSkryptowe d;
};

} // namespace

TEST_F(Start, FirstStartInAnEmptyFolderWithoutKova) {
  StanProgramu s;
  ASSERT_EQ(uruchom(s), WynikStartu::Dalej);
  const auto pokazane = d.odbierz();
  // Without KOVA, the no-KOVA warning is the only message of a first start.
  ASSERT_EQ(pokazane.size(), 1u); // exactly one warning
  EXPECT_EQ(pokazane[0].tekst, BrakKova);
  EXPECT_EQ(pokazane[0].przyciski, 16);
  for (const char *f : {"Pliki", "Obrazy wzorcowe", "Obrazy pomocnicze"})
    EXPECT_TRUE(QDir(program.path() + "/" + f).exists()) << f;
  EXPECT_FALSE(s.AnalitykaSPC);
  EXPECT_EQ(s.RodzajBazy, "MDB");
  EXPECT_TRUE(s.Prawa.ZarzadzanieZestawami());
  EXPECT_EQ(s.KatalogProgramu, program.path());
  EXPECT_EQ(s.OstatniKatalog, program.path());

  // Settings row with its defaults, flags stored as -1.
  const QSqlDatabase db = bazaMoja();
  EXPECT_EQ(liczba(db, "Select count(*) from Imagomet_Ustawienia"), 1);
  EXPECT_EQ(liczba(db, "Select CzyPytanieDyna from Imagomet_Ustawienia"), -1);
  // CzyNauczanie is stored as 0, off, while CzyPytanieDyna above reads -1, on.
  EXPECT_EQ(liczba(db, "Select CzyNauczanie from Imagomet_Ustawienia"), 0);
  const auto &u = s.RekordUstawien;
  EXPECT_EQ(u.ProgBW, 127);
  EXPECT_EQ(u.FormaPom, "0.000");
  EXPECT_EQ(u.OznaczenieS, "MP1");
  EXPECT_EQ(u.ArchiwumP, program.path());
  EXPECT_EQ(u.KompresjaJPG, 50);
  EXPECT_EQ(u.CzcionkaP, "Sans");
  EXPECT_EQ(u.RozmiarP, 8);
  EXPECT_TRUE(u.CzyPytanieDyna);
  EXPECT_FALSE(u.CzyNauczanie);
  EXPECT_TRUE(s.Krawedzie.SzukanieKrawedzi);
  EXPECT_TRUE(s.Krawedzie.FiltrBW);
  EXPECT_EQ(s.Krawedzie.ProgBW, 127);
  EXPECT_EQ(s.LupaZoom, 2);
  EXPECT_TRUE(u.CzySubpiksel && s.Krawedzie.Subpiksel); // a new station: sub-pixel edges
  EXPECT_EQ(liczba(db, "Select CzySubpiksel from Imagomet_Ustawienia"), -1);

  // A first start writes twenty calibration rows, all with ZG 10, ZD 0 and Przelicznik 1.
  EXPECT_EQ(
      liczba(db, "Select count(*) from Imagomet_Kalibracja Where ZG=10 And ZD=0 And Przelicznik=1"),
      20);
  QSqlQuery q(db);
  // The two setup rows with IDP -1 hold the axis calibration formulas in Lp order. Their WN values
  // become SkalaX and SkalaY on a later start, and SkalaX is still 0 now.
  ASSERT_TRUE(q.exec("Select Nazwa, Formula, Lp from Imagomet_Setap Where IDP=-1 Order by Lp"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Kalibracja osi X");
  EXPECT_EQ(q.value(1).toString(), "Abs(X1 - X2)");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Kalibracja osi Y");
  EXPECT_EQ(q.value(1).toString(), "Abs(Y3 - Y4)");
  EXPECT_EQ(s.SkalaX, 0.f);

  // Without SPC: the set panel and copying are on, and login, evaluation, note, actions and
  // nonconformity are off.
  const auto p = app::PolecenieStartowe(s);
  EXPECT_TRUE(p.PanelZestawow);
  EXPECT_FALSE(p.Logowanie);
  EXPECT_FALSE(p.Ocena);
  EXPECT_TRUE(p.KopiujWidoczny);
  EXPECT_FALSE(p.Notatka || p.Dzialania || p.Niezgodnosc);
  EXPECT_TRUE(p.Kalibracja && p.Nauczanie);
}

TEST_F(Start, SecondStartAddsNothingAndRepairsNullSettings) {
  {
    StanProgramu s;
    ASSERT_EQ(uruchom(s), WynikStartu::Dalej);
    d.odbierz();
    QSqlQuery q(bazaMoja());
    // WN of Lp 1 and Lp 2 is set here so the restart can show 0.05 read into SkalaX and 0.04 into
    // SkalaY.
    ASSERT_TRUE(q.exec("Update Imagomet_Setap Set WN=0.05 Where IDP=-1 And Lp=1"));
    ASSERT_TRUE(q.exec("Update Imagomet_Setap Set WN=0.04 Where IDP=-1 And Lp=2"));
    // Three settings are made null while RozmiarP and CzySubpiksel get non-default values, to tell
    // refilled fields from kept ones.
    ASSERT_TRUE(q.exec("Update Imagomet_Ustawienia Set ProgBW=Null, KompresjaJPG=Null, "
                       "CzcionkaP=Null, RozmiarP=12, CzySubpiksel=0"));
  }
  StanProgramu s;
  ASSERT_EQ(uruchom(s), WynikStartu::Dalej);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{BrakKova});
  const QSqlDatabase db = bazaMoja();
  EXPECT_EQ(liczba(db, "Select count(*) from Imagomet_Kalibracja"), 20);
  EXPECT_EQ(liczba(db, "Select count(*) from Imagomet_Setap"), 2);
  EXPECT_EQ(liczba(db, "Select count(*) from Imagomet_Ustawienia"), 1);
  EXPECT_FLOAT_EQ(s.SkalaX, 0.05f);
  EXPECT_FLOAT_EQ(s.SkalaY, 0.04f);
  // The null ProgBW is refilled with 127, both in memory and in the table.
  EXPECT_EQ(s.RekordUstawien.ProgBW, 127);
  EXPECT_EQ(liczba(db, "Select ProgBW from Imagomet_Ustawienia"), 127);
  // A null KompresjaJPG is not refilled: it stays empty in memory and Null in the table.
  EXPECT_FALSE(s.RekordUstawien.KompresjaJPG);
  EXPECT_EQ(s.RekordUstawien.CzcionkaP, "Sans"); // only the missing one is filled
  EXPECT_EQ(s.RekordUstawien.RozmiarP, 12);
  EXPECT_FALSE(s.RekordUstawien.CzySubpiksel || s.Krawedzie.Subpiksel); // the station's choice
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("Select KompresjaJPG from Imagomet_Ustawienia") && q.next());
  EXPECT_TRUE(q.value(0).isNull());
}

TEST_F(Start, SpcLinkedThroughTheDatabaseFile) {
  kova();
  StanProgramu s;
  ASSERT_EQ(uruchom(s), WynikStartu::Dalej) << d.odbierzTeksty().join("|").toStdString();
  EXPECT_TRUE(s.AnalitykaSPC);
  EXPECT_EQ(s.TypBazy, 1);
  EXPECT_EQ(s.RodzajBazy, "MDB");
  EXPECT_EQ(s.KatalogSPC, katalogKova());
  EXPECT_FALSE(s.Prawa.ZarzadzanieZestawami()); // set management waits for a login
  // Before any login, Prawa already holds set 1 and an empty user name.
  EXPECT_EQ(s.Prawa.Zestaw, 1);
  EXPECT_EQ(s.Prawa.Uzytkownik, "");
  EXPECT_GT(s.LiczbaOpisBaz, 0);
  EXPECT_GT(s.LiczbaOpisId, 0);
  EXPECT_FALSE(s.ParametrySPC.empty());
  EXPECT_TRUE(s.UstawieniaSPC.has_value());
  ASSERT_TRUE(s.TabliceSPC.wiersz(5));
  EXPECT_EQ(s.TabliceSPC.wiersz(5)->LP, 5);
  // With SPC linked the commands swap: the set panel and copying are off, and the SPC commands are
  // on.
  const auto p = app::PolecenieStartowe(s);
  EXPECT_FALSE(p.PanelZestawow);
  EXPECT_TRUE(p.Logowanie && p.Ocena && p.Notatka && p.Dzialania && p.Niezgodnosc);
  EXPECT_FALSE(p.KopiujWidoczny);
  EXPECT_TRUE(p.Kalibracja); // CzyKalibracja is on in a new settings row
  EXPECT_FALSE(p.Nauczanie); // CzyNauczanie is not
}

// The first start links SPC. Setting CzyPytanieDyna to 0 then makes the second start open the
// shared database and load its descriptions, yet leave analysis off and set management on.
TEST_F(Start, LinkSettingOffKeepsTheConnectionButTurnsAnalysisOff) {
  kova();
  {
    StanProgramu s;
    ASSERT_EQ(uruchom(s), WynikStartu::Dalej);
    QSqlQuery q(bazaMoja());
    ASSERT_TRUE(q.exec("Update Imagomet_Ustawienia Set CzyPytanieDyna=0"));
  }
  StanProgramu s;
  ASSERT_EQ(uruchom(s), WynikStartu::Dalej);
  EXPECT_TRUE(s.BazaSPC.otwarty());
  EXPECT_GT(s.OpisBaz.size(), 0);
  EXPECT_FALSE(s.AnalitykaSPC);
  EXPECT_TRUE(s.Prawa.ZarzadzanieZestawami());
  const auto p = app::PolecenieStartowe(s);
  EXPECT_TRUE(p.PanelZestawow && p.KopiujWidoczny && p.Kalibracja && p.Nauczanie);
  EXPECT_FALSE(p.Logowanie || p.Ocena || p.Notatka);
}

TEST_F(Start, MissingKovaFileWithASpareCopy) {
  kova();
  // The shared file now exists only as the spare copy.
  ASSERT_TRUE(QFile::rename(katalogKova() + "/Kova.MDB", katalogKova() + "/KopiaKova.MDB"));
  // The question names the shared folder in upper case.
  const QString pytanie = "W katalogu " + katalogKova().toUpper() +
                          " nie znaleziono bazy danych programu KOVA, znaleziono jednak kopię "
                          "bazy. Czy odzyskać kopię bazy i pracować na niej ?";
  {
    // The queued Nie declines the copy: start ends with the location message and the shared file
    // is not restored.
    d.odpowiedz(Odpowiedz::Nie);
    StanProgramu s;
    EXPECT_EQ(uruchom(s), WynikStartu::Koniec);
    const auto pokazane = d.odbierz();
    ASSERT_EQ(pokazane.size(), 2u);
    EXPECT_EQ(pokazane[0].tekst, pytanie);
    // The question is shown without a sound.
    EXPECT_FALSE(pokazane[0].dzwiek);
    EXPECT_EQ(pokazane[1].tekst, "W podanej lokalizacji:\r" + katalogKova().toUpper() +
                                     "\rnie znaleziono pliku KOVA.MDB\rUruchom program główny "
                                     "KOVA Rudu - SPC aby poprawnie zdefiniować położenie baz "
                                     "danych - Przerywam !");
    EXPECT_FALSE(QFile::exists(katalogKova() + "/Kova.MDB"));
  }
  // Tak restores the copy under the shared file's name, and the question is then the only message.
  d.odpowiedz(Odpowiedz::Tak);
  StanProgramu s;
  EXPECT_EQ(uruchom(s), WynikStartu::Dalej);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{pytanie});
  EXPECT_TRUE(QFile::exists(katalogKova() + "/Kova.MDB"));
  EXPECT_TRUE(s.AnalitykaSPC);
}

TEST_F(Start, ConfigurationFaultsStopWithOneClearMessage) {
  struct Case {
    const char *opis;
    QString typ, database, driver;
    const char *poczatek;
  } cases[] = {
      {"empty database name", "5", "", "PostgreSQL Unicode",
       "Nie zdefiniowano źródła danych OLE DB. Uruchom program główny KOVA Rudu - SPC - Przerywam "
       "!!!"},
      {"unknown driver", "5", "kova", "Brak takiego sterownika",
       "Nie można otworzyć bazy danych programu KOVA Rudu - SPC:\rSterownik: Brak takiego "
       "sterownika, serwer: 127.0.0.1;Port=9, baza: kova, użytkownik: jan\r"},
      {"kind 1 without the file", "1", "", "", "W podanej lokalizacji:\r"},
  };
  // Each case writes every registry value itself, so one case's settings do not depend on the one
  // before.
  for (const auto &c : cases) {
    platform::ZapiszRejestr("Baza", "TypBazy", c.typ);
    platform::ZapiszRejestr("Start", "Sciezka", spc.path() + "/nic");
    platform::ZapiszRejestr("ODBC", "Database", c.database);
    platform::ZapiszRejestr("ODBC", "Driver", c.driver);
    platform::ZapiszRejestr("ODBC", "Server", "127.0.0.1;Port=9");
    platform::ZapiszRejestr("ODBC", "UID", "jan");
    platform::ZapiszRejestr("ODBC", "PWD", "Tajne-Haslo-77");
    StanProgramu s;
    // Each fault ends start-up with exactly one message that begins with the expected text and
    // never shows the password written to the registry.
    EXPECT_EQ(uruchom(s), WynikStartu::Koniec) << c.opis;
    const QStringList pokazane = d.odbierzTeksty();
    ASSERT_EQ(pokazane.size(), 1) << c.opis;
    EXPECT_TRUE(pokazane[0].startsWith(QString::fromUtf8(c.poczatek)))
        << c.opis << ": " << pokazane[0].toStdString();
    EXPECT_FALSE(pokazane[0].contains("Tajne-Haslo-77")) << c.opis;
  }
}

TEST_F(Start, ShortConstantsTableStops) {
  kova();
  {
    // Its own named connection removes constant row 40. The scope closes the handle before
    // removeDatabase, which Qt expects to be called with no QSqlDatabase still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "krotka");
    db.setDatabaseName(katalogKova() + "/Kova.MDB");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("Delete from SPC_Tablice Where LP=40"));
  }
  QSqlDatabase::removeDatabase("krotka");
  StanProgramu s;
  EXPECT_EQ(uruchom(s), WynikStartu::Koniec);
  const QStringList pokazane = d.odbierzTeksty();
  ASSERT_EQ(pokazane.size(), 1);
  // The message gives the row count found and the count required.
  EXPECT_TRUE(pokazane[0].contains("Tablica SPC_Tablice zawiera 39 wierszy zamiast 40."))
      << pokazane[0].toStdString();
}

TEST_F(Start, OwnDatabaseThatIsNotADatabaseStopsAndIsKept) {
  QFile f(program.file("Imagomet.MDB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // 2048 bytes that SQLite cannot read as a database.
  f.write(QByteArray(2048, '\x07'));
  f.close();
  StanProgramu s;
  EXPECT_EQ(uruchom(s), WynikStartu::Koniec);
  const QStringList pokazane = d.odbierzTeksty();
  ASSERT_EQ(pokazane.size(), 1);
  EXPECT_TRUE(pokazane[0].contains("Imagomet.MDB"));
  // The unreadable file is not replaced or rewritten: its size is still 2048.
  EXPECT_EQ(QFileInfo(program.file("Imagomet.MDB")).size(), 2048);
}

namespace {

// The same non-database content, reused by the tests below.
const QByteArray Smieci(2048, '\x07');

// A folder with a good spare copy: a started station whose database was renamed to the copy,
// its settings row marked so that the restored copy can be recognised.
void dobraKopia(const QString &katalog) {
  // Uses its own dialog object, so its no-KOVA warning never reaches the fixture's `d`.
  DialogiSkryptowe d;
  StanProgramu s;
  ASSERT_EQ(UruchomStart(s, d, katalog), WynikStartu::Dalej);
  d.odbierz();
  QSqlQuery q(test::PolaczenieTestowe(katalog + "/Imagomet.MDB"));
  // The marker shows later whether the settings came from the restored copy.
  ASSERT_TRUE(q.exec("Update Imagomet_Ustawienia Set OznaczenieS='KOPIA'"));
  ASSERT_TRUE(QFile::rename(katalog + "/Imagomet.MDB", katalog + "/KopiaImagomet.MDB"));
}

// Lists files, hidden ones included, sorted by name, so two listings of a folder can be compared.
QStringList pliki(const QString &katalog) {
  return QDir(katalog).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST_F(Start, BadOwnDatabaseWithAGoodCopyIsSetAsideAndTheCopyRestored) {
  // Covers an empty own database and a non-database one, each beside a good copy that the operator
  // accepts.
  for (const QByteArray &zly : {QByteArray(), Smieci}) {
    test::TempFolder t;
    dobraKopia(t.path());
    ASSERT_TRUE(test::ZapiszPlik(t.file("Imagomet.MDB"), zly));
    d.odpowiedz(Odpowiedz::Tak);
    StanProgramu s;
    ASSERT_EQ(UruchomStart(s, d, t.path()), WynikStartu::Dalej) << zly.size();
    const auto pokazane = d.odbierz();
    ASSERT_EQ(pokazane.size(), 2u) << zly.size(); // the question, then the no-KOVA warning
    // The question names the reason: an empty file or a file that is not a database.
    EXPECT_TRUE(
        pokazane[0].tekst.contains(zly.isEmpty() ? "plik jest pusty" : "plik nie jest bazą danych"))
        << pokazane[0].tekst.toStdString();
    EXPECT_TRUE(pokazane[0].tekst.contains("Czy odzyskać kopię bazy i pracować na niej ?"));
    EXPECT_EQ(pokazane[1].tekst, BrakKova);
    EXPECT_EQ(s.RekordUstawien.OznaczenieS, "KOPIA");
    // The bad file is kept beside, byte for byte.
    const QStringList odlozone = QDir(t.path()).entryList({"Imagomet.MDB.uszkodzony-*"});
    ASSERT_EQ(odlozone.size(), 1) << pliki(t.path()).join(" ").toStdString();
    // The question also names the file the bad database was moved to.
    EXPECT_TRUE(pokazane[0].tekst.contains(odlozone[0]));
    EXPECT_EQ(test::CzytajPlik(t.file(odlozone[0])), zly);
    // The copy file is still present after the restore.
    EXPECT_TRUE(QFile::exists(t.file("KopiaImagomet.MDB")));
  }
}

TEST_F(Start, BadOwnDatabaseIsNeverStartedEmptyAndStaysAsItWas) {
  // Without a good copy, or when the operator declines it, the program stops and every file is
  // left as it was.
  struct Przypadek {
    const char *opis;
    QByteArray baza;
    // Any other value is written as the copy file, except "-", which means no copy file is
    // written.
    std::optional<QByteArray> kopia; // nullopt: a good copy, declined
  } przypadki[] = {
      {"empty, no copy", QByteArray(), QByteArray("-")},
      {"not a database, no copy", Smieci, QByteArray("-")},
      {"empty, empty copy", QByteArray(), QByteArray()},
      {"empty, copy not a database", QByteArray(), Smieci},
      {"empty, good copy declined", QByteArray(), std::nullopt},
      {"not a database, good copy declined", Smieci, std::nullopt},
  };
  for (const auto &p : przypadki) {
    test::TempFolder t;
    if (!p.kopia)
      dobraKopia(t.path());
    else if (*p.kopia != "-") {
      ASSERT_TRUE(test::ZapiszPlik(t.file("KopiaImagomet.MDB"), *p.kopia));
    }
    ASSERT_TRUE(test::ZapiszPlik(t.file("Imagomet.MDB"), p.baza));
    const QStringList przed = pliki(t.path());
    const QByteArray kopiaPrzed = test::CzytajPlik(t.file("KopiaImagomet.MDB"));
    if (!p.kopia)
      d.odpowiedz(Odpowiedz::Nie);
    StanProgramu s;
    EXPECT_EQ(UruchomStart(s, d, t.path()), WynikStartu::Koniec) << p.opis;
    const QStringList pokazane = d.odbierzTeksty();
    // With no usable copy, no question is asked and only the error shows. A declined good copy
    // shows the question first.
    ASSERT_EQ(pokazane.size(), p.kopia ? 1 : 2) << p.opis;
    EXPECT_TRUE(pokazane.last().startsWith("Nie można otworzyć bazy danych programu:\r"));
    EXPECT_TRUE(pokazane.last().contains("Imagomet.MDB: plik")) << p.opis;
    // The file list and both files' bytes are unchanged, so nothing was set aside, created or
    // emptied.
    EXPECT_EQ(pliki(t.path()), przed) << p.opis;
    EXPECT_EQ(test::CzytajPlik(t.file("Imagomet.MDB")), p.baza) << p.opis;
    EXPECT_EQ(test::CzytajPlik(t.file("KopiaImagomet.MDB")), kopiaPrzed) << p.opis;
  }
}
