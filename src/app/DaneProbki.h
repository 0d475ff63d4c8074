#pragma once
// The sample window's content for one sample of a chart frame: when it was stored, its
// identification with the captions of SPC_OpisId, its values and statistics, the limits in force,
// the attached note, corrective action and non-conformity, and the thumbnails of its archive
// pictures (decoded at reduced size, overlays as archived). A sample without link rows (stored
// before the link existed, or by another station) says so instead of guessing.

#include "app/StanProgramu.h"
#include "platform/TekstStaly.h"
#include "spc/RamkaWykresu.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

namespace imagomet::app {

inline constexpr platform::TekstStaly BrakPowiazaniaZdjec{
    "DaneProbki", QT_TRANSLATE_NOOP("DaneProbki", "Brak zdjęć: próbka zapisana przed włączeniem "
                                                  "archiwum zdjęć albo na innym stanowisku.")};
inline constexpr platform::TekstStaly ProbkaBezZdjec{
    "DaneProbki", QT_TRANSLATE_NOOP("DaneProbki", "Brak zdjęć: przy zapisie tej próbki nie "
                                                  "zarchiwizowano żadnego obrazu.")};

struct ZdjecieProbki {
  int czesc = 0;    // the part of the sample (1-based); 0 for a save that did not keep it
  int nr = 0;       // the picture's number in the set (1-based)
  QString plik;     // the archive file
  QImage miniatura; // null when the file is missing or unreadable, or not decoded yet
  QString podpis;   // under the thumbnail: the file name, or why there is no picture; empty
                    // while the thumbnail is not decoded
};

// A caption with its value, as the window lists them.
using Pozycja = std::pair<QString, QString>;

struct DaneProbki {
  QString tytul;
  QString data, czas;
  std::vector<Pozycja> identyfikacja; // SPC_OpisId captions with ID1..IDk
  std::vector<Pozycja> wartosci;      // W1..Wn
  // Mean, range, deviation: of the sample's values, or for an individual value of the moving
  // window that ends with it (then said so in the title and the captions).
  QString tytulStatystyk = QCoreApplication::translate("DaneProbki", "Statystyki próbki");
  std::vector<Pozycja> statystyki;
  std::vector<Pozycja> granice;            // the limits in force for this sample, the tolerances
  QString notatka, dzialanie, niezgodnosc; // empty when none is attached
  std::vector<ZdjecieProbki> zdjecia;      // by part, then by number
  QString brakZdjec; // the sentence shown instead of thumbnails; empty when there are pictures
  QString blad;      // a database read that failed (the rest is still shown)
};

// The parts the pictures belong to, each once, in order (0 stands for pictures of an unknown
// part).
std::vector<int> CzesciZdjec(const DaneProbki &d);
// The caption of a part's pictures.
QString PodpisCzesci(int czesc);

// The thumbnails' box in pixels.
inline constexpr QSize RozmiarMiniatury{240, 180};

// The content for sample `indeks` of the frame `o` (an index into o.wiersze). With `miniatura`
// empty the thumbnails are left undecoded, for a window that shows first and decodes after.
DaneProbki ZbierzProbke(const StanProgramu &s, const spc::ObrazRamki &o, int indeks,
                        QSize miniatura = RozmiarMiniatury);

// `z` with its thumbnail decoded at `rozmiar` and the caption that goes with it. Any thread.
ZdjecieProbki ZMiniatura(ZdjecieProbki z, QSize rozmiar);

// A picture file decoded straight at thumbnail size (a JPG decodes at a fraction of its size
// without ever holding the full picture); null when it cannot be read.
QImage Miniatura(const QString &plik, QSize rozmiar);

} // namespace imagomet::app
