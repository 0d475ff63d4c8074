#pragma once
// The picture tools of the session windows' right panel: the filter buttons SSCommand7 to
// SSCommand13, "Oryginalny obraz" (SSCommand9) and "Zapisz obraz" (SSCommand14). Each window
// says what a filter does and which picture is saved; the row of buttons is the same.

#include "platform/Komunikat.h"
#include "session/SesjaPomiarowa.h"

#include <QImage>
#include <QString>

#include <functional>

class QHBoxLayout;
class QWidget;

namespace imagomet::ui {

struct AkcjeObrazu {
  std::function<void(session::Filtr)> filtr;
  // The picture "Zapisz obraz" writes; a null one saves nothing.
  std::function<QImage()> doZapisu;
  std::function<QString()> katalog; // the save dialog's first folder
  bool wlaczone = true;             // the buttons take clicks
};

// The buttons, followed by a stretch; `rodzic` owns them and the save dialog.
QHBoxLayout *PrzyciskiObrazu(QWidget *rodzic, platform::Dialogi &dialogi, AkcjeObrazu akcje);

} // namespace imagomet::ui
