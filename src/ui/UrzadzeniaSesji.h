#pragma once
// The devices a session window reaches. main makes each adapter once and lends it to every
// window; a null device is one the program has no adapter for, and its button stays disabled.

#include "platform/Kamera.h"
#include "platform/Skaner.h"
#include "platform/StolPomiarowy.h"
#include "ui/wspolne/PracaZPostepem.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

namespace imagomet::ui {

struct UrzadzeniaSesji {
  platform::Kamera *kamera = nullptr;
  platform::Skaner *skaner = nullptr;
  platform::StolPomiarowy *stol = nullptr; // the rulers
};

// A page from the scanner into `plik` (the old file removed first); 0 when it came. Events run
// while the scanner works, with its progress and "Anuluj" over the window, which takes no clicks
// meanwhile; a cancelled scan leaves no file.
inline int Skanuj(QWidget &okno, platform::Skaner &skaner, const QString &plik) {
  QFile::remove(plik);
  platform::Postep postep;
  OknoPostepu widok(&okno, QCoreApplication::translate("UrzadzeniaSesji", "Skanowanie"), postep,
                    true);
  return skaner.TWAIN_AcquireToFilename(plik, &postep);
}

} // namespace imagomet::ui
