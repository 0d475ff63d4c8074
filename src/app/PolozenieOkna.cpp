/*
 * Keeps each window's frame rectangle and maximised flag in a per-user INI store, under a group
 * named after the window, and fits a stored frame onto a screen's available area. A read returns
 * nothing when the stored frame is invalid or under 50 pixels in either direction, so the caller
 * keeps its default placement.
 */
#include "app/PolozenieOkna.h"

#include <QSettings>

#include <algorithm>

namespace imagomet::app {

namespace {

QSettings magazyn() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Imagomet"),
                   QStringLiteral("Okna"));
}

} // namespace

std::optional<PolozenieOkna> CzytajPolozenie(const QString &nazwa) {
  QSettings s = magazyn();
  s.beginGroup(nazwa);
  const QRect r = s.value(QStringLiteral("ramka")).toRect();
  if (!r.isValid() || r.width() < 50 || r.height() < 50)
    return std::nullopt;
  return PolozenieOkna{r, s.value(QStringLiteral("zmaksymalizowane")).toBool()};
}

void ZapiszPolozenie(const QString &nazwa, const PolozenieOkna &p) {
  QSettings s = magazyn();
  s.beginGroup(nazwa);
  s.setValue(QStringLiteral("ramka"), p.ramka);
  s.setValue(QStringLiteral("zmaksymalizowane"), p.zmaksymalizowane);
}

QRect DopasujDoEkranu(const QRect &ramka, const QRect &dostepny, const QSize &minimum) {
  if (!dostepny.isValid())
    return ramka;
  const int w = std::min(std::max(ramka.width(), minimum.width()), dostepny.width());
  const int h = std::min(std::max(ramka.height(), minimum.height()), dostepny.height());
  // Because w never exceeds the available width, the clamp's upper bound stays at or above its
  // lower one. For example, with an available width of 1920 from 0 and w = 400, an x of 1800
  // becomes 1520.
  const int x = std::clamp(ramka.x(), dostepny.left(), dostepny.right() + 1 - w);
  const int y = std::clamp(ramka.y(), dostepny.top(), dostepny.bottom() + 1 - h);
  return QRect(x, y, w, h);
}

} // namespace imagomet::app
