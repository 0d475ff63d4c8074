/*
 * Small helpers that run statements on a connection the caller gives them: the next key, a delete
 * by condition, an update of one field by ID, and the start and end of a transaction. Each failure
 * comes back as a Wynik holding the driver's error text; success is an empty Wynik.
 */
#include "db/Rekordy.h"

#include <QSqlError>
#include <QSqlQuery>

namespace imagomet::db {

// The field and table names are pasted into the SQL text. The next key is the maximum plus one: a
// maximum of 41 gives 42, and an empty table, whose Max is Null, gives 1.
platform::WynikZ<int> NowyID(const QSqlDatabase &db, const QString &pole, const QString &tabela) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("Select Max(") + pole + QStringLiteral(") from ") + tabela) ||
      !q.next())
    return platform::Wynik::Blad(q.lastError().text());
  const QVariant v = q.value(0);
  return v.isNull() ? 1 : v.toInt() + 1;
}

platform::Wynik MkDeleteMoje(const QSqlDatabase &db, const QString &tabela,
                             const QString &warunek) {
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("Delete from ") + tabela + QStringLiteral(" Where ") + warunek))
    return platform::Wynik::Blad(q.lastError().text());
  return {};
}

// Only string values on ODBC connections whose connection text names MariaDB or MySQL are turned
// into UTF-8 bytes; every other value is returned as it came.
QVariant DoWiazania(const QSqlDatabase &db, const QVariant &wartosc) {
  if (wartosc.typeId() != QMetaType::QString || db.driverName() != QLatin1String("QODBC"))
    return wartosc;
  const QString tekst = db.databaseName();
  const bool mariaDB = tekst.contains(QLatin1String("MariaDB"), Qt::CaseInsensitive) ||
                       tekst.contains(QLatin1String("MySQL"), Qt::CaseInsensitive);
  return mariaDB ? QVariant(wartosc.toString().toUtf8()) : wartosc;
}

platform::Wynik AktualizujPole(const QSqlDatabase &db, const QString &tabela, const QString &pole,
                               const QVariant &wartosc, int id) {
  QSqlQuery q(db);
  const QString poczatek = QStringLiteral("Update ") + tabela + QStringLiteral(" Set ") + pole;
  bool ok;
  // A Null value and a bool are written into the statement text (Null, -1 or 0). Any other value
  // is bound as its string form through DoWiazania.
  if (wartosc.isNull()) {
    ok = q.prepare(poczatek + QStringLiteral("=Null Where ID=?"));
  } else if (wartosc.typeId() == QMetaType::Bool) {
    ok = q.prepare(poczatek + (wartosc.toBool() ? QStringLiteral("=-1") : QStringLiteral("=0")) +
                   QStringLiteral(" Where ID=?"));
  } else {
    ok = q.prepare(poczatek + QStringLiteral("=? Where ID=?"));
    q.addBindValue(DoWiazania(db, wartosc.toString()));
  }
  // The ID is always bound last, matching the final placeholder in each branch.
  q.addBindValue(id);
  if (!ok || !q.exec())
    return platform::Wynik::Blad(q.lastError().text());
  return {};
}

platform::Wynik RozpocznijTransakcje(QSqlDatabase &db) {
  if (!db.transaction())
    return platform::Wynik::Blad(db.lastError().text());
  return {};
}

// zatwierdzono chooses between commit and rollback; a rollback that fails is reported in the same
// way as a commit that fails.
platform::Wynik ZakonczTransakcje(QSqlDatabase &db, bool zatwierdzono) {
  if (!(zatwierdzono ? db.commit() : db.rollback()))
    return platform::Wynik::Blad(db.lastError().text());
  return {};
}

} // namespace imagomet::db
