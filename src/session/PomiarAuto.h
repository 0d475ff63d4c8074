#pragma once
// The automatic measurement (window PomiarAuto) as a state machine without widgets: wait for
// the start sensor (or the manual trigger), wait for the line to drop, grab a frame, align it
// to the set's reference, place the taught points and correct them to the edges, compute, and
// after LiczbaPowtorzen parts store every CzestoscZapisow-th sample through the measurement
// session's save in its automatic variant (WariantZapisu::Automat). The frame is grabbed into
// the program folder's "temp.bmp". Everything runs on the event loop: the sensor is polled every 10
// ms by platform::StraznikStartu, so a stop takes effect within one polling period, and the
// window's events run between the points of a part.

#include "app/StanProgramu.h"
#include "platform/CzujnikStartu.h"
#include "platform/Kamera.h"
#include "platform/Komunikat.h"
#include "session/SesjaPomiarowa.h"
#include "session/Zapis.h"
#include "sets/Zestawy.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace imagomet::session {

enum class StanAutomatu {
  Bezczynny,         // the start button is offered
  CzekaNaSygnal,     // live view, waiting for the sensor or "&Ręcznie"
  CzekaNaZwolnienie, // the signal came; waiting for the line to drop before the grab
  Przetwarza,        // grabbing, placing, computing
  Zapisuje,          // storing the sample in the background; the next part waits for it
};

// What one grab-place-compute pass gave.
enum class WynikKlatki {
  BrakKlatki,   // no frame: the camera failed or the file could not be read
  Niekompletna, // a point was not found or a parameter has no value
  Kompletna,    // every parameter of the part has its value in column NrPomiaru
};

class PomiarAuto final : public QObject {
  Q_OBJECT
public:
  // The devices may be null (no adapter): without a camera every grab fails; without a sensor,
  // or without NrComE, the cycle runs on the manual trigger. A sensor port that does not open
  // is reported and disables the cycle.
  PomiarAuto(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw, platform::Dialogi &dialogi,
             platform::Kamera *kamera, platform::CzujnikStartu *czujnik, QObject *rodzic = nullptr);
  ~PomiarAuto() override;

  SesjaPomiarowa &sesja() { return sesja_; }
  StanAutomatu stan() const { return stanAutomatu_; }

  // The cycle may be started: the set has taught positions (and the sensor port opened).
  bool AutomatDostepny() const { return automatDostepny_; }
  bool PracaAutomatyczna() const { return pracaAutomatyczna_; }
  bool CzujnikPodlaczony() const { return czujnikOtwarty_; }
  int LiczbaPowtorzen() const { return sesja_.LiczbaP(); }
  int NrPomiaru() const { return nrPomiaru_; }         // the part being measured (its column)
  int LicznikProbek() const { return licznikProbek_; } // samples since the last stored one
  bool IdentyfikacjaWprowadzona() const { return identyfikacjaWprowadzona_; }
  int ZapisaneProbki() const { return zapisaneProbki_; }    // samples stored in this opening
  int Przetworzone() const { return przetworzone_; }        // frames processed in this opening
  const QString &Podpowiedz() const { return podpowiedz_; } // the status prompt
  // What follows the caption: " - PODGLĄD OBRAZU", " - PRACA Z OBRAZEM".
  const QString &Podpis() const { return podpis_; }
  // Point row r's edge was not found in the last frame ("Błąd").
  bool Blad(int r) const { return r >= 1 && r < static_cast<int>(bledy_.size()) && bledy_[r]; }

  // The identification window (asked once per opening, before the first stored sample with
  // SPC analysis; a cancel stores nothing and it is asked again next time) and the clock.
  void UstawPytanieIdentyfikacji(std::function<std::optional<IDDanych>()> pytanie) {
    pytajIdentyfikacje_ = std::move(pytanie);
  }
  void UstawZegar(std::function<QDateTime()> zegar) { zegar_ = std::move(zegar); }

  // "Uruchom pomiar automatyczny" / "Zatrzymaj pomiar automatyczny" (and Enter): a stop during a
  // part lets that part finish.
  void StartStop();
  // "&Ręcznie": the part is processed as if the sensor had signalled.
  void Recznie();
  // One part without the sample flow: grab a frame, place and correct the taught points and
  // compute column NrPomiaru (the cycle and the gauge study both measure through it).
  WynikKlatki ZmierzKlatke();

signals:
  void zmiana();

private:
  void czekaj();
  void poSygnale();
  void przetworz();
  void umiesc();
  // Starts storing the completed sample when it is one to store; true when a save now runs
  // (the cycle goes on from poZapisie once it has ended).
  bool zapiszProbke();
  void poZapisie(const WynikZapisuProbki &w);
  void koniecProbki();
  void dalej();
  void koniecPracy(const QString &podpowiedz);

  app::StanProgramu &stan_;
  const sets::WybranyZestaw &zestaw_;
  platform::Dialogi &dialogi_;
  platform::Kamera *kamera_;
  platform::CzujnikStartu *czujnik_;
  SesjaPomiarowa sesja_;
  std::optional<platform::StraznikStartu> straznik_;
  bool czujnikOtwarty_ = false;
  StanAutomatu stanAutomatu_ = StanAutomatu::Bezczynny;
  IDDanych id_;
  bool automatDostepny_ = false;
  bool pracaAutomatyczna_ = false;
  int nrPomiaru_ = 1;
  int licznikProbek_ = 0;
  bool identyfikacjaWprowadzona_ = false;
  int zapisaneProbki_ = 0;
  int przetworzone_ = 0;
  QString podpowiedz_;
  QString podpis_;
  std::vector<bool> bledy_; // by point row; index 0 unused
  std::function<std::optional<IDDanych>()> pytajIdentyfikacje_;
  std::function<QDateTime()> zegar_ = [] { return QDateTime::currentDateTime(); };
  ZapisWTle zapis_; // its destructor waits for a running save
};

} // namespace imagomet::session
