#pragma once
// A window's commands: its named buttons, its window-wide keys and the question before a
// session window closes. Every window makes its buttons here, with one argument order.

#include "platform/Komunikat.h"

#include <QFlags>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QPushButton;
class QWidget;

namespace imagomet::ui {

enum class CechaPrzycisku {
  BezDomyslnego = 0x1, // Enter in the window never presses it
  BezFokusu = 0x2,     // a click leaves the focus where it was (the picture, a table)
  Pogrubiony = 0x4,    // the big bold command of a session window
};
Q_DECLARE_FLAGS(CechyPrzycisku, CechaPrzycisku)
Q_DECLARE_OPERATORS_FOR_FLAGS(CechyPrzycisku)

// A named button owned by `rodzic`, running `akcja` (if any) when clicked.
QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst,
                      std::function<void()> akcja = {}, CechyPrzycisku cechy = {});

// A key of the whole window: it works whatever inside the window has the focus.
QAction *SkrotOkna(QWidget *okno, const char *nazwa, const QKeySequence &klawisz,
                   std::function<void()> akcja);
// A key that reached the window's keyPressEvent (its shortcut did not fire, e.g. the window is
// not the active one) runs the window's action with that key; false when there is none.
bool WyzwolSkrot(QWidget *okno, const QKeyEvent *e);

// The question before a session window closes (Esc, the close box, its own close command);
// true when the operator lets it close.
bool ZapytajZamkniecie(platform::Dialogi &dialogi, bool utrataWynikow);

} // namespace imagomet::ui
