#include "sets/Zestawy.h"

#include "platform/Pliki.h"

#include <QSqlQuery>

namespace imagomet::sets {

namespace {

QVector<QSqlRecord> wiersze(const QSqlDatabase &db, const QString &sql) {
  QVector<QSqlRecord> w;
  QSqlQuery q(db);
  if (!q.exec(sql))
    return w;
  while (q.next())
    w.push_back(q.record());
  return w;
}

bool pole(const QSqlRecord &r, const char *nazwa) {
  const int i = r.indexOf(QString::fromLatin1(nazwa));
  return i >= 0 && !r.value(i).isNull();
}

} // namespace

QVector<QSqlRecord> CzytajZestawy(const QSqlDatabase &db) {
  return wiersze(db, QStringLiteral("Select * from Imagomet_Zestaw Order by ID"));
}

QStringList WpisyListyZestawow(const QVector<QSqlRecord> &zestawy, bool analitykaSPC) {
  QStringList l;
  int n = 0;
  for (const auto &z : zestawy) {
    QString wpis = QString::number(++n) + QStringLiteral(". ") +
                   z.value(QStringLiteral("Nazwa")).toString();
    if (!analitykaSPC)
      wpis += QLatin1Char('/') + z.value(QStringLiteral("ID")).toString();
    l << wpis;
  }
  return l;
}

int WpisDoWybrania(int wybrany, int liczbaWpisow) {
  if (liczbaWpisow <= 0)
    return -1;
  return (wybrany >= 0 && wybrany < liczbaWpisow) ? wybrany : liczbaWpisow - 1;
}

WybranyZestaw LadujZawartosc(const QSqlDatabase &db, const QSqlRecord &zestaw) {
  WybranyZestaw z;
  z.RekordZestawu = zestaw;
  // The ID comes from our own table, never from typed text.
  const QString id = QString::number(zestaw.value(QStringLiteral("ID")).toInt());
  z.SekwencjaZestawu =
      wiersze(db, QStringLiteral("Select * from Imagomet_SekPom Where IDP=") + id +
                      QStringLiteral(" Order by Lp"));
  z.KliknieciaZestawu =
      wiersze(db, QStringLiteral("Select * from Imagomet_Klikniecia Where IDP=") + id +
                      QStringLiteral(" Order by Nr, NrObraz"));
  z.ObrazyZestawu = wiersze(db, QStringLiteral("Select * from Imagomet_Obrazy Where IDP=") + id +
                                    QStringLiteral(" Order by Lp"));
  z.ParametryZestawu =
      wiersze(db, QStringLiteral("Select * from Imagomet_Setap Where IDP=") + id +
                      QStringLiteral(" Order by Lp"));
  return z;
}

bool MoznaMierzyc(const WybranyZestaw &z) { return z.jest() && pole(z.RekordZestawu, "K_X"); }

bool MoznaUczyc(const WybranyZestaw &z, bool czyNauczanie) {
  return czyNauczanie && z.jest() && !z.ObrazyZestawu.isEmpty() && pole(z.RekordZestawu, "K_X");
}

bool MoznaAutomat(const WybranyZestaw &z) {
  return z.jest() && pole(z.RekordZestawu, "K_X") && pole(z.RekordZestawu, "StartX") &&
         platform::JestPlik(z.RekordZestawu.value(QStringLiteral("RysunekG")).toString());
}

} // namespace imagomet::sets
