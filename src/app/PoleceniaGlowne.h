#pragma once
// The main window's commands that reach the databases: what a chart frame shows, the stability
// evaluation ("Ocena"), deleting the last measurement and the preparation of a session. The
// window calls these and shows what they return.

#include "app/KalibracjaZestawu.h"
#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "platform/TekstStaly.h"
#include "spc/RysunekRamki.h"
#include "spc/Stabilnosc.h"

#include <functional>
#include <map>
#include <optional>

namespace imagomet::app {

// RysWyk's reading: the rows behind the frame of parameter `p` at 1-based position `pozycja`
// in its set. The Cp/Cpk panels start from the frame's previous panels (the Cpk panel and, with
// one tolerance, the Cp caption keep what they showed).
spc::ObrazRamki DaneRamki(const StanProgramu &s, const sets::WierszParametru &p, int pozycja,
                          const spc::PanelCp &poprzedniCp, const spc::PanelCp &poprzedniCpk);

extern const platform::TekstStaly BrakProgramuKontroli;      // "Brak programu kontroli"
extern const platform::TekstStaly BrakMiejscaDocelowego;     // "Brak miejsca docelowego danych"
extern const platform::TekstStaly BrakDanychDoPrzetwarzania; // "Brak danych do przetwarzania"
// What the operator reads when a read of the shared database failed: that it failed, and why.
QString BladBazySPC(const platform::Wynik &w);

// "Ocena": the two refusals (shown through `d`; nullopt), or the evaluation, whose
// most-findings key goes into the state.
std::optional<spc::WynikOceny> Ocena(StanProgramu &s, platform::Dialogi &d,
                                     const sets::WybranyZestaw &z);

// "&Usuń pomiar": the newest sample of every linked parameter (IDPP > 0) of the set, all in one
// transaction, then the deleted samples' picture rows in the own database. Nothing happens
// without a shared database.
platform::Wynik UsunOstatniPomiar(StanProgramu &s, const sets::WybranyZestaw &z,
                                  int *usuniete = nullptr);

// The newest sample (SPC_Baza ID) of every linked parameter of the set, by IDPP.
std::map<qint64, qint64> NajnowszeProbki(const StanProgramu &s, const sets::WybranyZestaw &z);

// "&Usuń pomiar" per set: a session that stored a sample leaves that set's newest samples
// deletable until they are deleted, whichever set is shown in between. A sample is deleted only
// while it is still the newest of its chart (another set may share the chart parameter).
class UsuwalnePomiary final {
public:
  // A session of set `idZestawu` stored a sample; `najnowsze` as NajnowszeProbki read it then.
  void Zapisano(int idZestawu, std::map<qint64, qint64> najnowsze);
  // The button's state when set `idZestawu` is shown.
  bool Mozna(int idZestawu) const;
  // Whether the deletion may go on, given the newest samples now.
  bool MoznaUsunac(int idZestawu, const std::map<qint64, qint64> &najnowszeTeraz) const;
  void Usunieto(int idZestawu) { zestawy_.erase(idZestawu); }

private:
  std::map<int, std::map<qint64, qint64>> zestawy_;
};

enum class RodzajSesji { Pomiar, Automat, Nauczanie, Kalibracja };

// The checks before "&Pomiar", "&Automat" and "&Nauczanie". True when the session window is to
// open (IDZestawu and LiczbaPowtorzen are then set). `kalibracja` runs the calibration command
// when the program is not calibrated; it may set the scale.
bool PrzygotujSesje(StanProgramu &s, platform::Dialogi &d, const sets::WybranyZestaw &z,
                    const std::function<void()> &kalibracja);

// Run rules: the ones the settings row has on.
spc::WyborRegul WybraneReguly(const sets::WierszUstawien &u);

} // namespace imagomet::app
