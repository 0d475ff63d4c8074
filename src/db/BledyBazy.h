#pragma once
// What a database failure means for a second try, read from the driver's text. The servers'
// drivers reach us through ODBC, whose error codes Qt folds into the text; the texts below are
// the ones PostgreSQL's and MariaDB's drivers and SQLite give (each was seen on the test servers).

#include "platform/Wynik.h"

#include <QString>

namespace imagomet::db {

platform::RodzajBledu RozpoznajBlad(const QString &tekst);

// `w` with its kind read from its text, when nothing set it before.
platform::Wynik Rozpoznany(platform::Wynik w);

} // namespace imagomet::db
