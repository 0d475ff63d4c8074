#pragma once
// The two connections: the own database "Imagomet.MDB" (SQLite) and the shared SPC database of
// the KOVA program (an SQLite "Kova.MDB" for kind 1, an ODBC server for kinds 2 to 5).
// QSqlDatabase handles are named connections; these functions add them and report failures as
// texts the caller shows.

#include "platform/KluczeRejestru.h"
#include "platform/Wynik.h"

#include <QSqlDatabase>
#include <QString>

namespace imagomet::db {

// Registry values of the ODBC section ("Driver", "Server", "Database", "UID", "PWD").
struct ParametryODBC {
  QString Driver;
  QString Server;
  QString Database;
  QString UID;
  QString PWD;
};

// The registry value behind each field, for the program that reads them and the tool that
// writes them.
struct PoleODBC {
  platform::KluczRejestru klucz;
  QString ParametryODBC::*pole;
};
inline constexpr PoleODBC PolaODBC[] = {
    {platform::klucze::Driver, &ParametryODBC::Driver},
    {platform::klucze::Server, &ParametryODBC::Server},
    {platform::klucze::Database, &ParametryODBC::Database},
    {platform::klucze::UID, &ParametryODBC::UID},
    {platform::klucze::PWD, &ParametryODBC::PWD},
};

// The ODBC section as the registry holds it now (missing values read as "").
ParametryODBC CzytajParametryODBC();

// The connection text of the shared database for `typBazy`, exactly as the KOVA program defines
// it (kind 1 names the database file; kinds 2-5 are ODBC texts); "" for any other kind.
QString TekstPolaczeniaSPC(int typBazy, const QString &katalogSPC, const ParametryODBC &p);

// The text handed to the ODBC driver for kinds 2-5 ("" for any other kind): the keys of
// TekstPolaczeniaSPC without the blanks around them (psqlODBC takes " DATABASE" for an unknown
// key), and each value that holds ";", "{" or "}" wrapped in braces with "}" doubled, so that a
// password such as "a;b" reaches the driver whole. The server value is passed as written: it is
// where a port travels ("host;Port=N"); only the blanks around its keys are removed.
QString TekstDlaSterownika(int typBazy, const ParametryODBC &p);

// `tekst` with every occurrence of the password replaced, for messages.
QString BezHasla(const QString &tekst, const QString &haslo);

inline constexpr const char *NazwaPolaczeniaMoje = "PolaczenieMoje";
inline constexpr const char *NazwaPolaczeniaSPC = "PolaczenieSPC";

// Opens (or reopens) an SQLite file as the connection `nazwa`. On failure the handle is invalid
// and the driver's reason comes with it. A file that exists but is not a database fails here,
// so it is never taken for an empty one.
platform::WynikZ<QSqlDatabase> OtworzSQLite(const QString &plik, const QString &nazwa);

// The shared database file of kind 1: "Kova.MDB" in `katalogSPC`, found without regard to case.
QString PlikBazySPC(const QString &katalogSPC);

// Opens the shared database as `nazwa` (kind 1: the file "Kova.MDB" in `katalogSPC`, found
// without regard to case; kinds 2-5: ODBC). The error text never holds the password.
platform::WynikZ<QSqlDatabase> OtworzSPC(int typBazy, const QString &katalogSPC,
                                         const ParametryODBC &p, const QString &nazwa);

} // namespace imagomet::db
