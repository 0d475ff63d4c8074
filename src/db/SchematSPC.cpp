#include "SchematKova.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace imagomet::kova {

namespace {

using T = TypKolumny;

KolumnaKova id() {
  return {QStringLiteral("ID"), T::Id};
}
KolumnaKova calk(const char *n) {
  return {QString::fromLatin1(n), T::Calkowita};
}
KolumnaKova rzecz(const char *n) {
  return {QString::fromLatin1(n), T::Rzeczywista};
}
KolumnaKova flaga(const char *n) {
  return {QString::fromLatin1(n), T::Flaga};
}
KolumnaKova tekst(const char *n, int dl) {
  return {QString::fromLatin1(n), T::Tekst, dl};
}

// Appends `prefix`1 .. `prefix`n of one type.
void seria(QList<KolumnaKova> &k, const char *prefix, int n, T typ, int dl = 0) {
  for (int i = 1; i <= n; ++i)
    k.append({QString::fromLatin1(prefix) + QString::number(i), typ, dl});
}

TabelaKova baza() {
  QList<KolumnaKova> k{id(),
                       calk("IDP"),  // control program
                       calk("IDPK"), // control-program parameter
                       tekst("P", 10),
                       flaga("CzyOb"),
                       tekst("Data", 10), // "yyyy-mm-dd"
                       tekst("Czas", 8)}; // "hh:mm"
  seria(k, "ID", 5, T::Tekst, 255);       // identification values
  seria(k, "IDL", 5, T::Calkowita);
  seria(k, "W", 40, T::Rzeczywista); // the sample's values
  seria(k, "D", 40, T::Rzeczywista);
  for (const char *n : {"Srednia", "Odchylenie", "Rozstep", "Dodat", "Mediana", "Mini", "Maxi"})
    k.append(rzecz(n));
  k.append(calk("Lp"));
  k.append(calk("NrRys"));
  for (const char *n : {"GX", "DX", "SX", "GR", "DR", "GS", "DS"})
    k.append(rzecz(n));
  for (const char *n : {"IDPrz", "IDRea", "IDNie", "IleNie", "IDNot"})
    k.append(calk(n));
  return {QStringLiteral("SPC_Baza"), k};
}

TabelaKova programy() {
  QList<KolumnaKova> k{id(), calk("NrP"), calk("Lx"), flaga("ArchP"), calk("Kontrola")};
  // Identifying columns; SPC_OpisBaz describes as many of them as a site uses.
  seria(k, "ID", 10, T::Tekst, 255);
  return {QStringLiteral("SPC_Programy"), k};
}

TabelaKova setap() {
  QList<KolumnaKova> k{
      id(),          calk("IDP"), calk("LP"),  tekst("Nazwa", 255), tekst("Jednostka", 50),
      rzecz("WN"),   rzecz("OG"), rzecz("OD"), tekst("Format", 50), calk("TypKarty"),
      calk("Probka")};
  for (const char *n : {"GLK", "DLK", "LS", "LR", "LO", "MaxX", "MinX", "MaxS", "MaxR"})
    k.append(rzecz(n));
  k.append(calk("Hist"));
  for (const char *n : {"Cp1", "Cp2", "Cp3"})
    k.append(rzecz(n));
  k.append(calk("IleCp"));
  for (const char *n : {"PxS", "PxG", "PxD"})
    k.append(rzecz(n));
  k.append(calk("Gestosc"));
  return {QStringLiteral("SPC_Setap"), k};
}

TabelaKova ustawienia() {
  QList<KolumnaKova> k{id(), tekst("Has", 50)};
  for (const char *n : {"KCp1", "KCp2", "KCp3"})
    k.append(rzecz(n));
  seria(k, "JakCp", 4, T::Calkowita);
  for (const char *n : {"CzyX2s", "CzyP3s", "CzySekwencja", "CzyPoziomCp"})
    k.append(flaga(n));
  k.append(calk("JakiPoziomCp"));
  for (const char *n :
       {"CzyBazyGlowne", "CzyBazyGlowneN", "CzyDopiszN", "CzyDopiszDN", "CzyLiczbaNiez"})
    k.append(flaga(n));
  return {QStringLiteral("SPC_Ustawienia"), k};
}

TabelaKova wektor() {
  QList<KolumnaKova> k{id(), tekst("User", 50), tekst("Haslo", 50), calk("Zestaw")};
  seria(k, "P", 40, T::Flaga);
  return {QStringLiteral("SPC_Wektor"), k};
}

TabelaKova lista(const QString &nazwa, bool naKlucz) {
  QList<KolumnaKova> k{id()};
  if (naKlucz)
    k.append(calk("IDP"));
  k.append(tekst("Nazwa", 255));
  if (naKlucz)
    k.append(tekst("NazwaA", 255));
  return {nazwa, k};
}

QList<TabelaKova> zbuduj() {
  QList<TabelaKova> t{baza(), programy(), setap(), ustawienia(), wektor()};
  t.append({QStringLiteral("SPC_OpisBaz"),
            {id(), tekst("Nazwa", 50), tekst("NazwaA", 50), flaga("Pole"), calk("Dlugosc")}});
  t.append({QStringLiteral("SPC_OpisId"),
            {id(), tekst("Nazwa", 50), tekst("NazwaA", 50), flaga("Pole")}});
  // Fixed value lists of the list-based identification fields, one per field.
  for (int i = 1; i <= 5; ++i)
    t.append(lista(QStringLiteral("SPC_OpisID") + QString::number(i), false));
  t.append({QStringLiteral("SPC_Tablice"),
            {id(), calk("LP"), rzecz("R1"), rzecz("R2"), rzecz("S1"), rzecz("S2"), rzecz("R"),
             rzecz("S")}});
  t.append({QStringLiteral("SPC_Notatki"), {id(), calk("IDP"), tekst("Opis", 255)}});
  t.append(lista(QStringLiteral("SPC_DzialaniaNap"), false));
  t.append(lista(QStringLiteral("SPC_PDzialaniaNap"), true));
  t.append(lista(QStringLiteral("SPC_Niezgodnosci"), false));
  t.append(lista(QStringLiteral("SPC_PNiezgodnosci"), true));
  return t;
}

QString typ(Silnik s, const KolumnaKova &k) {
  switch (k.typ) {
  case T::Id:
    switch (s) {
    case Silnik::SQLite:
      return QStringLiteral("INTEGER PRIMARY KEY"); // an alias of the rowid: takes explicit IDs
    case Silnik::MariaDB:
      return QStringLiteral("INT NOT NULL AUTO_INCREMENT PRIMARY KEY");
    case Silnik::PostgreSQL:
      return QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    }
    break;
  case T::Calkowita:
    return QStringLiteral("INTEGER");
  case T::Rzeczywista:
    return s == Silnik::MariaDB ? QStringLiteral("FLOAT") : QStringLiteral("REAL");
  case T::Flaga:
    return QStringLiteral("SMALLINT");
  case T::Tekst:
    return QStringLiteral("VARCHAR(%1)").arg(k.dlugosc);
  }
  return {};
}

} // namespace

const QList<TabelaKova> &schematKova() {
  static const QList<TabelaKova> tabele = zbuduj();
  return tabele;
}

QString nazwaIndeksuOstatnich() {
  return QStringLiteral("SPC_Baza_Ostatnie");
}

QString nazwaWZapytaniu(Silnik silnik, const QString &kolumna) {
  // "User" is the only reserved word among the shared columns (PostgreSQL reserves USER).
  if (kolumna.compare(QLatin1String("User"), Qt::CaseInsensitive) != 0)
    return kolumna;
  switch (silnik) {
  case Silnik::PostgreSQL:
    return QLatin1Char('"') + kolumna.toLower() + QLatin1Char('"');
  case Silnik::MariaDB:
    return QLatin1Char('`') + kolumna + QLatin1Char('`');
  case Silnik::SQLite:
    return QLatin1Char('"') + kolumna + QLatin1Char('"');
  }
  return kolumna;
}

QStringList ddlKova(Silnik silnik) {
  QStringList wynik;
  for (const TabelaKova &t : schematKova()) {
    QStringList kolumny;
    for (const KolumnaKova &k : t.kolumny)
      kolumny << nazwaWZapytaniu(silnik, k.nazwa) + QLatin1Char(' ') + typ(silnik, k);
    // Table names stay unquoted so that PostgreSQL folds them as it folds the program's SQL.
    QString ddl = QStringLiteral("CREATE TABLE %1 (%2)").arg(t.nazwa, kolumny.join(", "));
    if (silnik == Silnik::MariaDB)
      ddl += QStringLiteral(" DEFAULT CHARSET=utf8mb4");
    wynik << ddl;
  }
  wynik << QStringLiteral("CREATE INDEX %1 ON SPC_Baza (IDPK, Data, Czas, ID)")
               .arg(nazwaIndeksuOstatnich());
  return wynik;
}

bool wstawWiersz(QSqlDatabase &db, Silnik silnik, const QString &tabela,
                 const QList<PoleKova> &pola, QString *blad) {
  QStringList kolumny, znaki;
  QList<QVariant> wartosci;
  for (const PoleKova &p : pola) {
    if (p.wartosc.isNull())
      continue;
    kolumny << nazwaWZapytaniu(silnik, p.nazwa);
    znaki << QStringLiteral("?");
    wartosci << p.wartosc;
  }
  QSqlQuery q(db);
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(tabela, kolumny.join(", "), znaki.join(", "));
  if (!q.prepare(sql)) {
    if (blad)
      *blad = QStringLiteral("%1: %2").arg(tabela, q.lastError().text());
    return false;
  }
  for (const QVariant &w : wartosci) {
    // Qt's ODBC driver hands MariaDB's driver (3.1) a bound text with its terminating NUL as
    // part of the value; the same text bound as UTF-8 bytes is stored as written.
    if (silnik == Silnik::MariaDB && w.typeId() == QMetaType::QString)
      q.addBindValue(w.toString().toUtf8());
    else
      q.addBindValue(w);
  }
  if (!q.exec()) {
    if (blad)
      *blad = QStringLiteral("%1: %2").arg(tabela, q.lastError().text());
    return false;
  }
  return true;
}

} // namespace imagomet::kova
