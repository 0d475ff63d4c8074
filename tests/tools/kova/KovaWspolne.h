#pragma once
// Checks shared by the SQLite and the server tests of imagomet-kova: they read a created
// database the way the measuring program does.

#include <QSqlDatabase>
#include <QString>

namespace imagomet::test {

// Runs the measuring program's own statements against the database and fails the test for
// any table or column it reads or writes that is missing.
void sprawdzTabeleIKolumnyProgramu(QSqlDatabase &db);

// SPC_Tablice holds the program's 40 constant rows, LP 1 to 40 in order.
void sprawdzTablice(QSqlDatabase &db);

// The demo content as the program would read it; `ostatnieSql` is the newest-rows query of the
// database kind for the means-and-ranges parameter (3 rows). With `tekstJakoUtf8` bound texts
// go as UTF-8 bytes, as MariaDB needs them through Qt's ODBC driver (a QString arrives there
// with a trailing NUL and then matches nothing).
void sprawdzDemo(QSqlDatabase &db, const QString &ostatnieSql, bool tekstJakoUtf8 = false);

} // namespace imagomet::test
