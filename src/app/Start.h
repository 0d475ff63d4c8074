#pragma once
// Start-up: folders, the own database, the link with the KOVA SPC program, the settings row
// and the SPC description tables, all into StanProgramu before the main window is shown.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "platform/Postep.h"

#include <QLockFile>

#include <memory>

namespace imagomet::app {

enum class WynikStartu { Dalej, Koniec };

// The lock file of a program folder, "Imagomet.lock".
QString PlikBlokadyStacji(const QString &katalogProgramu);

// Takes the program folder's lock for as long as the returned object lives. When another running
// program holds it, the operator is warned that both share the folder's databases and that the
// other's samples appear here only after a refresh, and the start goes on without the lock (null).
// A lock left behind by a killed program is taken over without a word; a folder that cannot hold
// the lock file gives null too (the start-up then reports the folder itself).
std::unique_ptr<QLockFile> ZablokujStacje(const QString &katalogProgramu,
                                          platform::Dialogi &dialogi);

// Runs the whole start-up for the program folder `katalogProgramu`. Every message goes through
// `dialogi`; Koniec means the program must stop (the reason has been shown). `postepBazy` hears
// how far the own database's creation or upgrade is (it cannot be stopped: db/SchematMoj.h).
WynikStartu UruchomStart(StanProgramu &s, platform::Dialogi &dialogi,
                         const QString &katalogProgramu, platform::Postep *postepBazy = nullptr);

// The settings-and-tables loader, run twice by the start-up. False when the program must stop
// (a table could not be read or written; the reason has been shown).
bool SprawdzStartMoje(StanProgramu &s, platform::Dialogi &dialogi);

// Enable state of the main window's commands after start-up (before and after the set list is
// filled, which sets the set-dependent ones in between).
struct StanPolecen {
  bool PanelZestawow = false;                                   // SSPanel1(1), set management
  bool Logowanie = false;                                       // Command9
  bool Ocena = false;                                           // Command14
  bool KopiujWidoczny = false;                                  // Command13
  bool Notatka = false, Dzialania = false, Niezgodnosc = false; // Command1..3
  bool Kalibracja = false;                                      // Command12
  bool Nauczanie = false;                                       // Command16
};
StanPolecen PolecenieStartowe(const StanProgramu &s);

} // namespace imagomet::app
