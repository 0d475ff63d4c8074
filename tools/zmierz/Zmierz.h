#pragma once
// imagomet-zmierz: measures picture files with a taught set, without windows. Every picture goes
// through the measurement window's own session (session::SesjaPomiarowa): it is loaded as the
// file source loads it, aligned with the set's reference image and measured by the window's
// automatic placement ("Pomiar &Automatyczny": the taught points, shifted by the alignment and
// corrected to the edges); with --zapisz every complete sample is stored by the window's save
// (the same SPC rows, results files and archive pictures).
//
// Pictures are taken in the order given (a folder's pictures by name): each part of the sample
// is LiczbaO pictures in a row (image 1, 2, ... of the set), each sample LiczbaP parts.
//
// The command line is kept out of main so that tests run it in-process with any arguments.

#include "platform/Wynik.h"
#include "sets/WierszeMoje.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QTextStream;

namespace imagomet::zmierz {

// Exit codes (the help text and the man page list them).
enum KodWyjscia : int {
  Zmierzono = 0,      // every part measured, every value within its tolerance
  Niezmierzono = 1,   // a picture could not be measured, or a sample could not be stored
  ZleWywolanie = 2,   // the command line, the set or the identification is wrong
  PozaTolerancja = 3, // every part measured, some value outside its tolerance
  BladStacji = 4,     // the program folder could not be started
  Przerwano = 130,    // SIGINT / SIGTERM: stopped after the current picture
};

enum class Format { Csv, Json };

struct Opcje {
  QString folder; // empty: the default program folder
  QString zestaw;
  Format format = Format::Csv;
  bool zapisz = false;
  bool postep = false;
  bool pomoc = false;
  QStringList identyfikacja; // --id values, in the order of the identification fields
  QStringList sciezki;       // pictures and folders as given
};

// The options, or why they are wrong.
platform::WynikZ<Opcje> CzytajOpcje(const QStringList &argumenty);
QString Pomoc();

// The pictures named: a file as given, a folder's pictures (by the watched folder's rule of
// what a picture is) sorted by name. Why not, when a path does not exist or a folder holds none.
platform::WynikZ<QStringList> ListaObrazow(const QStringList &sciezki);

// The set named by its number in the set list (as the main window numbers them), by its list
// entry ("1. Podkładka") or by its name (ignoring case); nothing when none or several match.
std::optional<sets::WierszZestawu> ZnajdzZestaw(const std::vector<sets::WierszZestawu> &zestawy,
                                                const QString &nazwa);

// The judgement of one value, from the results cell's colour.
enum class Ocena {
  Dobra,          // white
  Ostrzezenie,    // yellow: beyond the control limits, within the tolerance
  PozaTolerancja, // red
  Brak,           // no value ("Błąd", an empty cell, a part that could not be measured)
};
// The stable key of a judgement in CSV and JSON ("ok", "ostrzezenie", "poza_tolerancja",
// "brak").
QString KluczOceny(Ocena o);

struct WartoscParametru {
  int lp = 0;
  QString nazwa;
  std::optional<double> wartosc; // the value shown and stored (rounded to the parameter's format)
  QString tekst;                 // the results cell's text
  Ocena ocena = Ocena::Brak;
  std::optional<float> od, og, dlk, glk; // tolerance and control limits as the set has them
};

struct WynikCzesci {
  int probka = 0; // 1-based in this run
  int detal = 0;  // 1-based in its sample
  QStringList obrazy;
  bool zmierzona = false;
  QString blad; // why not, when not
  std::vector<WartoscParametru> wartosci;
};

// CSV: ';' separated, '.' decimal point, one line per value (the keys are documented in --help
// and the man page); texts quoted as the program's other CSV files quote them.
QString NaglowekCsv();
QString LinieCsv(const WynikCzesci &c);
// JSON: the set, every part with its values, the samples stored and whether the run was cut.
QByteArray DokumentJson(const sets::WierszZestawu &zestaw, int nrZestawu,
                        const std::vector<WynikCzesci> &czesci,
                        const std::vector<int> &zapisaneProbki, bool przerwano);

// What the run needs of its process: where output and messages go, the program folder when
// --folder is not given, whether stderr is a terminal, the stop request and the clock.
struct Srodowisko {
  Srodowisko(QTextStream &w, QTextStream &b) : wyjscie(w), bledy(b) {}
  QTextStream &wyjscie;
  QTextStream &bledy;
  QString katalogDomyslny;
  bool terminal = false;
  std::function<bool()> przerwano = [] { return false; };
  std::function<QDateTime()> zegar = [] { return QDateTime::currentDateTime(); };
};

// The whole command; returns the exit code.
int Uruchom(const QStringList &argumenty, Srodowisko &srodowisko);

} // namespace imagomet::zmierz
