#include "db/Dialekt.h"

#include "db/SchematSPC.h"

#include <QHash>

namespace imagomet::db {

Dialekt Dialekt::dla(int typBazy) {
  switch (typBazy) {
  case 1: // SQLite file: no TOP, no alias needed
    return {1, Limit::LimitNaKoncu, QString(), false};
  case 2:
    return {2, Limit::Top, QStringLiteral(" T"), false};
  case 3:
  case 5:
    return {typBazy, Limit::LimitNaKoncu, QStringLiteral(" As T"), true};
  case 4:
    return {4, Limit::Rownum, QString(), false};
  default:
    return {typBazy, Limit::Brak, QString(), false};
  }
}

QString Dialekt::kolumny(const QString &tabela) const {
  if (typ_ != 3)
    return QStringLiteral("*");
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
  return listy.value(tabela.toLower(), QStringLiteral("*"));
}

QString Dialekt::blokadaZapisu() const {
  switch (typ_) {
  case 3:
    return QStringLiteral("Select LP from SPC_Tablice Where LP=1 For Update");
  case 5:
    return QStringLiteral("Lock Table SPC_Baza In Share Row Exclusive Mode");
  default:
    return QString();
  }
}

QStringList Dialekt::ustawieniaSesji() const {
  switch (typ_) {
  case 3:
    return {QStringLiteral("SET SESSION innodb_lock_wait_timeout = 5"),
            QStringLiteral("SET SESSION idle_transaction_timeout = 30")};
  case 5:
    return {QStringLiteral("SET lock_timeout = '5s'"),
            QStringLiteral("SET idle_in_transaction_session_timeout = '30s'")};
  default:
    return {};
  }
}

} // namespace imagomet::db
