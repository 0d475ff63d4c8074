#pragma once
// Demo content of a new KOVA database: one control program with two identifying columns and a
// parameter of each chart type (0: means and ranges, 1: individual values), the SPC settings row
// with the administrator password, two users, two identification fields (free text and
// list-based) with their list, corrective-action and non-conformity lists, and stored samples
// (with a note, an action and a non-conformity attached) so that charts have something to show.

#include "KovaBaza.h"
#include "SqlKova.h"

class QSqlDatabase;

namespace imagomet::kova {

// Keys of the demo rows, for callers that want to find them again.
struct DemoKova {
  static constexpr int idProgramu = 1;
  static constexpr int idParametruXR = 1;  // TypKarty 0, subgroups of 5
  static constexpr int idParametruXMr = 2; // TypKarty 1
  static constexpr int liczbaProbek = 15;  // stored samples per parameter
  static constexpr int liczbaWartosciXR = 5;
};

// Adds the demo rows; the passwords come from the options. False with the reason on error.
bool wstawDemoKova(QSqlDatabase &db, Silnik silnik, const OpcjeKova &opcje, QString *blad);

} // namespace imagomet::kova
