#pragma once
// Storing a sample: the SPC_Baza rows of the linked parameters in one transaction on the shared
// database, the text files of the others, and the archive of the measured pictures.

#include "app/StanProgramu.h"
#include "platform/Wynik.h"
#include "sets/Zestawy.h"

#include <QDateTime>
#include <QStringList>

#include <utility>
#include <vector>

namespace imagomet::session {

class SesjaPomiarowa;
struct IDDanych;

struct WynikZapisuProbki {
  platform::Wynik wynik;
  int wierszySPC = 0;    // SPC_Baza rows written
  QStringList plikiCSV;  // files a line was appended to
  QStringList archiwum;  // archive pictures written
  // What failed after the rows were committed (a text file, an archive picture): the sample is
  // stored, so the save is not repeated, but the operator is told.
  QStringList ostrzezenia;
};

// Which window's storage rules a save follows.
enum class WariantZapisu {
  Pomiar, // the measurement window
  // The automatic window: every linked parameter is written as a means-and-ranges row of all
  // parts (whatever its chart kind or its values), without NrRys, with the range and deviation
  // limits from the constants table, widening only extremes that are already set; unlinked
  // parameters and the archive are left out. Without SPC analysis every parameter gets its
  // line, with an empty field for each empty part.
  Automat,
};

// SekwencjaZapisu: with SPC analysis every linked parameter's row is written in one
// transaction (after every linked parameter was checked against the 40 values a row holds),
// the unlinked parameters' lines are appended and the pictures archived; without it every
// parameter goes to its text file. Nothing is written to the files when the database refuses,
// so a repeated save does not double them. Once the rows are committed, each is linked to the
// save's archive pictures in the own database (Imagomet_ZdjeciaProbek), for the sample window.
WynikZapisuProbki SekwencjaZapisu(SesjaPomiarowa &sesja, app::StanProgramu &stan,
                                  const sets::WybranyZestaw &zestaw, const IDDanych &id,
                                  const QDateTime &chwila,
                                  WariantZapisu wariant = WariantZapisu::Pomiar);

// One line of a parameter's text file: date;time;value of each filled part (of each part, empty
// or not, with zPustymi).
QString LiniaCSV(const QString &data, const QString &czas, const QStringList &komorki,
                 bool zPustymi = false);
// Appends a line ended by CR LF and makes it durable before returning.
platform::Wynik DopiszLinie(const QString &plik, const QString &linia);

// The archive folder (created when it is the program's own), with or without a trailing
// separator: join it with names as a path.
QString FolderArchiwum(const app::StanProgramu &stan);
// Reserves the archive name of image `nr` (1-based): the system's name, or with "_2", "_3"...
// appended when a save in the same minute already took it. The file is created empty.
QString ZarezerwujNazweArchiwum(const QString &folder, const QString &oznaczenie,
                                const QDateTime &chwila, int nr);

// --- Sample pictures ---
// The link rows of a save: each stored row with each of its pictures (number in the set, file),
// or one row without a file when the save archived none.
std::vector<sets::WierszZdjeciaProbki>
WierszeZdjec(const std::vector<spc::WierszBazySPC> &zapisane,
             const std::vector<std::pair<int, QString>> &zdjecia);

} // namespace imagomet::session
