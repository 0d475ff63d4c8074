#pragma once
// What differs between the kinds of shared SPC database (TypBazy): how a query is limited to
// the newest N rows, how a derived table is aliased, which cursor appends samples, which columns
// a read names and how a connection bounds its waits. The statements themselves are written by
// their callers; this only answers those questions. Kind 1 (the database file) is SQLite here, so
// it speaks the SQLite forms.

#include <QString>
#include <QStringList>

namespace imagomet::db {

class Dialekt final {
public:
  enum class Limit {
    Brak,         // unknown kind: no query can be formed
    Top,          // "Select TOP n * from ..."
    LimitNaKoncu, // "... Order by ... LIMIT n"
    Rownum        // "... Where rownum<= n AND ..."
  };

  // The dialect of one TypBazy value (0 and unknown kinds give Limit::Brak).
  static Dialekt dla(int typBazy);

  int typBazy() const { return typ_; }
  Limit limit() const { return limit_; }
  // The text between the closing bracket of a derived table and " Order by": "", " T" or " As T".
  QString aliasPochodnej() const { return alias_; }
  // Whether Data, Czas, ID of the re-sorted derived table are qualified with "T.".
  bool kwalifikujAlias() const { return !alias_.isEmpty(); }
  // Kinds 3 and 5 append samples through a server-side cursor; the rest client-side.
  bool kursorSerwera() const { return kursorSerwera_; }

  // What a read of the shared table `tabela` selects: "*", except where the driver would
  // shorten a value on the way. MariaDB's ODBC driver hands single-precision columns back with
  // six significant digits, so there every described column is named and those are read as
  // DOUBLE (which holds the stored float exactly).
  QString kolumny(const QString &tabela) const;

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
  Dialekt(int typ, Limit limit, QString alias, bool serwer)
      : typ_(typ), limit_(limit), alias_(std::move(alias)), kursorSerwera_(serwer) {}
  int typ_;
  Limit limit_;
  QString alias_;
  bool kursorSerwera_;
};

} // namespace imagomet::db
