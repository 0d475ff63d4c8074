#pragma once
// The shared tables of a KOVA SPC database as this program reads and writes them: each table
// with its columns and their kinds, and the index that serves the newest-rows queries. The KOVA
// program owns these tables; imagomet-kova creates them from this description where that
// program is not installed. Every name here is a constant of the program's own.

#include <QList>
#include <QString>
#include <QStringList>

namespace imagomet::db {

struct KolumnaSPC {
  enum class Typ {
    Id,          // integer identity key that also accepts explicit values
    Calkowita,   // integer
    Rzeczywista, // single-precision real
    Flaga,       // -1 / 0 (smallint: PostgreSQL's boolean rejects -1)
    Tekst        // character text of at most `dlugosc` characters (dates and times too)
  };
  QString nazwa;
  Typ typ;
  int dlugosc = 0;
};

struct TabelaSPC {
  QString nazwa;
  QList<KolumnaSPC> kolumny;
};

// Every shared table, in creation order (the first column of each is its `ID`).
const QList<TabelaSPC> &TabeleSPC();

struct IndeksSPC {
  QString nazwa;
  QString tabela;
  QStringList kolumny;
};

// The index of SPC_Baza behind the newest-rows queries (IDPK, then Data, Czas, ID).
const IndeksSPC &IndeksOstatnichSPC();

} // namespace imagomet::db
