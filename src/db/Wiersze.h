#pragma once
// Typed value rows and the one mapping between them and the database. A row type lists its
// columns once (name and member); reading, inserting and updating all go through that list, so
// no caller ever looks a value up by name or builds SQL from values. Columns that may be Null
// are optional members; a flag column the own schema declares NOT NULL may be a plain bool.
// Flags are written as -1/0 and read as "non-zero is true" (some drivers hand -1 back as
// 4294967295). Column names come from the program's own lists, never from outside.

#include "db/Rekordy.h"
#include "platform/Wynik.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace imagomet::db {

template <class W> struct Kolumna {
  const char *nazwa;
  std::variant<int W::*, std::optional<int> W::*, std::optional<qint64> W::*,
               std::optional<float> W::*, std::optional<double> W::*, std::optional<QString> W::*,
               bool W::*, std::optional<bool> W::*>
      pole;
};

namespace detail {

template <class T> void czytaj(const QVariant &v, std::optional<T> &cel) {
  if (v.isNull()) {
    cel.reset();
    return;
  }
  if constexpr (std::is_same_v<T, bool>)
    cel = JakoLogiczna(v);
  else if constexpr (std::is_same_v<T, QString>)
    cel = v.toString();
  else if constexpr (std::is_same_v<T, float>)
    cel = v.toFloat(); // PostgreSQL reals arrive as text through ODBC
  else if constexpr (std::is_same_v<T, double>)
    cel = v.toDouble();
  else if constexpr (std::is_same_v<T, qint64>)
    cel = v.toLongLong();
  else
    cel = v.toInt();
}
inline void czytaj(const QVariant &v, int &cel) {
  cel = v.toInt();
}
inline void czytaj(const QVariant &v, bool &cel) {
  cel = JakoLogiczna(v);
}

template <class T> QVariant doBazy(const std::optional<T> &w) {
  if (!w) {
    if constexpr (std::is_same_v<T, QString>)
      return QVariant(QMetaType::fromType<QString>());
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
      return QVariant(QMetaType::fromType<double>());
    else
      return QVariant(QMetaType::fromType<int>());
  }
  if constexpr (std::is_same_v<T, bool>)
    return *w ? -1 : 0;
  else if constexpr (std::is_same_v<T, float>)
    return static_cast<double>(*w);
  else
    return QVariant::fromValue(*w);
}
inline QVariant doBazy(int w) {
  return w;
}
inline QVariant doBazy(bool w) {
  return w ? -1 : 0;
}

} // namespace detail

// One row from a record; columns the record lacks stay at the row's defaults.
template <class W> W OdczytajWiersz(const QSqlRecord &r, std::span<const Kolumna<W>> kolumny) {
  W w{};
  for (const auto &k : kolumny) {
    const int i = r.indexOf(QString::fromLatin1(k.nazwa));
    if (i < 0)
      continue;
    std::visit([&](auto pole) { detail::czytaj(r.value(i), w.*pole); }, k.pole);
  }
  return w;
}

// The listed columns whose values differ between two rows.
template <class W>
std::vector<Kolumna<W>> KolumnyRozne(const W &a, const W &b, std::span<const Kolumna<W>> kolumny) {
  std::vector<Kolumna<W>> rozne;
  for (const auto &k : kolumny)
    if (std::visit([&](auto pole) { return !(a.*pole == b.*pole); }, k.pole))
      rozne.push_back(k);
  return rozne;
}

// The listed columns that `tabela` has (a column an upgrade could not add is left out of the
// writes; the operator was told when it failed).
template <class W>
std::vector<Kolumna<W>> KolumnyWTabeli(const QSqlDatabase &db, const QString &tabela,
                                       std::span<const Kolumna<W>> kolumny) {
  const QSqlRecord r = db.record(tabela);
  std::vector<Kolumna<W>> sa;
  for (const auto &k : kolumny)
    if (r.indexOf(QString::fromLatin1(k.nazwa)) >= 0)
      sa.push_back(k);
  return sa;
}

// The value of one column ready to bind (typed Null for an empty optional).
template <class W> QVariant WartoscKolumny(const W &w, const Kolumna<W> &k) {
  return std::visit([&](auto pole) { return detail::doBazy(w.*pole); }, k.pole);
}

// Every row of `sql` (the program's own statement; `parametry` are bound in order).
template <class W>
platform::WynikZ<std::vector<W>> CzytajWiersze(const QSqlDatabase &db, const QString &sql,
                                               std::span<const Kolumna<W>> kolumny,
                                               const QVariantList &parametry = {}) {
  std::vector<W> wiersze;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = q.prepare(sql);
  for (const auto &p : parametry)
    q.addBindValue(DoWiazania(db, p));
  ok = ok && q.exec();
  if (ok)
    while (q.next())
      wiersze.push_back(OdczytajWiersz<W>(q.record(), kolumny));
  if (!ok)
    return platform::Wynik::Blad(q.lastError().text());
  return wiersze;
}

// Prepares `q` (on `db`) to insert one row of named values, each bound as a parameter; false
// when the statement cannot be prepared. The caller runs it (and may then ask for its key).
inline bool PrzygotujWstawienie(QSqlQuery &q, const QSqlDatabase &db, const QString &tabela,
                                const QStringList &nazwy, const QVariantList &wartosci) {
  QStringList znaki;
  for (qsizetype i = 0; i < nazwy.size(); ++i)
    znaki << QStringLiteral("?");
  const bool ok = q.prepare(QStringLiteral("Insert into ") + tabela + QStringLiteral(" (") +
                            nazwy.join(QLatin1Char(',')) + QStringLiteral(") Values (") +
                            znaki.join(QLatin1Char(',')) + QLatin1Char(')'));
  for (const auto &w : wartosci)
    q.addBindValue(DoWiazania(db, w));
  return ok;
}

// Inserts one row of named values, each bound as a parameter.
inline platform::Wynik WstawWartosci(const QSqlDatabase &db, const QString &tabela,
                                     const QStringList &nazwy, const QVariantList &wartosci) {
  QSqlQuery q(db);
  const bool ok = PrzygotujWstawienie(q, db, tabela, nazwy, wartosci) && q.exec();
  return ok ? platform::Wynik{} : platform::Wynik::Blad(q.lastError().text());
}

// The names and values of the listed columns of `w`, to insert (with more, when a row has
// columns its list cannot name).
template <class W>
void NazwyIWartosci(const W &w, std::span<const Kolumna<W>> kolumny, QStringList &nazwy,
                    QVariantList &wartosci) {
  for (const auto &k : kolumny) {
    nazwy << QString::fromLatin1(k.nazwa);
    wartosci << WartoscKolumny(w, k);
  }
}

// Inserts `w` into `tabela` with every listed column bound as a parameter.
template <class W>
platform::Wynik WstawWiersz(const QSqlDatabase &db, const QString &tabela, const W &w,
                            std::span<const Kolumna<W>> kolumny) {
  QStringList nazwy;
  QVariantList wartosci;
  NazwyIWartosci(w, kolumny, nazwy, wartosci);
  return WstawWartosci(db, tabela, nazwy, wartosci);
}

// Writes the listed columns of the row whose ID is `id`.
template <class W>
platform::Wynik ZmienWiersz(const QSqlDatabase &db, const QString &tabela, const W &w,
                            std::span<const Kolumna<W>> kolumny, qint64 id) {
  QStringList pola;
  for (const auto &k : kolumny)
    pola << QString::fromLatin1(k.nazwa) + QStringLiteral("=?");
  QSqlQuery q(db);
  bool ok = q.prepare(QStringLiteral("Update ") + tabela + QStringLiteral(" Set ") +
                      pola.join(QLatin1Char(',')) + QStringLiteral(" Where ID=?"));
  for (const auto &k : kolumny)
    q.addBindValue(DoWiazania(db, WartoscKolumny(w, k)));
  q.addBindValue(id);
  ok = ok && q.exec();
  return ok ? platform::Wynik{} : platform::Wynik::Blad(q.lastError().text());
}

} // namespace imagomet::db
