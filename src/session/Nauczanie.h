#pragma once
// The teaching session (window PoNauczanie) without its window: on the set's reference images
// the operator clicks every point once and sizes its search window; the save writes the positions
// and sizes into the click descriptions (and the taught sequence the automatic cycle reads).
//
// The reference pictures are shown through the measurement session (at the set's SkalaD, so the
// positions are the display pixels the measurement window's automatic placement uses); the rows
// taught here are this class's own, since teaching neither snaps nor computes.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "session/SesjaPomiarowa.h"
#include "sets/Zestawy.h"

#include <optional>
#include <vector>

namespace imagomet::session {

// One row of the teaching points table: position, search window and image number (1-based).
struct PunktNauki {
  std::optional<double> X, Y, SX, SY;
  std::optional<int> NrObraz;
};

// The size buttons: SSCommand1 "Przesuń w górę", SSCommand2 "Przesuń w dół",
// SSCommand16 "Zwiększ wielkość wskaźnika", SSCommand6 "Zmniejsz wielkość wskaźnika".
enum class RozmiarOkna { WGore, WDol, Zwieksz, Zmniejsz };

class Nauczanie final {
public:
  // Tells the operator at once when the set has fewer click descriptions than rows (the
  // missing ones are created by the save).
  Nauczanie(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw, platform::Dialogi &dialogi);

  SesjaPomiarowa &sesja() { return sesja_; }
  const SesjaPomiarowa &sesja() const { return sesja_; }

  int liczbaWierszy() const { return static_cast<int>(w_.size()); }
  QString etykieta(int r) const { return sesja_.punkty().etykieta(r); }
  const PunktNauki &operator()(int r) const { return w_.at(static_cast<std::size_t>(r - 1)); }
  int wiersz() const { return wiersz_; }
  int BrakujaceOpisy() const { return brakujace_; }

  // The current image number (1-based; 0: nothing shown) and the list entry i (0-based).
  int obraz() const { return obraz_; }
  // Shows the reference image of entry i; a file that is missing or cannot be read leaves the
  // display as it was and PowodBrakuObrazu says why.
  void WybierzObraz(int i);
  // Why the current entry shows no reference picture; empty when it shows one.
  QString PowodBrakuObrazu() const { return powodBraku_; }
  // "&Plik": a picture file for the current entry (the first when none is chosen), for a set
  // whose reference picture is missing or unreadable; the reason when it cannot be read.
  platform::Wynik ZPliku(const QString &plik);
  // The auxiliary image of the current entry ("" when its file does not exist).
  QString PlikPomocniczy() const;

  // The row selection: its window size and its image; the click description's text.
  void WybierzWiersz(int r);
  QString Opis() const;
  QSize Okno() const { return okno_; }
  void ZmienOkno(RozmiarOkna b);

  // Teaches the current row at a display position (no snapping) and moves on.
  void Kliknij(QPointF p);
  // Rows drawn on the current image.
  bool NaBiezacymObrazie(int r) const;

  void Wyczysc();  // SSCommand3: positions emptied, sizes and images kept
  void Przywroc(); // SSCommand4: the stored positions again; offered once
  bool PrzywrocDostepne() const { return przywroc_; }

  bool PokazZapisz() const; // every row has a position
  // Positions taught or cleared in this opening and not saved: closing would lose them.
  bool Niezapisane() const { return zmieniono_; }
  QString Podpowiedz() const;
  // "&Zapisz NAUCZANIE": every row into its click description (missing ones added), Celownik,
  // the taught sequence; one transaction. The window closes on success.
  platform::Wynik Zapisz();

private:
  void wczytaj();

  app::StanProgramu &stan_;
  const sets::WybranyZestaw &zestaw_;
  platform::Dialogi &dialogi_;
  SesjaPomiarowa sesja_;
  std::vector<PunktNauki> w_;
  int wiersz_ = 1;
  int obraz_ = 0;
  int brakujace_ = 0;
  bool przywroc_ = true;
  bool zmieniono_ = false;
  QSize okno_{50, 50};
  QString powodBraku_;
};

} // namespace imagomet::session
