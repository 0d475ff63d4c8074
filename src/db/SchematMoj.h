#pragma once
// The own database "Imagomet.MDB": its tables and their columns, and the procedure that
// creates a missing file and brings an older one up to date in place. There is no schema
// version: the presence of each table and column is the version, so older files gain the new
// columns and keep their data.

#include "platform/Komunikat.h"
#include "platform/Postep.h"

#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace imagomet::db {

struct KolumnaMoja {
  const char *nazwa;
  const char *typ;   // "varchar", "smallint", "int", "real" or "bit"
  int szerokosc = 0; // varchar only
  int domyslna = 0;  // bit only
};

struct TabelaMoja {
  const char *nazwa;
  std::vector<KolumnaMoja> kolumny; // without ID, without IDTemp
};

// The tables in the order they are created and upgraded: the seven of the sets and settings,
// then our own (the gauge study's two, the sample pictures).
const std::vector<TabelaMoja> &TabeleMoje();

// The statement that adds one column (SQLite accepts this form as it stands).
QString DodanieKolumny(const QString &tabela, const KolumnaMoja &k);

// Case-insensitive table and column tests; any lookup error means "missing".
bool JestTabela(const QSqlDatabase &db, const QString &tabela);
bool JestKolumna(const QSqlDatabase &db, const QString &tabela, const QString &kolumna);

struct WynikSchematu {
  QSqlDatabase polaczenie;  // open on success, invalid on failure
  QString blad;             // what failed, for the message of an orderly stop
  bool zatwierdzono = true; // false when any column could not be added
};

// Opens, creates or upgrades `katalog`/Imagomet.MDB as the connection `nazwaPolaczenia`
// (restoring KopiaImagomet.MDB silently when the database is missing). A column that cannot be
// added is reported through `dialogi` and the procedure goes on. A file that is not a database is
// left untouched and reported. The changes are one transaction, so a stop half-way (power, a
// killed program) leaves the file as it was; for the same reason `postep` only reports the
// statements done of those needed and never stops the work.
WynikSchematu PrzygotujBazeMoja(const QString &katalog, const QString &nazwaPolaczenia,
                                platform::Dialogi &dialogi, platform::Postep *postep = nullptr);

// Whether a file can serve as the own database: it opens as SQLite and holds at least one of the
// own tables. An empty file, a database without them or a file that is not SQLite cannot; the
// file is only read, never changed.
struct OcenaBazyMojej {
  bool uzyteczna = false;
  QString powod; // why not, in the operator's words
};
OcenaBazyMojej OcenBazeMoja(const QString &plik);

} // namespace imagomet::db
