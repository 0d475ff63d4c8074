#pragma once
// The lens calibration of a set without its window: target pictures are loaded, the target's
// size and pitch are chosen, the fit runs and shows its error, and a fit the operator accepts
// replaces the set's stored one (Imagomet_Obiektyw). From then on the set's measured points go
// through the lens onto the table; K_X, K_Y get the fit's scale at the picture's centre, so the
// program still sees the set as calibrated and a set without a lens calibration keeps them.

#include "app/StanProgramu.h"
#include "imaging/KalibracjaObiektywu.h"
#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "sets/Zestawy.h"

#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

namespace imagomet::session {

class KalibracjaObiektywu final {
public:
  // Works on its own copy of the set; a save or a removal updates it, the stored set and the
  // program's scale, and the main window reloads its sets afterwards.
  KalibracjaObiektywu(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw);

  const sets::WybranyZestaw &zestaw() const { return zestaw_; }
  // Something was stored or removed.
  bool Zmieniono() const { return zmieniono_; }

  const imaging::Tarcza &tarcza() const { return tarcza_; }
  // A new target description drops the last fit.
  void UstawTarcze(const imaging::Tarcza &t);

  // Adds a picture of the target (the first one decides the picture size); the last fit goes.
  platform::Wynik DodajObraz(const QString &plik);
  void DodajObraz(const QImage &obraz, const QString &nazwa);
  void UsunObrazy();
  int LiczbaObrazow() const { return static_cast<int>(obrazy_.size()); }
  const QStringList &nazwyObrazow() const { return nazwy_; }

  // Finds the target in every picture and fits; false and the reason in OpisWyniku when refused.
  bool Dopasuj(const imaging::GraniceKalibracji &g = {});
  const std::optional<imaging::WynikKalibracjiObiektywu> &wynik() const { return wynik_; }
  bool MoznaZapisac() const { return wynik_ && wynik_->ok(); }
  // The fit's figures for the operator, or the reason it was refused; empty before a fit.
  QString OpisWyniku() const;

  // Picture `i` with the target's points found in it and its outline, for the window.
  QImage Podglad(int i) const;

  // Stores the fit for the set and applies it at once (the set's rows and the program's scale).
  platform::Wynik Zapisz();
  // What the set has stored now, for the window's header; empty when nothing.
  QString OpisZapisanej() const;
  bool JestZapisana() const { return zestaw_.Obiektyw.has_value(); }
  // Removes the set's lens calibration; the set measures with K_X, K_Y again.
  platform::Wynik Usun();

private:
  void nowyWynik() { wynik_.reset(); }

  app::StanProgramu &stan_;
  sets::WybranyZestaw zestaw_;
  bool zmieniono_ = false;
  imaging::Tarcza tarcza_;
  std::vector<QImage> obrazy_;
  QStringList nazwy_;
  std::optional<imaging::WynikKalibracjiObiektywu> wynik_;
};

} // namespace imagomet::session
