/*
 * Runs a teaching pass over a set's reference images without any window: each point row gets a
 * clicked display position, a search-window size and the 1-based image it was taught on, kept in
 * this class's own row vector while a measurement session only shows the pictures. The constructor
 * loads the stored click descriptions and selects row 1. WybierzWiersz brings the window size and
 * image to match a row, and Kliknij records the current row and moves on. Zapisz turns every row
 * back into a click description and hands them to the database in one call. obraz_ counts from 1,
 * with 0 meaning nothing is shown, while the session and the image list count from 0.
 */
#include "session/Nauczanie.h"

#include "platform/PlikObrazu.h"
#include "platform/Pliki.h"

#include <algorithm>

#include <QCoreApplication>

namespace imagomet::session {

using platform::Wynik;

Nauczanie::Nauczanie(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw,
                     platform::Dialogi &dialogi)
    : stan_(stan), zestaw_(zestaw), dialogi_(dialogi), sesja_(stan, zestaw, dialogi) {
  sesja_.ZbierajTylkoPunkty();
  // The window starts square at the set's Celownik, or at 50 when the set has no record or the
  // record has no Celownik; a row with its own stored size overrides it in WybierzWiersz.
  const int celownik = zestaw_.RekordZestawu ? zestaw_.RekordZestawu->Celownik.value_or(50) : 50;
  okno_ = {celownik, celownik};
  // One row per row of the session's points table. liczbaWierszy() reads this size, so it must be
  // set before brakujace_ and wczytaj use it.
  w_.resize(static_cast<std::size_t>(sesja_.punkty().liczbaWierszy()));
  // Clamped at zero: 8 rows and 5 descriptions give 3 missing, while 5 rows and 8 descriptions
  // give 0.
  brakujace_ = std::max(0, liczbaWierszy() - static_cast<int>(zestaw_.KliknieciaZestawu.size()));
  if (brakujace_ > 0)
    dialogi_.Komunikat(QCoreApplication::translate(
                           "Nauczanie",
                           "Zestaw ma mniej opisów kliknięć (%1) niż punktów pomiarowych (%2).\r"
                           "Brakujące opisy zostaną utworzone przy zapisie nauczania.")
                           .arg(zestaw_.KliknieciaZestawu.size())
                           .arg(liczbaWierszy()),
                       48, platform::TytulUwaga);
  // The rows are filled first, so WybierzWiersz(1) can apply row 1's stored size and image.
  wczytaj();
  WybierzWiersz(1);
}

// Rebuilds every row from the session's click description of the same number. A row without a
// description becomes all-empty, so Przywroc also drops positions taught since opening. The float
// fields are widened to double, and empty values stay empty.
void Nauczanie::wczytaj() {
  for (int r = 1; r <= liczbaWierszy(); ++r) {
    PunktNauki p;
    if (const auto *k = sesja_.OpisKlikniecia(r)) {
      const auto d = [](const std::optional<float> &v) -> std::optional<double> {
        return v ? std::optional<double>(*v) : std::nullopt;
      };
      p = {d(k->PozX), d(k->PozY), d(k->S_X), d(k->S_Y), k->NrObraz};
    }
    w_[static_cast<std::size_t>(r - 1)] = p;
  }
}

void Nauczanie::WybierzObraz(int i) {
  // obraz_ is set before any check, so an entry without a picture still becomes current for ZPliku
  // and NaBiezacymObrazie.
  obraz_ = i + 1;
  const auto idx = static_cast<std::size_t>(i);
  // A negative index, an index past the list, or an entry without a file name all give the "no
  // reference image" reason, and the session is left untouched.
  if (i < 0 || idx >= zestaw_.ObrazyZestawu.size() || !zestaw_.ObrazyZestawu[idx].Plik) {
    powodBraku_ =
        QCoreApplication::translate("Nauczanie", "Obraz nr %1 zestawu nie ma obrazu wzorcowego.")
            .arg(obraz_);
    return;
  }
  const QString plik =
      platform::PlikNaDysku(stan_.KatalogProgramu + QStringLiteral("/Obrazy wzorcowe/") +
                            *zestaw_.ObrazyZestawu[idx].Plik);
  // Cleared before the existence test so that a reason from an earlier entry does not remain;
  // ZaladujObraz gets its address and may write a new one.
  powodBraku_.clear();
  if (!platform::JestPlik(plik)) {
    powodBraku_ = plik + QStringLiteral(": ") +
                  platform::PowodBleduObrazu(platform::BladObrazu::BrakPliku) + QLatin1Char('.');
    return; // the display stays as it was
  }
  // The session switches to entry i only once the file is known to exist, which is how a missing
  // file leaves the display as it was.
  sesja_.WybierzObraz(i, false);
  sesja_.ZaladujObraz(plik, &powodBraku_);
}

Wynik Nauczanie::ZPliku(const QString &plik) {
  // An empty path returns an error with an empty text.
  if (plik.isEmpty())
    return Wynik::Blad(QString());
  // With nothing shown (obraz_ 0) the first entry, index 0, is used; otherwise the current one is
  // used, for example obraz_ 3 gives index 2.
  const int i = std::max(obraz_, 1) - 1;
  // The session is pointed at the entry only when it is on another entry or has no picture.
  if (sesja_.obraz() != i || !sesja_.jestObraz())
    sesja_.WybierzObraz(i, false);
  QString powod;
  if (!sesja_.ZaladujObraz(plik, &powod))
    return Wynik::Blad(
        QCoreApplication::translate("Nauczanie", "Nie można wczytać obrazu:\r%1").arg(powod));
  // obraz_ and the reason change only after a successful load; on failure they keep their earlier
  // values.
  obraz_ = i + 1;
  powodBraku_.clear();
  return {};
}

QString Nauczanie::PlikPomocniczy() const {
  // Empty when nothing is shown or obraz_ lies beyond the session's path list; otherwise it
  // returns the element at index 1 of that entry's paths.
  if (obraz_ < 1 || obraz_ > static_cast<int>(sesja_.SciezkiObrazow().size()))
    return {};
  return sesja_.SciezkiObrazow()[static_cast<std::size_t>(obraz_ - 1)][1];
}

void Nauczanie::WybierzWiersz(int r) {
  // An out-of-range row is ignored and the selection stays.
  if (r < 1 || r > liczbaWierszy())
    return;
  wiersz_ = r;
  const auto &p = (*this)(r);
  // A row without a stored SX keeps the current window, so the last size carries over to rows not
  // yet taught; an empty SY falls back to the width.
  if (p.SX)
    okno_ = {static_cast<int>(*p.SX), static_cast<int>(p.SY.value_or(*p.SX))};
  if (p.NrObraz && *p.NrObraz != obraz_)
    WybierzObraz(*p.NrObraz - 1);
}

QString Nauczanie::Opis() const {
  const auto *k = sesja_.OpisKlikniecia(wiersz_);
  return k ? k->Opis.value_or(QString()) : QString();
}

void Nauczanie::ZmienOkno(RozmiarOkna b) {
  const bool obszar = sesja_.punkty().obszar(wiersz_);
  // WDol and Zwieksz add one pixel; WGore and Zmniejsz take one away, never going below 1. For a
  // compare area, WGore and WDol change only the width and the other two change only the height.
  // For example, a 50x50 point with Zwieksz becomes 51x51, and a 50x50 area with WDol becomes
  // 51x50.
  const int o = b == RozmiarOkna::WDol || b == RozmiarOkna::Zwieksz ? 1 : -1;
  const bool szer = b == RozmiarOkna::WGore || b == RozmiarOkna::WDol;
  // A point's window grows both ways; a compare area's only along one side.
  int w = okno_.width(), h = okno_.height();
  if (!obszar || szer)
    w = std::max(w + o, 1);
  if (!obszar || !szer)
    h = std::max(h + o, 1);
  okno_ = {w, h};
}

void Nauczanie::Kliknij(QPointF p) {
  // Ignored when no picture is shown or the current row is out of range.
  if (!sesja_.jestObraz() || wiersz_ < 1 || wiersz_ > liczbaWierszy())
    return;
  const int r = wiersz_;
  auto &w = w_[static_cast<std::size_t>(r - 1)];
  // Read before the overwrite. Re-teaching a row keeps the selection on it; a first teaching moves
  // to the next row, except on the last row. With 5 rows, a first click on row 2 selects 3, and a
  // click on row 5 stays on 5.
  const bool ponowne = w.X.has_value();
  w = {p.x(), p.y(), static_cast<double>(okno_.width()), static_cast<double>(okno_.height()),
       obraz_};
  sesja_.OznaczOstatniPunkt(p);
  zmieniono_ = true;
  WybierzWiersz(ponowne || r == liczbaWierszy() ? r : r + 1);
}

bool Nauczanie::NaBiezacymObrazie(int r) const {
  const auto &p = (*this)(r);
  // A row without an image number compares as 0, which equals obraz_ only when nothing is shown.
  return p.X && p.NrObraz.value_or(0) == obraz_;
}

void Nauczanie::Wyczysc() {
  // Only X and Y are emptied, so each row's SX, SY and NrObraz still steer WybierzWiersz.
  for (auto &w : w_)
    w.X = w.Y = std::nullopt;
  zmieniono_ = true;
  // Shows the current entry again; with nothing shown this passes -1, which only sets the
  // no-picture reason.
  WybierzObraz(obraz_ - 1);
  WybierzWiersz(1);
}

void Nauczanie::Przywroc() {
  // Works once per opening: the flag is cleared after the reload, and later calls do nothing.
  if (!przywroc_)
    return;
  wczytaj();
  WybierzWiersz(1);
  przywroc_ = false;
}

bool Nauczanie::PokazZapisz() const {
  // std::all_of is true on an empty range, so a set with no rows can always be saved.
  return std::all_of(w_.begin(), w_.end(), [](const PunktNauki &p) { return p.X.has_value(); });
}

QString Nauczanie::Podpowiedz() const {
  if (PokazZapisz())
    return QCoreApplication::translate("Nauczanie", "Zapisz wyniki nauczania.");
  return QCoreApplication::translate("Nauczanie", "Wskaż %1 punkt pomiarowy.").arg(wiersz_);
}

Wynik Nauczanie::Zapisz() {
  // The save is refused unless every row has a position and the set exists.
  if (!PokazZapisz() || !zestaw_.jest())
    return Wynik::Blad(QCoreApplication::translate("Nauczanie", "Nauczanie nie jest zakończone."));
  std::vector<sets::WierszKlikniecia> klikniecia;
  for (int r = 1; r <= liczbaWierszy(); ++r) {
    const auto &p = (*this)(r);
    sets::WierszKlikniecia k;
    if (const auto *opis = sesja_.OpisKlikniecia(r)) {
      // Starting from the stored description keeps every field other than the position and the
      // size.
      k = *opis;
    } else {
      // A missing description: numbered as its row, on the image it was taught on.
      k.IDP = zestaw_.id();
      k.Nr = r;
      k.NrObraz = p.NrObraz.value_or(1);
    }
    const auto f = [](const std::optional<double> &v) {
      // An empty value is stored as 0.
      return std::optional<float>(static_cast<float>(v.value_or(0)));
    };
    k.PozX = f(p.X);
    k.PozY = f(p.Y);
    k.S_X = f(p.SX);
    k.S_Y = f(p.SY);
    klikniecia.push_back(k);
  }
  const Wynik w =
      stan_.BazaMoja.ZapiszNauczanie(zestaw_.id(), std::move(klikniecia), okno_.height());
  // A failure is shown to the operator and also returned. On success, the note about created
  // descriptions appears only if some were missing at opening.
  if (!w)
    dialogi_.Komunikat(
        QCoreApplication::translate("Nauczanie", "Nie zapisano nauczania:\r%1").arg(w.opis), 16,
        platform::TytulUwaga);
  else if (brakujace_ > 0)
    dialogi_.Komunikat(
        QCoreApplication::translate("Nauczanie", "Utworzono brakujące opisy kliknięć: %1.")
            .arg(brakujace_),
        64, platform::TytulUwaga);
  return w;
}

} // namespace imagomet::session
