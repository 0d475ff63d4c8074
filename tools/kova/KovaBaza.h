#pragma once
// imagomet-kova: creates a shared KOVA SPC database for Imagomet where the SPC program itself is
// not installed (fresh installations, demos, tests). It makes every shared table Imagomet reads
// or writes, fills the control-chart constants, optionally adds demo content, and writes the
// KOVA_SPC registry values that point Imagomet at the new database.

#include <QString>
#include <QStringList>

class QTextStream;

namespace imagomet::kova {

// Where the database goes. typBazy 1: an SQLite file "Kova.MDB" in `katalog`; typBazy 5
// (PostgreSQL) or 3 (MariaDB): a database reached through ODBC.
struct CelKova {
  int typBazy = 1;
  QString katalog; // kind 1 only

  // Server kinds only. `server` may already carry the port ("127.0.0.1;Port=55432"); a
  // non-zero `port` is appended to it in that form, because the ODBC drivers take the port
  // only as a key of the connection text.
  QString driver;
  QString server;
  int port = 0;
  QString database;
  QString uid;
  QString pwd;
};

struct OpcjeKova {
  bool demo = false;  // add the demo control program, users, lists and samples
  bool force = false; // replace an existing database instead of refusing
  // Demo logins (only with `demo`). Each must be non-empty (an empty password logs in as the
  // anonymous user) and all three must differ (a login finds the first match).
  QString hasloAdministratora = domyslneHasloAdministratora();
  QString hasloKierownika = domyslneHasloKierownika();
  QString hasloOperatora = domyslneHasloOperatora();

  static QString domyslneHasloAdministratora() { return QStringLiteral("admin"); }
  static QString domyslneHasloKierownika() { return QStringLiteral("kierownik"); }
  static QString domyslneHasloOperatora() { return QStringLiteral("operator"); }
};

// Creates the database. Refuses (false, with the reason in *blad) when a "Kova.MDB" already
// exists in the folder (in any letter case) or the server database already holds one of the
// shared tables, unless opcje.force. On failure nothing half-made is left behind.
bool utworzBazeKova(const CelKova &cel, const OpcjeKova &opcje, QString *blad);

// Writes the KOVA_SPC values (user scope, organisation "KOVA_SPC") for the target: "Baza/TypBazy"
// and "Start/Sciezka" for the file kind; "Baza/TypBazy" and "ODBC/Driver", "ODBC/Server",
// "ODBC/UID", "ODBC/PWD", "ODBC/Database" for the server kinds. The file holds the database
// password, so it is readable by its owner only before any value goes in; false with the
// reason when it cannot be made so or written.
bool zapiszRejestrKova(const CelKova &cel, QString *blad = nullptr);

// The "Server" value written for the target: its server with the port appended when one is set.
QString serwerZPortem(const CelKova &cel);

// Names of the shared tables the tool creates, in creation order.
QStringList tabeleKova();

// The password of --pwd-file: the first line of `plik` without its line end, at most
// MaksDlugoscHasla bytes (a longer line, or a device that never ends one, is refused with the
// reason in *blad, which is left empty on success).
constexpr qsizetype MaksDlugoscHasla = 4096;
QString czytajHaslo(const QString &plik, QString *blad);

// The command line: arguments as QCoreApplication::arguments() gives them (program name first).
// Returns the exit code: 0 done, 1 failed or refused, 2 bad arguments.
int uruchom(const QStringList &argumenty, QTextStream &wyjscie, QTextStream &bledy);

} // namespace imagomet::kova
