#pragma once
// A demo measurement set for a program folder, so that a newcomer sees the main window at work:
// the set "Wałek stopniowany" with five parameters, four of them linked to chart parameters of
// the demo control program (the two the database tool makes and two added here, with samples),
// and a results file per parameter for table mode.

#include "app/StanProgramu.h"

namespace imagomet::demo {

// Adds the set to a started program when it has no set yet (otherwise nothing). With SPC
// analysis on, also adds the two extra chart parameters to the shared database when missing.
// False with the reason on error.
bool DodajZestawDemo(app::StanProgramu &s, QString *blad = nullptr);

} // namespace imagomet::demo
