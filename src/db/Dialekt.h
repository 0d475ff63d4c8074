#pragma once
// What differs between the kinds of shared SPC database (TypBazy): one row per kind in a table
// (RodzajeBazy) beside the code that forms the statements. How a query is limited to the newest
// N rows, how a derived table is aliased, which cursor appends samples, which columns a read
// names, how a connection text is built and bounds its waits, how an insert's key comes back.
// The statements themselves are written by their callers; this only answers those questions.
// Kind 1 (the database file) is SQLite here, so it speaks the SQLite forms. A new kind is one
// new row of the table.

#include <QString>
#include <QStringList>

#include <span>

namespace imagomet::db {

// How the newest N rows are cut off.
enum class LimitBazy {
  Brak,         // unknown kind: no query can be formed
  Top,          // "Select TOP n * from ..."
  LimitNaKoncu, // "... Order by ... LIMIT n"
  Rownum        // "... Where rownum<= n AND ..."
};

// The shape of the connection text of a kind.
enum class UkladPolaczenia {
  Brak,     // unknown kind
  Plik,     // the database file in the SPC folder
  Wielkie,  // "DRIVER=..;SERVER=..; DATABASE=..;UID=..;PWD=..;"
  Mieszane, // "Driver={..}; Server=..; Uid=..;Pwd=..;" (no database key)
};

// The SQL engine behind a kind, where imagomet-kova can create its tables (Inny: it cannot).
enum class SilnikBazy { Inny, SQLite, MariaDB, PostgreSQL };

// How the key of a row just inserted is learned.
enum class KluczWstawienia {
  OdSterownika,  // the driver reports it (QSqlQuery::lastInsertId)
  ZapytaniemSQL, // the driver cannot: a function of the same connection is asked
};

// One kind of shared database.
struct RodzajBazy {
  int typ;           // the TypBazy value
  const char *nazwa; // for messages and the tool's help
  const char *skrot; // "MDB" for the file kind, "SQL" for the server kinds
  LimitBazy limit;
  const char *alias;      // between a derived table's bracket and " Order by"
  bool kursorSerwera;     // samples appended through a server-side cursor
  UkladPolaczenia uklad;  // the connection text
  const char *opcja;      // the OPTION value closing the text ("" for none)
  const char *kluczPortu; // the key a port travels under in the server value
  const char *sterownik;  // the ODBC driver name the tool writes by default ("" none)
  SilnikBazy silnik;
  bool schematWTransakcji; // the whole creation can run as one transaction
  KluczWstawienia kluczWstawienia;
  const char *zapytanieKlucza; // for ZapytaniemSQL: the statement that reads the key
  const char *blokada;         // the save's lock statement ("" none)
  std::span<const char *const> ustawieniaSesji;
  bool podwojneRzeczywiste; // real columns are named and read as DOUBLE
  bool duzeOrderByProgramu; // a program's rows wrapped say " Order By "
};

// Every known kind, by TypBazy.
std::span<const RodzajBazy> RodzajeBazy();
// The row of `typBazy`, nullptr for 0 and unknown kinds.
const RodzajBazy *RodzajDla(int typBazy);

class Dialekt final {
public:
  using Limit = LimitBazy;

  // The dialect of one TypBazy value (0 and unknown kinds give Limit::Brak).
  static Dialekt dla(int typBazy);

  int typBazy() const { return typ_; }
  // The kind's row; nullptr for an unknown kind.
  const RodzajBazy *rodzaj() const { return rodzaj_; }
  bool znany() const { return rodzaj_ != nullptr; }
  Limit limit() const { return rodzaj_ ? rodzaj_->limit : Limit::Brak; }
  // The text between the closing bracket of a derived table and " Order by": "", " T" or " As T".
  QString aliasPochodnej() const {
    return rodzaj_ ? QString::fromLatin1(rodzaj_->alias) : QString();
  }
  // Whether Data, Czas, ID of the re-sorted derived table are qualified with "T.".
  bool kwalifikujAlias() const { return !aliasPochodnej().isEmpty(); }
  // Kinds 3 and 5 append samples through a server-side cursor; the rest client-side.
  bool kursorSerwera() const { return rodzaj_ && rodzaj_->kursorSerwera; }
  // " Order By " where the kind spells the re-sorting of a program's rows so, else " Order by ".
  QString porzadekPochodnej(bool parametru) const;

  // What a read of the shared table `tabela` selects: "*", except where the driver would
  // shorten a value on the way. MariaDB's ODBC driver hands single-precision columns back with
  // six significant digits, so there every described column is named and those are read as
  // DOUBLE (which holds the stored float exactly).
  QString kolumny(const QString &tabela) const;
  // The named columns of `tabela` as a read selects them: real ones cast where the kind needs it.
  QString kolumny(const QString &tabela, const QStringList &nazwy) const;

  // The statement that makes a save's transaction the only one storing samples until it ends
  // ("" where the kind has none). PostgreSQL locks the samples table against other writers.
  // MariaDB locks the first row of the constants table, which every database has and nothing
  // writes: locking the newest sample instead made two saves deadlock on the gap after it
  // (each holding the gap, each inserting into it) about once in three saves with 16 stations.
  QString blokadaZapisu() const;

  // Statements run on every new connection: a lock is waited for a few seconds, not for ever,
  // and a transaction a frozen station leaves open is ended by the server.
  QStringList ustawieniaSesji() const;

private:
  Dialekt(int typ, const RodzajBazy *r) : typ_(typ), rodzaj_(r) {}
  int typ_;
  const RodzajBazy *rodzaj_;
};

} // namespace imagomet::db
