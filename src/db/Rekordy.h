#pragma once
// Small record helpers shared by every window. A failure carries the driver's text.

#include "platform/Wynik.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace imagomet::db {

// The next free key: Max(pole) + 1 of `tabela`, 1 for an empty table (gaps are not reused).
// Runs on whichever connection is passed (own or shared). The value is 0 on a database error.
platform::WynikZ<int> NowyID(const QSqlDatabase &db, const QString &pole, const QString &tabela);

// Deletes the rows of `tabela` matching `warunek` on the own database. The condition is built
// by the program from its own numbers ("IDP=" + n); never pass typed text in it.
platform::Wynik MkDeleteMoje(const QSqlDatabase &db, const QString &tabela, const QString &warunek);

// Sets one field of the row `id` on the shared database: a null QVariant writes Null, a bool
// writes -1 or 0, anything else is written as text. The value is a bound parameter, so an
// apostrophe in a note is stored as typed.
platform::Wynik AktualizujPole(const QSqlDatabase &db, const QString &tabela, const QString &pole,
                               const QVariant &wartosc, int id);

// A value ready to bind on `db`. Qt's ODBC driver hands MariaDB's ODBC driver a bound text with
// its terminating NUL, which then no longer fits its column or turns "5" into 0; MariaDB takes
// the same text as UTF-8 bytes correctly. Every other connection gets the value unchanged.
QVariant DoWiazania(const QSqlDatabase &db, const QVariant &wartosc);

// Transactions around the editors and the saves (commit on confirm, roll back on cancel); a
// failure carries the driver's reason.
platform::Wynik RozpocznijTransakcje(QSqlDatabase &db);
platform::Wynik ZakonczTransakcje(QSqlDatabase &db, bool zatwierdzono);

// Boolean columns hold -1/0; some drivers hand -1 back as 4294967295. Non-zero is true.
inline bool JakoLogiczna(const QVariant &v) {
  return !v.isNull() && v.toLongLong() != 0;
}

} // namespace imagomet::db
