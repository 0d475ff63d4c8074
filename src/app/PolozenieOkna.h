#pragma once
// Where a window was left: its place, size and whether it was maximised, kept per window name in
// the user's own settings of this program ($XDG_CONFIG_HOME/Imagomet/Okna.conf; the KOVA_SPC
// store is only read). A stored place is fitted to the screen the window opens on, since the
// screen may be smaller than the one it was left on.

#include <QRect>
#include <QString>

#include <optional>

namespace imagomet::app {

struct PolozenieOkna {
  QRect ramka; // the window's own area (without the window manager's frame)
  bool zmaksymalizowane = false;
};

std::optional<PolozenieOkna> CzytajPolozenie(const QString &nazwa);
void ZapiszPolozenie(const QString &nazwa, const PolozenieOkna &p);

// `ramka` moved and, where it must, shrunk so that it lies inside `dostepny`; never smaller
// than `minimum` unless the screen itself is smaller.
QRect DopasujDoEkranu(const QRect &ramka, const QRect &dostepny, const QSize &minimum = {});

} // namespace imagomet::app
