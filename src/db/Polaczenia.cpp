#include "db/Polaczenia.h"

#include "platform/Pliki.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace imagomet::db {

QString TekstPolaczeniaSPC(int typBazy, const QString &katalogSPC, const ParametryODBC &p) {
  switch (typBazy) {
  case 1:
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + katalogSPC +
           QStringLiteral("\\Kova.mdb");
  case 2:
  case 3:
  case 5: {
    QString t = QStringLiteral("DRIVER=") + p.Driver + QStringLiteral(";SERVER=") + p.Server +
                QStringLiteral("; DATABASE=") + p.Database + QStringLiteral(";UID=") + p.UID +
                QStringLiteral(";PWD=") + p.PWD + QStringLiteral(";");
    if (typBazy == 3)
      t += QStringLiteral(";OPTION=3");
    return t;
  }
  case 4:
    return QStringLiteral("Driver={") + p.Driver + QStringLiteral("}; Server=") + p.Server +
           QStringLiteral("; Uid=") + p.UID + QStringLiteral(";Pwd=") + p.PWD +
           QStringLiteral(";");
  default:
    return QString();
  }
}

QString TekstDlaSterownika(const QString &tekst) {
  // Split at ';' outside braces ("Driver={a;b}" stays whole), trim each key, keep the values
  // and the empty pieces (";;OPTION=3" stays as it is).
  QStringList kawalki;
  QString biezacy;
  bool wKlamrach = false;
  for (const QChar c : tekst) {
    if (c == QLatin1Char('{'))
      wKlamrach = true;
    else if (c == QLatin1Char('}'))
      wKlamrach = false;
    if (c == QLatin1Char(';') && !wKlamrach) {
      kawalki << biezacy;
      biezacy.clear();
    } else {
      biezacy += c;
    }
  }
  kawalki << biezacy;
  for (QString &k : kawalki) {
    const int rowna = k.indexOf(QLatin1Char('='));
    if (rowna >= 0)
      k = k.left(rowna).trimmed() + k.mid(rowna);
  }
  return kawalki.join(QLatin1Char(';'));
}

QString BezHasla(const QString &tekst, const QString &haslo) {
  if (haslo.isEmpty())
    return tekst;
  QString t = tekst;
  t.replace(haslo, QStringLiteral("****"));
  return t;
}

QSqlDatabase OtworzSQLite(const QString &plik, const QString &nazwa, QString *blad) {
  if (QSqlDatabase::contains(nazwa))
    QSqlDatabase::removeDatabase(nazwa);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
  db.setDatabaseName(plik);
  if (!db.open()) {
    if (blad)
      *blad = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa);
    return {};
  }
  // SQLite opens any file lazily; reading the schema is what proves it is a database.
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("Select count(*) from sqlite_master"))) {
    if (blad)
      *blad = q.lastError().text();
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa);
    return {};
  }
  return db;
}

QString PlikBazySPC(const QString &katalogSPC) {
  return platform::PlikNaDysku(katalogSPC + QStringLiteral("/Kova.MDB"));
}

QSqlDatabase OtworzSPC(int typBazy, const QString &katalogSPC, const ParametryODBC &p,
                       const QString &nazwa, QString *blad) {
  if (typBazy == 1) {
    const QString plik = PlikBazySPC(katalogSPC);
    if (!platform::JestPlik(plik)) {
      if (blad)
        *blad = QStringLiteral("Brak pliku ") + plik;
      return {};
    }
    return OtworzSQLite(plik, nazwa, blad);
  }
  if (typBazy < 2 || typBazy > 5) {
    if (blad)
      *blad = QStringLiteral("Nieznany rodzaj bazy danych: ") + QString::number(typBazy);
    return {};
  }
  if (QSqlDatabase::contains(nazwa))
    QSqlDatabase::removeDatabase(nazwa);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nazwa);
  if (!db.isValid()) {
    if (blad)
      *blad = QStringLiteral("Brak sterownika ODBC biblioteki Qt");
    return {};
  }
  db.setDatabaseName(TekstDlaSterownika(TekstPolaczeniaSPC(typBazy, katalogSPC, p)));
  if (!db.open()) {
    if (blad)
      *blad = BezHasla(db.lastError().text(), p.PWD);
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa);
    return {};
  }
  return db;
}

} // namespace imagomet::db
