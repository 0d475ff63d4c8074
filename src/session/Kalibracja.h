#pragma once
// The calibration session (window PoKalibracja) without its window: five measurements of a known
// length along X and along Y on a reference part, their means, the real lengths and the save of
// the set's K_X, K_Y and SkalaD, which also become the program's SkalaX and SkalaY.
//
// The picture, the points table, edge snapping and the row flow are the measurement session's
// (SesjaPomiarowa in its points-only mode); this class keeps the calibration's own results table
// and display zoom and computes in display pixels.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "session/SesjaPomiarowa.h"
#include "session/Tabele.h"
#include "sets/Zestawy.h"

#include <optional>

namespace imagomet::session {

class Kalibracja final {
public:
  static constexpr int LiczbaPowtorzen = 5;
  static constexpr int KolumnaWymiaru = LiczbaPowtorzen + 1; // "Wymiar"

  // The set and the state outlive the session; the calibration parameters (IDP -1) are read
  // from the own database.
  Kalibracja(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw,
             platform::Dialogi &dialogi);

  SesjaPomiarowa &sesja() { return sesja_; }
  const std::vector<sets::WierszParametru> &parametry() const { return kal_.ParametryZestawu; }

  // Rows are the calibration parameters, columns 1..5 the measurements, column 6 "Wymiar".
  const TabelaWynikow &wyniki() const { return wyniki_; }
  int NrPomiaru() const { return nrPomiaru_; }

  // --- Images: each replaces the picture at zoom 1; the measurement count goes on ---
  platform::Wynik ZPliku(const QString &plik);
  // A device wrote the session's working file.
  bool PoPobraniu(ZrodloObrazu zrodlo);

  // --- Zoom (only before the first click on an image) ---
  double Zoom() const { return zoom_; }
  bool ZoomDostepny() const { return ObrazAktywny() && zoomWidoczny_; }
  void ZoomPlus();
  void ZoomMinus(); // only above 0.5
  void Zoom1();

  // A filter button on the loaded picture; no measurement is recomputed. "Oryginalny obraz"
  // reloads the image file at zoom 1.
  void ZastosujFiltr(Filtr f);

  // The picture takes clicks: an image is loaded and the five measurements are not done.
  bool ObrazAktywny() const { return sesja_.jestObraz() && nrPomiaru_ <= LiczbaPowtorzen; }
  // A point at a display position (snapped when edge search is on); a complete measurement is
  // computed into its column and the next one starts with empty points.
  void Kliknij(QPointF p);

  // The status prompt after a computation, and on a mouse move.
  QString Podpowiedz() const;
  QString PodpowiedzRuchu() const;

  // --- Real lengths ---
  // The mean of a row's five measurements ("Błąd" and empty count as 0).
  double Srednia(int wiersz) const;
  // "Wymiar" can be entered once the row's fifth measurement is there.
  bool MoznaWymiar(int wiersz) const;
  QString EtykietaWymiaru(int wiersz) const; // the label of the dialog "Kalibrowany WYMIAR"
  // A number is formatted into "Wymiar"; anything else is refused with a message.
  bool UstawWymiar(int wiersz, const QString &tekst);

  // The factor a row gives (its real length over its mean, in length units per display pixel)
  // once its "Wymiar" is entered and its mean is not 0.
  std::optional<double> Wspolczynnik(int wiersz) const;
  // The resulting scale for the operator, "Skala: X = 0.01234 mm/piksel, Y = ...", as far as it
  // is known; empty before any "Wymiar".
  QString OpisSkali() const;

  // "&Zapisz wyniki kalibracji" is offered: every measurement and both lengths are there.
  bool PokazZapisz() const;
  // Measurements or points not saved: closing would lose them.
  bool Niezapisane() const { return wyniki_.maWartosci() || sesja_.NiezapisaneWyniki(); }
  // Stores K_X, K_Y and SkalaD in the set and sets the program's scale; the window then closes.
  // A mean of 0 stores nothing and tells the operator.
  platform::Wynik Zapisz();

private:
  static sets::WybranyZestaw zestawKalibracji(app::StanProgramu &stan,
                                              const sets::WybranyZestaw &z);
  void noweZdjecie();
  void ustawZoom(double z);

  app::StanProgramu &stan_;
  platform::Dialogi &dialogi_;
  sets::WybranyZestaw kal_; // the selected set's row with the calibration parameters
  SesjaPomiarowa sesja_;
  TabelaWynikow wyniki_;
  int nrPomiaru_ = 1;
  double zoom_ = 1;
  bool zoomWidoczny_ = false;
};

} // namespace imagomet::session
