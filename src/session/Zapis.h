#pragma once
// Storing a sample: the SPC_Baza rows of the linked parameters in one transaction on the shared
// database, the text files of the others, and the archive of the measured pictures.

#include "app/StanProgramu.h"
#include "platform/TekstStaly.h"
#include "platform/Wynik.h"
#include "session/Tabele.h"
#include "sets/Zestawy.h"
#include "spc/MagazynSPC.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QThread;

namespace imagomet::session {

// The identification of a sample as the operator entered it (window IDDanych): the values of
// the fields ID1..IDk in order.
struct IDDanych {
  QStringList wartosci;
};

struct WynikZapisuProbki {
  platform::Wynik wynik;
  int wierszySPC = 0;   // SPC_Baza rows written
  QStringList plikiCSV; // files a line was appended to
  QStringList archiwum; // archive pictures written
  // What failed after the rows were committed (a text file, an archive picture): the sample is
  // stored, so the save is not repeated, but the operator is told.
  QStringList ostrzezenia;
  // A failed save whose rows may have been committed (the connection was lost at or after the
  // commit): the next try looks for them before it writes anything.
  std::vector<spc::WierszBazySPC> niepewne;
  std::vector<int> czesciNiepewnych;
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

// One archive picture of a saved sample: image `nr` (1-based) of part `czesc`, either kept on
// disk since its part was finished (`plik`, a BMP of the session's, which the save reads) or
// drawn now (`obraz`).
struct ZdjecieCzesci {
  int czesc = 0;
  int nr = 0;
  QString plik;
  QImage obraz;
};

// The sample as it stood when the operator saved it, by value: the save reads only this (the
// session builds it, SesjaPomiarowa::DoZapisu), so it runs without a session, beside the window
// while the window goes on living.
struct ProbkaDoZapisu {
  int idZestawu = 0;
  std::vector<sets::WierszParametru> parametry;
  int liczbaP = 0;
  // Per parameter row: the cells of parts 1..liczbaP, each its text and its number.
  std::vector<std::vector<Komorka>> komorki;
  QStringList formuly;       // per parameter row: the results table's column 2
  std::vector<bool> pobrane; // per image: taken in the saved part
  // The archive pictures of every measured part with their overlays, by part, then image.
  std::vector<ZdjecieCzesci> zdjecia;
  IDDanych id;
  QDateTime chwila; // the sample's date and time, also in the archive names
  WariantZapisu wariant = WariantZapisu::Pomiar;
  // Text files that already took this sample's line in an earlier, partly failed try.
  QStringList plikiZLinia;
  // The rows of an earlier try whose commit is not known to have failed (WynikZapisuProbki).
  std::vector<spc::WierszBazySPC> niepewne;
  std::vector<int> czesciNiepewnych;
};

// What the save reads of the program's state, by value.
struct UstawieniaZapisu {
  QString katalogProgramu;
  bool analitykaSPC = false;
  QString folderArchiwum; // with its trailing separator; empty when nothing is archived
  QString oznaczenieS;
  int jakoscJPG = 50;
  spc::TabliceSPC tablice;
};

UstawieniaZapisu ZrobUstawienia(const app::StanProgramu &stan, const ProbkaDoZapisu &p);

// The save's tries of one transaction, by what the failure means: a lost connection is
// re-opened once and the transaction run once more; a collision with another station's save is
// tried again a bounded number of times after a short random pause; a lock wait that ran out,
// a refused statement and anything unknown are not repeated.
platform::Wynik PowtarzajTransakcje(const std::function<platform::Wynik()> &transakcja,
                                    const std::function<platform::Wynik()> &polaczPonownie);
constexpr int ProbyKolizji = 20;

// The operator's message after a failed save: what happened, and that the values stay in the
// window for another try.
QString KomunikatBleduZapisu(const platform::Wynik &w, bool wynikiWOknie = true);
// Told when a window is to close while its save runs.
inline constexpr platform::TekstStaly KomunikatTrwaZapis{
    "Zapis", QT_TRANSLATE_NOOP(
                 "Zapis", "Trwa zapisywanie pomiarów - okno można zamknąć po jego zakończeniu.")};

// SekwencjaZapisu: with SPC analysis every linked parameter's row is written in one
// transaction (after every linked parameter was checked against the 40 values a row holds),
// the unlinked parameters' lines are appended and the pictures archived; without it every
// parameter goes to its text file (DopiszLinie over all of them, skipping probka.plikiZLinia;
// the files that took their line now come back in plikiCSV, also when a later one failed).
// Nothing is written to the files when the database refuses, so a repeated save does not
// double them. Once the rows are committed, each is linked to the
// save's archive pictures in the own database (Imagomet_ZdjeciaProbek), for the sample window.
// The values stored are the cells' numbers, the lines of the text files their texts.
WynikZapisuProbki SekwencjaZapisu(const ProbkaDoZapisu &probka, const UstawieniaZapisu &u,
                                  spc::MagazynSPC &baza, sets::MagazynZestawow &bazaMoja);

// One save in a thread of its own, so that a slow or stuck server never holds the window: the
// thread opens its own connections as clones of the program's named ones (a Qt connection
// belongs to the thread that opened it) and closes them at its end. `zakonczony` comes back
// in the owner's thread. A second save is refused while one runs; the destructor waits for it.
class ZapisWTle final : public QObject {
  Q_OBJECT
public:
  explicit ZapisWTle(QObject *rodzic = nullptr);
  ~ZapisWTle() override;
  bool trwa() const { return watek_ != nullptr; }
  // False (and nothing started) while another save runs. `stan` names the connections to clone.
  bool Uruchom(ProbkaDoZapisu probka, UstawieniaZapisu u, const app::StanProgramu &stan);

signals:
  void zakonczony(const imagomet::session::WynikZapisuProbki &wynik);

private:
  void poWatku();
  QThread *watek_ = nullptr;
  std::shared_ptr<WynikZapisuProbki> wynik_;
};

// One line of a parameter's text file: date;time;value of each filled part (of each part, empty
// or not, with zPustymi).
QString LiniaCSV(const QString &data, const QString &czas, const QStringList &komorki,
                 bool zPustymi = false);
// Appends a line ended by CR LF and makes it durable before returning. The line goes in one
// write; a write that fails or falls short is cut back off, so no half line stays behind.
platform::Wynik DopiszLinie(const QString &plik, const QString &linia);
// Appends each line to its file, every file having been opened for appending before the first
// line is written, so that a file that cannot be written stops the save with nothing appended.
// Files listed in `zLinia` already took the line and are skipped; each file that takes it now is
// added there (a later try after a part-way failure then never writes a line twice).
platform::Wynik DopiszLinie(const std::vector<std::pair<QString, QString>> &linie,
                            QStringList &zLinia);

// The archive folder (created when it is the program's own), with or without a trailing
// separator: join it with names as a path.
QString FolderArchiwum(const app::StanProgramu &stan);
// Reserves the archive name of image `nr` (1-based): the system's name, or with "_2", "_3"...
// appended when a save in the same minute already took it. The file is created empty. A sample
// that archives several parts names each picture's part (`czesc` > 0) as "_d" & part after the
// image number, so that the folder tells them apart.
QString ZarezerwujNazweArchiwum(const QString &folder, const QString &oznaczenie,
                                const QDateTime &chwila, int nr, int czesc = 0);

// --- Sample pictures ---
// One archived picture of a save: its number in the set, its file and its part (0: unknown).
struct ZdjecieZapisu {
  int nr = 0;
  QString plik;
  int czesc = 0;
};
// The link rows of a save: each stored row with each of its pictures, or one row without a file
// when it has none. A row of one part (czesciWierszy[i] > 0: an individual value) takes that
// part's pictures only; a row of the whole sample (0, or no entry) takes them all.
std::vector<sets::WierszZdjeciaProbki> WierszeZdjec(const std::vector<spc::WierszBazySPC> &zapisane,
                                                    const std::vector<ZdjecieZapisu> &zdjecia,
                                                    const std::vector<int> &czesciWierszy = {});

} // namespace imagomet::session
