#pragma once
// The measurement sets of the own database: the set list of the main window and the rows of the
// selected set, which every session window and editor reads.

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace imagomet::sets {

// The selected set and its rows, each list in the order its query gives.
struct WybranyZestaw {
  QSqlRecord RekordZestawu;                // the set row; empty when no set is selected
  QVector<QSqlRecord> ParametryZestawu;    // Imagomet_Setap, by Lp
  QVector<QSqlRecord> ObrazyZestawu;       // Imagomet_Obrazy, by Lp
  QVector<QSqlRecord> KliknieciaZestawu;   // Imagomet_Klikniecia, by Nr, NrObraz
  QVector<QSqlRecord> SekwencjaZestawu;    // Imagomet_SekPom, by Lp

  bool jest() const { return !RekordZestawu.isEmpty(); }
  int id() const { return RekordZestawu.value(QStringLiteral("ID")).toInt(); }
};

// All sets in ID order ("Select * from Imagomet_Zestaw Order by ID"); empty on error.
QVector<QSqlRecord> CzytajZestawy(const QSqlDatabase &db);

// The entries of the set list: "n. Nazwa", with "/ID" appended without SPC analysis.
QStringList WpisyListyZestawow(const QVector<QSqlRecord> &zestawy, bool analitykaSPC);

// The entry to select after the list was rebuilt: `wybrany` when it exists, else the last one;
// -1 for an empty list.
int WpisDoWybrania(int wybrany, int liczbaWpisow);

// Reads the rows of the set `zestaw` (LadujZawartosc); errors leave a list empty.
WybranyZestaw LadujZawartosc(const QSqlDatabase &db, const QSqlRecord &zestaw);

// Enable rules that depend on the selected set.
bool MoznaMierzyc(const WybranyZestaw &z);                  // K_X not null
bool MoznaUczyc(const WybranyZestaw &z, bool czyNauczanie); // setting, images, K_X
bool MoznaAutomat(const WybranyZestaw &z);                  // K_X, StartX, RysunekG exists

} // namespace imagomet::sets
