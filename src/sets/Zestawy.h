#pragma once
// The own database's storage and the measurement sets: the set list of the main window and the
// rows of the selected set, which every session window and editor reads. MagazynZestawow is the
// only place that runs SQL on "Imagomet.MDB" once start-up has prepared its schema: sets and
// their rows, the settings row and the calibration table, and the editors' transactions.

#include "platform/Wynik.h"
#include "sets/WierszeMoje.h"

#include <QSqlDatabase>
#include <QStringList>
#include <optional>
#include <vector>

namespace imagomet::sets {

// The selected set and its rows, each list in the order its query gives.
struct WybranyZestaw {
  std::optional<WierszZestawu> RekordZestawu;      // the set row; empty when no set is selected
  std::vector<WierszParametru> ParametryZestawu;   // Imagomet_Setap, by Lp
  std::vector<WierszObrazu> ObrazyZestawu;         // Imagomet_Obrazy, by Lp
  std::vector<WierszKlikniecia> KliknieciaZestawu; // Imagomet_Klikniecia, by Nr, NrObraz
  std::vector<WierszSekwencji> SekwencjaZestawu;   // Imagomet_SekPom, by Lp
  std::optional<WierszObiektywu> Obiektyw;         // Imagomet_Obiektyw: lens calibration

  bool jest() const { return RekordZestawu.has_value(); }
  int id() const { return RekordZestawu ? RekordZestawu->ID : 0; }
};

class MagazynZestawow final {
public:
  MagazynZestawow() = default;
  explicit MagazynZestawow(QSqlDatabase polaczenie) : db_(std::move(polaczenie)) {}

  bool otwarty() const { return db_.isOpen(); }

  // All sets in ID order.
  platform::WynikZ<std::vector<WierszZestawu>> Zestawy() const;
  // The rows of one set (LadujZawartosc); a list that cannot be read stays empty.
  WybranyZestaw Zawartosc(const WierszZestawu &zestaw) const;

  // The settings row; nullopt when the table is empty.
  platform::WynikZ<std::optional<WierszUstawien>> Ustawienia() const;
  platform::Wynik DodajUstawienia(WierszUstawien &w); // gives the row its ID
  // Writes the row; given the row as it was read, only the columns that changed.
  platform::Wynik ZapiszUstawienia(const WierszUstawien &w,
                                   const std::optional<WierszUstawien> &stary = std::nullopt);

  // The calibration table (Imagomet_Kalibracja) in ID order.
  platform::WynikZ<std::vector<WierszKalibracji>> Kalibracja() const;
  // Adds rows in one transaction, numbering them from the next free ID.
  platform::Wynik DodajKalibracje(std::vector<WierszKalibracji> wiersze);

  // The parameters of set `idp` by Lp (-1: the two calibration parameters).
  platform::WynikZ<std::vector<WierszParametru>> Parametry(int idp) const;
  platform::Wynik DodajParametr(WierszParametru &w); // gives the row its ID

  // The editors' transactions: commit on confirm, roll back on cancel.
  platform::Wynik Rozpocznij();
  platform::Wynik Zakoncz(bool zatwierdz);

  // --- Set editors: sets, images, parameters and click descriptions ---
  // One set by ID (nullopt when there is none).
  std::optional<WierszZestawu> Zestaw(int id) const;
  // The next free set ID (NowyID); 0 on a database error.
  int NowyIDZestawu() const;
  // The rows of set `idp` of one table in that table's order (WierszObrazu, WierszParametru by
  // Lp; WierszKlikniecia by Nr, NrObraz).
  template <class W> platform::WynikZ<std::vector<W>> WierszeZestawu(int idp) const;
  // Adds a set row under the ID it carries.
  platform::Wynik DodajZestaw(const WierszZestawu &z);
  // Adds a row under the next free ID of its table and writes that ID back.
  template <class W> platform::Wynik Dodaj(W &w);
  // Writes every column of the row with w.ID.
  template <class W> platform::Wynik Zmien(const W &w);
  // Deletes the row with `id` from W's table.
  template <class W> platform::Wynik Usun(int id);
  // Deletes a set with its parameters, taught positions, images and click descriptions, in that
  // order, the set row last.
  platform::Wynik UsunZestaw(int id);

  // Measurement session: the edge-search window size chosen in a session window.
  platform::Wynik ZapiszCelownik(int idZestawu, int celownik);

  // Calibration: the set's scale factors and the display zoom they were measured at.
  platform::Wynik ZapiszKalibracje(int idZestawu, float kx, float ky, float skalaD);
  // Lens calibration of a set: the row, if any (the newest when an old file holds several).
  platform::WynikZ<std::optional<WierszObiektywu>> Obiektyw(int idZestawu) const;
  // Replaces the set's lens calibration by `w` (which gets its ID) and writes the mean scale it
  // gives into K_X, K_Y, in one transaction.
  platform::Wynik ZapiszObiektyw(WierszObiektywu &w, float kx, float ky);
  // Removes the set's lens calibration; K_X, K_Y stay as they are.
  platform::Wynik UsunObiektyw(int idZestawu);

  // Teaching: the taught positions and search windows of the click descriptions (a row with ID 0
  // is added), the set's Celownik, and the taught sequence rebuilt from them, in one transaction.
  platform::Wynik ZapiszNauczanie(int idZestawu, std::vector<WierszKlikniecia> klikniecia,
                                  int celownik);

  // --- Gauge study ---
  // Stores a finished study and its values (in measuring order) in one transaction; the row
  // gets its ID.
  platform::Wynik ZapiszBadanieMiernika(WierszBadaniaMiernika &badanie,
                                        const std::vector<double> &wartosci);
  // The studies of set `idp`, newest first.
  platform::WynikZ<std::vector<WierszBadaniaMiernika>> BadaniaMiernika(int idp) const;
  // The values of study `idb` in measuring order.
  platform::WynikZ<std::vector<double>> WartosciBadania(int idb) const;

  // --- Sample pictures ---
  // Stores the picture rows of a save in one transaction. Rows left under the same sample keys
  // by an earlier sample (a key reused after a deletion) are removed first.
  platform::Wynik ZapiszZdjeciaProbek(std::vector<WierszZdjeciaProbki> wiersze);
  // Removes the picture rows of deleted samples (SPC_Baza keys) in one transaction.
  platform::Wynik UsunZdjeciaProbek(const std::vector<qint64> &idProbek);
  // The picture rows kept under SPC_Baza key `idProbki`, by NrObraz.
  platform::WynikZ<std::vector<WierszZdjeciaProbki>> ZdjeciaProbki(qint64 idProbki) const;

private:
  template <class W> platform::Wynik dodaj(W &w);

  QSqlDatabase db_;
};

// A failed read of the own database as the operator reads it.
QString BladOdczytuMojej(const platform::Wynik &w);

// The entries of the set list: "n. Nazwa", with "/ID" appended without SPC analysis.
QStringList WpisyListyZestawow(const std::vector<WierszZestawu> &zestawy, bool analitykaSPC);

// The entry to select after the list was rebuilt: `wybrany` when it exists, else the last one;
// -1 for an empty list.
int WpisDoWybrania(int wybrany, int liczbaWpisow);

// Enable rules that depend on the selected set.
bool MoznaMierzyc(const WybranyZestaw &z);                  // K_X not null
bool MoznaUczyc(const WybranyZestaw &z, bool czyNauczanie); // setting, images, K_X
bool MoznaAutomat(const WybranyZestaw &z);                  // K_X, StartX, RysunekG exists

// What a command of the main window still needs, one reason a line; empty when it can run.
// The tooltip of a greyed command says it, so the operator knows what to do.
QStringList BrakiPomiaru(const WybranyZestaw &z);
QStringList BrakiAutomatu(const WybranyZestaw &z);
QStringList BrakiNauczania(const WybranyZestaw &z, bool czyNauczanie);

} // namespace imagomet::sets
