#pragma once
// A window that opens where the operator left it: the stored place (app/PolozenieOkna.h) is put
// back when the window is first shown, fitted to the available area of its screen, and the place
// is stored again when it hides. A window never stored keeps the place and state it was given.

class QString;
class QWidget;

namespace imagomet::ui {

// The helper is a child of `okno` and lives as long as it does.
void PamietajPolozenie(QWidget *okno, const QString &nazwa);

// A window moved into the available area of the screen it is on (or the primary one).
void DopasujDoEkranu(QWidget *okno);

} // namespace imagomet::ui
