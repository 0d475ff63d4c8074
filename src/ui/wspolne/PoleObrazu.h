#pragma once
// Picture1 of the reduced session windows (calibration, teaching, automatic cycle) and the
// drawing helpers every session window's picture uses: the auxiliary lines, the placeholder
// before a picture and the point markers.

#include "session/SesjaPomiarowa.h"
#include "ui/wspolne/PowierzchniaObrazu.h"

#include <functional>
#include <optional>

class QBoxLayout;

namespace imagomet::ui {

// The session's picture, the crosshair and search window under the cursor, and whatever the
// window draws over it (markers, labels) through its hooks.
class PoleObrazu final : public PowierzchniaObrazu {
public:
  PoleObrazu(const session::SesjaPomiarowa &s, QWidget *rodzic);
  std::function<QSize()> okno;             // the search window's size
  std::function<void(QPainter &)> rysuj;   // markers over the picture, in picture pixels
  std::function<void(QPointF)> klik, ruch; // in picture pixels
  bool celownik = true;
  // The image panel SSPanel3 of a window, holding the surface, added to `uklad`.
  static PoleObrazu *wPanelu(const session::SesjaPomiarowa &s, QWidget *okno, QBoxLayout *uklad);

protected:
  void paintEvent(QPaintEvent *) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  const session::SesjaPomiarowa &s_;
  std::optional<QPointF> kursor_; // in picture pixels
};

// The auxiliary lines Line3/Line4 under the cursor: from the last point to the cursor and the
// perpendicular through the cursor, while they are switched on and a second point is awaited.
void RysujLiniePomocnicze(QPainter &p, const session::SesjaPomiarowa &s, QPointF kursor);
// The placeholder of a session window's picture before any image is loaded.
void RysujZaslepke(QPainter &p, const QWidget &pole);

// The red point markers and row labels of a points table.
void RysujZnacznik(QPainter &p, QPointF punkt, const QString &etykieta, bool zEtykieta);

} // namespace imagomet::ui
