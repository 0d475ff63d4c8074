#pragma once
// The devices a session window reaches. main makes each adapter once and lends it to every
// window; a null device is one the program has no adapter for, and its button stays disabled.

#include "platform/Kamera.h"
#include "platform/Skaner.h"
#include "platform/StolPomiarowy.h"

#include <QFile>
#include <QWidget>

namespace imagomet::ui {

struct UrzadzeniaSesji {
  platform::Kamera *kamera = nullptr;
  platform::Skaner *skaner = nullptr;
  platform::StolPomiarowy *stol = nullptr; // the rulers
};

// A page from the scanner into `plik` (the old file removed first); 0 when it came. Events run
// while the scanner works, so the window takes no clicks meanwhile.
inline int Skanuj(QWidget &okno, platform::Skaner &skaner, const QString &plik) {
  QFile::remove(plik);
  okno.setEnabled(false);
  const int wynik = skaner.TWAIN_AcquireToFilename(plik);
  okno.setEnabled(true);
  return wynik;
}

} // namespace imagomet::ui
