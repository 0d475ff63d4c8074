#pragma once
// The statements imagomet-kova runs to create the shared tables (described in db/SchematSPC.h)
// on the three database engines it writes, and to fill them. Names are the program's own
// constants: nothing from outside ever becomes part of a statement built here.

#include "db/Dialekt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;

namespace imagomet::kova {

// The engine comes from the kind's row (db::RodzajBazy::silnik).
using Silnik = db::SilnikBazy;

// A column name as it must appear in a statement for the engine: plain, except names the
// engine reserves, which are quoted (PostgreSQL also lower-cased, as it folds the rest).
QString nazwaWZapytaniu(Silnik silnik, const QString &kolumna);

// CREATE TABLE and CREATE INDEX statements for the whole schema.
QStringList ddlKova(Silnik silnik);

struct PoleKova {
  QString nazwa;
  QVariant wartosc; // a null QVariant leaves the column out (it stays Null)
};

// Inserts one row with every value bound as a parameter. False with the reason on error.
bool wstawWiersz(QSqlDatabase &db, Silnik silnik, const QString &tabela,
                 const QList<PoleKova> &pola, QString *blad);

} // namespace imagomet::kova
