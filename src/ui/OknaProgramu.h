#pragma once
// Which window each command of the main window opens: the one place that ties the main window
// to the other windows (main.cpp installs it; tests may install their own hooks instead).

#include "platform/CzujnikStartu.h"
#include "platform/Kamera.h"
#include "platform/Skaner.h"
#include "platform/StolPomiarowy.h"
#include "ui/Imagomet.h"

#include <functional>

namespace imagomet::ui {

struct UrzadzeniaOkien {
  platform::Kamera *kamera = nullptr; // null: no camera adapter (the windows say so)
  platform::Skaner *skaner = nullptr;
  // Called when a changed setting needs the program started again; main decides how.
  std::function<void()> restart;
  platform::StolPomiarowy *stol = nullptr;    // the rulers; null: none
  platform::CzujnikStartu *czujnik = nullptr; // the automatic cycle's start sensor
  // The report's and export's file choice; empty: the system's save dialog.
  std::function<QString(const QString &, const QString &, const QString &)> plikDoZapisu;
};

OknaPodrzedne OknaProgramu(Imagomet &okno, app::StanProgramu &s, platform::Dialogi &d,
                           UrzadzeniaOkien urzadzenia = {});

} // namespace imagomet::ui
