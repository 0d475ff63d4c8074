#include "db/Polaczenia.h"

#include "db/Dialekt.h"
#include "platform/Pliki.h"
#include "platform/Rejestr.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace imagomet::db {

namespace {

// How a value is written into the text handed to the driver.
enum class Zapis {
  GdyTrzeba, // braced only when it holds ";", "{" or "}"
  Klamry,    // always braced (the system's own text braces it)
  Serwer     // as written: the server value may carry further keys after the host
};

// One key of a server-kind connection text: what stands before it in the system's text
// (separator and blanks), the key and its value.
struct Klucz {
  const char *przed;
  const char *nazwa;
  QString wartosc;
  Zapis zapis = Zapis::GdyTrzeba;
};

struct OpisTekstu {
  QList<Klucz> klucze;
  const char *koniec = ""; // what follows the last value
};

// The keys of a server kind in the system's order and spelling; no keys for any other kind.
OpisTekstu opisODBC(int typBazy, const ParametryODBC &p) {
  const RodzajBazy *r = RodzajDla(typBazy);
  switch (r ? r->uklad : UkladPolaczenia::Brak) {
  case UkladPolaczenia::Wielkie: {
    OpisTekstu o{{{"", "DRIVER", p.Driver},
                  {";", "SERVER", p.Server, Zapis::Serwer},
                  {"; ", "DATABASE", p.Database},
                  {";", "UID", p.UID},
                  {";", "PWD", p.PWD}},
                 ";"};
    if (*r->opcja) {
      // The closing ";" and the one before OPTION stand together.
      o.klucze.append({";;", "OPTION", QString::fromLatin1(r->opcja)});
      o.koniec = "";
    }
    return o;
  }
  case UkladPolaczenia::Mieszane:
    return {{{"", "Driver", p.Driver, Zapis::Klamry},
             {"; ", "Server", p.Server, Zapis::Serwer},
             {"; ", "Uid", p.UID},
             {";", "Pwd", p.PWD}},
            ";"};
  case UkladPolaczenia::Plik:
  case UkladPolaczenia::Brak:
    break;
  }
  return {};
}

QString wKlamrach(const QString &v) {
  QString w = v;
  w.replace(QLatin1Char('}'), QLatin1String("}}"));
  return QLatin1Char('{') + w + QLatin1Char('}');
}

// Only these three can end a value early or confuse the driver's reading of braces.
bool trzebaKlamer(const QString &v) {
  for (const QChar c : v)
    if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}'))
      return true;
  return false;
}

// "host;Port=N" and the like: the pieces after the host are keys, trimmed as the others.
QString serwerDlaSterownika(const QString &serwer) {
  QStringList czesci = serwer.split(QLatin1Char(';'));
  for (qsizetype i = 1; i < czesci.size(); ++i) {
    const qsizetype rowna = czesci[i].indexOf(QLatin1Char('='));
    if (rowna >= 0)
      czesci[i] = czesci[i].left(rowna).trimmed() + czesci[i].mid(rowna);
  }
  return czesci.join(QLatin1Char(';'));
}

QString dlaSterownika(const Klucz &k) {
  switch (k.zapis) {
  case Zapis::GdyTrzeba:
    return trzebaKlamer(k.wartosc) ? wKlamrach(k.wartosc) : k.wartosc;
  case Zapis::Klamry:
    return wKlamrach(k.wartosc);
  case Zapis::Serwer:
    return serwerDlaSterownika(k.wartosc);
  }
  return k.wartosc;
}

} // namespace

QString TekstPolaczeniaSPC(int typBazy, const QString &katalogSPC, const ParametryODBC &p) {
  if (const RodzajBazy *r = RodzajDla(typBazy); r && r->uklad == UkladPolaczenia::Plik)
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + katalogSPC +
           QStringLiteral("\\Kova.mdb");
  const OpisTekstu o = opisODBC(typBazy, p);
  if (o.klucze.isEmpty())
    return QString();
  QString t;
  for (const Klucz &k : o.klucze)
    t += QLatin1String(k.przed) + QLatin1String(k.nazwa) + QLatin1Char('=') +
         (k.zapis == Zapis::Klamry ? QLatin1Char('{') + k.wartosc + QLatin1Char('}') : k.wartosc);
  return t + QLatin1String(o.koniec);
}

QString TekstDlaSterownika(int typBazy, const ParametryODBC &p) {
  const OpisTekstu o = opisODBC(typBazy, p);
  if (o.klucze.isEmpty())
    return QString();
  QString t;
  for (const Klucz &k : o.klucze)
    t += QString::fromLatin1(k.przed).remove(QLatin1Char(' ')) + QLatin1String(k.nazwa) +
         QLatin1Char('=') + dlaSterownika(k);
  return t + QLatin1String(o.koniec);
}

ParametryODBC CzytajParametryODBC() {
  ParametryODBC p;
  for (const PoleODBC &f : PolaODBC)
    p.*f.pole = platform::CzytajRejestr(f.klucz);
  return p;
}

QString BezHasla(const QString &tekst, const QString &haslo) {
  if (haslo.isEmpty())
    return tekst;
  QString t = tekst;
  t.replace(haslo, QStringLiteral("****"));
  return t;
}

platform::WynikZ<QSqlDatabase> OtworzSQLite(const QString &plik, const QString &nazwa) {
  if (QSqlDatabase::contains(nazwa))
    QSqlDatabase::removeDatabase(nazwa);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
  db.setDatabaseName(plik);
  if (!db.open()) {
    const QString powod = db.lastError().text();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa);
    return platform::Wynik::Blad(powod);
  }
  // SQLite opens any file lazily; reading the schema is what proves it is a database.
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("Select count(*) from sqlite_master"))) {
    const QString powod = q.lastError().text();
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa);
    return platform::Wynik::Blad(powod);
  }
  return db;
}

QString PlikBazySPC(const QString &katalogSPC) {
  return platform::PlikNaDysku(katalogSPC + QStringLiteral("/Kova.MDB"));
}

platform::WynikZ<QSqlDatabase> OtworzSPC(int typBazy, const QString &katalogSPC,
                                         const ParametryODBC &p, const QString &nazwa) {
  const RodzajBazy *rodzaj = RodzajDla(typBazy);
  if (rodzaj && rodzaj->uklad == UkladPolaczenia::Plik) {
    const QString plik = PlikBazySPC(katalogSPC);
    if (!platform::JestPlik(plik))
      return platform::Wynik::Blad(
          QCoreApplication::translate("Polaczenia", "Brak pliku %1").arg(plik));
    return OtworzSQLite(plik, nazwa);
  }
  if (!rodzaj)
    return platform::Wynik::Blad(
        QCoreApplication::translate("Polaczenia", "Nieznany rodzaj bazy danych: %1").arg(typBazy));
  if (QSqlDatabase::contains(nazwa))
    QSqlDatabase::removeDatabase(nazwa);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nazwa);
  if (!db.isValid())
    return platform::Wynik::Blad(
        QCoreApplication::translate("Polaczenia", "Brak sterownika ODBC biblioteki Qt"));
  db.setDatabaseName(TekstDlaSterownika(typBazy, p));
  if (!db.open()) {
    const QString powod = BezHasla(db.lastError().text(), p.PWD);
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(nazwa);
    return platform::Wynik::Blad(powod);
  }
  return db;
}

} // namespace imagomet::db
