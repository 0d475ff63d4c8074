#pragma once
// The screens kept in docs/: each scene prepares a program folder and a window the way an
// operator would see it. The tool shows the window on the display it runs on (Xvfb in
// scripts/screens) and takes a real screenshot of that display. The dialogs of the set editors
// and of the login, settings and quality records are drawn by the windows themselves, a folder
// of pictures each.

#include "ui/DialogiOkienne.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace imagomet::ekrany {

// What a scene leaves behind while its screenshot is taken: the window (and anything it needs
// to stay alive, such as the program state) is owned here.
struct Scena {
  std::shared_ptr<void> wlasnosc; // the scene's state, kept until the shot is taken
  QWidget *okno = nullptr;        // shown, then grabbed
};

struct OpisSceny {
  QString plik; // file name in docs/, without ".png"
  QString opis;
  // Builds the scene inside `katalog` (a fresh temporary folder).
  std::function<Scena(const QString &katalog)> zbuduj;
};

const std::vector<OpisSceny> &Sceny();

// The PDF report of the demo set's first parameter over all its samples, written to `plik`
// from a program folder made in `katalog`.
bool RaportDemo(const QString &katalog, const QString &plik);

// The set editors' dialogs on a demo set, as <dialog>.png into `katalog` (docs/ekrany).
bool EkranyEdytorow(const QString &katalog);
// The login, settings (each tab) and quality-record windows on a demo KOVA database, into
// `katalog` (docs/screens).
bool EkranyZapisow(const QString &katalog);

} // namespace imagomet::ekrany
