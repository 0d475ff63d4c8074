/*
 * Holds one row per kind of shared database and answers each dialect question by reading the row
 * of the chosen kind. A Dialekt keeps its TypBazy number and a pointer into that table; the
 * pointer is null for an unknown kind. Every method then falls back to the plain form: "*", "
 * Order by ", no lock and no session statements. The column lists for a kind that reads real
 * columns as DOUBLE are built once from the described SPC tables and kept for the life of the
 * program.
 */
#include "db/Dialekt.h"

#include "db/SchematSPC.h"

#include <QHash>
#include <QSet>

namespace imagomet::db {

namespace {

// The kind rows reach these arrays through spans, so the arrays stay at namespace scope with
// static storage.
constexpr const char *ustawieniaMariaDB[] = {"SET SESSION innodb_lock_wait_timeout = 5",
                                             "SET SESSION idle_transaction_timeout = 30"};
constexpr const char *ustawieniaPostgreSQL[] = {"SET lock_timeout = '5s'",
                                                "SET idle_in_transaction_session_timeout = '30s'"};

// clang-format off
constexpr RodzajBazy rodzaje[] = {
    {.typ = 1, .nazwa = "plik SQLite", .skrot = "MDB", .limit = LimitBazy::LimitNaKoncu,
     .alias = "", .kursorSerwera = false, .uklad = UkladPolaczenia::Plik, .opcja = "",
     .kluczPortu = "", .sterownik = "", .silnik = SilnikBazy::SQLite, .schematWTransakcji = true,
     .kluczWstawienia = KluczWstawienia::OdSterownika, .zapytanieKlucza = "", .blokada = "",
     .ustawieniaSesji = {}, .podwojneRzeczywiste = false, .duzeOrderByProgramu = false},
    {.typ = 2, .nazwa = "serwer ODBC (TOP)", .skrot = "SQL", .limit = LimitBazy::Top,
     .alias = " T", .kursorSerwera = false, .uklad = UkladPolaczenia::Wielkie, .opcja = "",
     .kluczPortu = "Port", .sterownik = "", .silnik = SilnikBazy::Inny,
     .schematWTransakcji = false, .kluczWstawienia = KluczWstawienia::OdSterownika,
     .zapytanieKlucza = "", .blokada = "", .ustawieniaSesji = {}, .podwojneRzeczywiste = false,
     .duzeOrderByProgramu = true},
    {.typ = 3, .nazwa = "MariaDB", .skrot = "SQL", .limit = LimitBazy::LimitNaKoncu,
     .alias = " As T", .kursorSerwera = true, .uklad = UkladPolaczenia::Wielkie, .opcja = "3",
     .kluczPortu = "PORT", .sterownik = "MariaDB Unicode", .silnik = SilnikBazy::MariaDB,
     // MariaDB commits each DDL on its own.
     .schematWTransakcji = false,
     // Its ODBC path has no lastInsertId; its own function reads the connection's last key.
     .kluczWstawienia = KluczWstawienia::ZapytaniemSQL,
     .zapytanieKlucza = "SELECT LAST_INSERT_ID()",
     .blokada = "Select LP from SPC_Tablice Where LP=1 For Update",
     .ustawieniaSesji = ustawieniaMariaDB, .podwojneRzeczywiste = true,
     .duzeOrderByProgramu = false},
    {.typ = 4, .nazwa = "serwer ODBC (rownum)", .skrot = "SQL", .limit = LimitBazy::Rownum,
     .alias = "", .kursorSerwera = false, .uklad = UkladPolaczenia::Mieszane, .opcja = "",
     .kluczPortu = "Port", .sterownik = "", .silnik = SilnikBazy::Inny,
     .schematWTransakcji = false, .kluczWstawienia = KluczWstawienia::OdSterownika,
     .zapytanieKlucza = "", .blokada = "", .ustawieniaSesji = {}, .podwojneRzeczywiste = false,
     .duzeOrderByProgramu = false},
    {.typ = 5, .nazwa = "PostgreSQL", .skrot = "SQL", .limit = LimitBazy::LimitNaKoncu,
     .alias = " As T", .kursorSerwera = true, .uklad = UkladPolaczenia::Wielkie, .opcja = "",
     .kluczPortu = "Port", .sterownik = "PostgreSQL Unicode", .silnik = SilnikBazy::PostgreSQL,
     .schematWTransakcji = true, .kluczWstawienia = KluczWstawienia::OdSterownika,
     .zapytanieKlucza = "", .blokada = "Lock Table SPC_Baza In Share Row Exclusive Mode",
     .ustawieniaSesji = ustawieniaPostgreSQL, .podwojneRzeczywiste = false,
     .duzeOrderByProgramu = false},
};
// clang-format on

} // namespace

// The span covers the whole static table, in the order written; the lookup below does not depend
// on that order.
std::span<const RodzajBazy> RodzajeBazy() {
  return rodzaje;
}

// A linear search that returns the first row whose typ matches; 0, or a number such as 6 that no
// row has, gives nullptr.
const RodzajBazy *RodzajDla(int typBazy) {
  for (const RodzajBazy &r : rodzaje)
    if (r.typ == typBazy)
      return &r;
  return nullptr;
}

// The number is kept even when no row matches, so typBazy() still reports what was asked for an
// unknown kind.
Dialekt Dialekt::dla(int typBazy) {
  return {typBazy, RodzajDla(typBazy)};
}

// Only kind 2 sets duzeOrderByProgramu. Dla(2) with parametru false gives " Order By ", and with
// true gives " Order by "; every other kind always gives " Order by ".
QString Dialekt::porzadekPochodnej(bool parametru) const {
  return (rodzaj_ && rodzaj_->duzeOrderByProgramu && !parametru) ? QStringLiteral(" Order By ")
                                                                 : QStringLiteral(" Order by ");
}

QString Dialekt::kolumny(const QString &tabela) const {
  if (!rodzaj_ || !rodzaj_->podwojneRzeczywiste)
    return QStringLiteral("*");
  // Built on the first call that needs it and reused afterwards. Keys are lower-cased, so a lookup
  // ignores case. A table with an integer column A and a real column B becomes "A,CAST(B AS
  // DOUBLE) AS B"; a table with no real column maps to "*".
  static const QHash<QString, QString> listy = [] {
    QHash<QString, QString> l;
    for (const TabelaSPC &t : TabeleSPC()) {
      QStringList nazwy;
      bool rzeczywiste = false;
      for (const KolumnaSPC &k : t.kolumny) {
        if (k.typ == KolumnaSPC::Typ::Rzeczywista) {
          rzeczywiste = true;
          nazwy << QStringLiteral("CAST(%1 AS DOUBLE) AS %1").arg(k.nazwa);
        } else {
          nazwy << k.nazwa;
        }
      }
      l.insert(t.nazwa.toLower(), rzeczywiste ? nazwy.join(QLatin1Char(',')) : QStringLiteral("*"));
    }
    return l;
  }();
  // A table that is not in the SPC description is read with "*".
  return listy.value(tabela.toLower(), QStringLiteral("*"));
}

QString Dialekt::kolumny(const QString &tabela, const QStringList &nazwy) const {
  if (!rodzaj_ || !rodzaj_->podwojneRzeczywiste)
    return nazwy.join(QLatin1Char(','));
  // The described real columns of the table, found once per table.
  static const QHash<QString, QSet<QString>> rzeczywiste = [] {
    QHash<QString, QSet<QString>> r;
    for (const TabelaSPC &t : TabeleSPC())
      for (const KolumnaSPC &k : t.kolumny)
        if (k.typ == KolumnaSPC::Typ::Rzeczywista)
          r[t.nazwa.toLower()].insert(k.nazwa.toLower());
    return r;
  }();
  // A table that is not described yields an empty set, so every name passes through unchanged.
  // Matching ignores case, but each name is written out as the caller spelled it.
  const QSet<QString> doRzutu = rzeczywiste.value(tabela.toLower());
  QStringList l;
  for (const QString &n : nazwy)
    l << (doRzutu.contains(n.toLower()) ? QStringLiteral("CAST(%1 AS DOUBLE) AS %1").arg(n) : n);
  return l.join(QLatin1Char(','));
}

// Gives "" for kinds 1, 2 and 4 and for an unknown kind; callers take an empty text to mean that
// no lock is run.
QString Dialekt::blokadaZapisu() const {
  return rodzaj_ ? QString::fromLatin1(rodzaj_->blokada) : QString();
}

// The list is empty for kinds with no session statements and for an unknown kind.
QStringList Dialekt::ustawieniaSesji() const {
  QStringList l;
  if (rodzaj_)
    for (const char *s : rodzaj_->ustawieniaSesji)
      l << QString::fromLatin1(s);
  return l;
}

} // namespace imagomet::db
