#include "spc/ZapytanieOstatnie.h"

#include "spc/RodzajKarty.h"

namespace imagomet::spc {

using db::Dialekt;

QString ZapytanieOstatnie(const Dialekt &dialekt, int typKarty, int n, qint64 id,
                          const QString &tabela, bool zawin, qint64 idProgramu,
                          const QStringList &nazwy) {
  const QString t = tabela.isEmpty() ? QStringLiteral("SPC_Baza") : tabela;
  const QString liczba = QString::number(n);
  const bool parametru = Rodzaj(typKarty).parametru;
  const QString kolumny = nazwy.isEmpty() ? dialekt.kolumny(t) : dialekt.kolumny(t, nazwy);

  // The shared database's texts differ in small ways between the two kinds of query (spaces in
  // the Order by, "Order By" when kind 2 wraps the program query); they are kept as they are.
  const QString warunek =
      parametru ? QStringLiteral("IDPK=") + QString::number(id)
                : QStringLiteral("IDPK Is Null AND IDP=") + QString::number(idProgramu);
  const QString malejaco = QStringLiteral(" Order by Data Desc, Czas Desc, ID Desc");
  const QString malejacoZwiezle = QStringLiteral(" Order by Data Desc,Czas Desc,ID Desc");

  QString sql;
  switch (dialekt.limit()) {
  case Dialekt::Limit::Top:
    sql = QStringLiteral("Select TOP ") + liczba + QLatin1Char(' ') + kolumny +
          QStringLiteral(" from ") + t + QStringLiteral(" Where ") + warunek +
          (parametru ? malejaco : malejacoZwiezle);
    break;
  case Dialekt::Limit::Rownum:
    // The row limit applies before the ordering in this dialect; kept as the server expects it.
    sql = QStringLiteral("Select ") + kolumny + QStringLiteral(" from ") + t +
          QStringLiteral(" Where rownum<= ") + liczba + QStringLiteral(" AND ") + warunek +
          malejaco;
    break;
  case Dialekt::Limit::LimitNaKoncu:
    sql = QStringLiteral("Select ") + kolumny + QStringLiteral(" from ") + t +
          QStringLiteral(" Where ") + warunek + (parametru ? malejaco : malejacoZwiezle) +
          QStringLiteral(" LIMIT ") + liczba;
    break;
  case Dialekt::Limit::Brak:
    return QString();
  }
  if (!zawin)
    return sql;

  const QString porzadek = dialekt.porzadekPochodnej(parametru);
  const QString pola = dialekt.kwalifikujAlias() ? QStringLiteral("T.Data, T.Czas, T.ID")
                                                 : QStringLiteral("Data, Czas, ID");
  return QStringLiteral("Select * from (") + sql + QStringLiteral(")") + dialekt.aliasPochodnej() +
         porzadek + pola;
}

} // namespace imagomet::spc
