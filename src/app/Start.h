#pragma once
// Start-up: folders, the own database, the link with the KOVA SPC program, the settings row
// and the SPC description tables, all into StanProgramu before the main window is shown.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"

namespace imagomet::app {

enum class WynikStartu { Dalej, Koniec };

// Runs the whole start-up for the program folder `katalogProgramu`. Every message goes through
// `dialogi`; Koniec means the program must stop (the reason has been shown).
WynikStartu UruchomStart(StanProgramu &s, platform::Dialogi &dialogi,
                         const QString &katalogProgramu);

// The settings-and-tables loader, run twice by the start-up. False when the program must stop
// (a table could not be read or written; the reason has been shown).
bool SprawdzStartMoje(StanProgramu &s, platform::Dialogi &dialogi);

// Enable state of the main window's commands after start-up (before and after the set list is
// filled, which sets the set-dependent ones in between).
struct StanPolecen {
  bool PanelZestawow = false; // SSPanel1(1), set management
  bool Logowanie = false;     // Command9
  bool Ocena = false;         // Command14
  bool KopiujWidoczny = false; // Command13
  bool Notatka = false, Dzialania = false, Niezgodnosc = false; // Command1..3
  bool Kalibracja = false;    // Command12
  bool Nauczanie = false;     // Command16
};
StanPolecen PolecenieStartowe(const StanProgramu &s);

} // namespace imagomet::app
