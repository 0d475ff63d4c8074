#pragma once
// Table mode of the main window: the results table of one parameter read from its results file
// ("Pliki/<set ID>_<parameter ID>.csv"), and the text "K&opiuj" puts on the clipboard.

#include "sets/WierszeMoje.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace imagomet::app {

struct TabelaWynikow {
  // Row r holds its running number (column 0) and the line's fields; rows may be shorter than
  // the column count.
  std::vector<QStringList> wiersze;
  int kolumny = 2;
  // Cells out of tolerance (light red), as (row, column).
  std::vector<std::pair<int, int>> pozaTolerancja;
  bool plikIstnieje = false;

  // Fewer than 3 columns: the whole frame stays hidden.
  bool widoczna() const { return kolumny >= 3; }
  bool pozaTol(int wiersz, int kolumna) const;
};

// The results file of a parameter of a set.
QString PlikWynikow(const QString &katalogProgramu, int idZestawu, int idParametru);

// The decimal separator new lines of a results file take: that of its existing lines
// (formula::SeparatorWynikow), the Polish comma for a missing or new file. Reads only as far as
// the first decimal number.
QChar SeparatorPliku(const QString &plik);

// WypGrid2: reads the file (a missing file gives an empty table). Values are shown with the
// file's separator, also those of lines an older version wrote with the other one.
TabelaWynikow WypGrid2(const QString &plik, const sets::WierszParametru &parametr);

// Headings and widths (twips) of columns 0..kolumny-1.
QStringList NaglowkiGrid2(int kolumny);
std::vector<int> SzerokosciGrid2(int kolumny);

// The clipboard text for rows `od`..`do_` (either order) of a table: the set name, the
// parameter from the frame caption, the headings and the rows, without column 0.
QString TekstKopii(const QString &nazwaZestawu, const QString &podpisRamki,
                   const TabelaWynikow &tabela, int od, int do_);

} // namespace imagomet::app
