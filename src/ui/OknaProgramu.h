#pragma once
// Which window each command of the main window opens: the one place that ties the main window
// to the other windows (main.cpp installs it; tests may install their own hooks instead).

#include "ui/Imagomet.h"

namespace imagomet::ui {

OknaPodrzedne OknaProgramu(Imagomet &okno, app::StanProgramu &s, platform::Dialogi &d);

} // namespace imagomet::ui
