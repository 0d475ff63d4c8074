#pragma once
// The shared tables of a KOVA database as Imagomet uses them, and their DDL for the three
// database engines the tool writes. Names are the tool's own constants: nothing from outside
// ever becomes part of a statement built here.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;

namespace imagomet::kova {

enum class Silnik { SQLite, MariaDB, PostgreSQL };

enum class TypKolumny {
  Id,          // integer identity key that also accepts explicit values
  Calkowita,   // integer
  Rzeczywista, // single-precision real
  Flaga,       // -1 / 0 (smallint: PostgreSQL's boolean rejects -1)
  Tekst        // character text of at most `dlugosc` characters (dates and times too)
};

struct KolumnaKova {
  QString nazwa;
  TypKolumny typ;
  int dlugosc = 0;
};

struct TabelaKova {
  QString nazwa;
  QList<KolumnaKova> kolumny;
};

// Every shared table, in creation order (the first column of each is its `ID`).
const QList<TabelaKova> &schematKova();

// The index that serves the newest-rows queries of SPC_Baza (IDPK, then Data, Czas, ID).
QString nazwaIndeksuOstatnich();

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
