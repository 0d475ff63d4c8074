#pragma once
// The measurement window's magnifier (Picture10) over the picture field.

#include "imaging/SzukanieKrawedzi.h"
#include "session/SesjaPomiarowa.h"
#include "session/WidokObrazu.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace imagomet::ui {

// Picture10: the magnifier, centred on the cursor, showing the edge-search window's region
// LupaZoom times larger. The first click freezes it, the second places the current point at
// sub-pixel resolution.
class Lupa final : public QWidget {
public:
  Lupa(session::SesjaPomiarowa &s, const imaging::UstawieniaKrawedzi &k, double zoom,
       const session::WidokObrazu &widok, QWidget *rodzic);
  bool zamrozona() const { return zamrozona_; }
  // `naPolu` is the cursor on the shown picture; the magnifier shows the picture's own pixels.
  void pokazNad(QPointF naPolu);

protected:
  void paintEvent(QPaintEvent *) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  // The region of the picture under the magnifier: the edge-search window around the cursor.
  QRectF zrodlo() const;

  session::SesjaPomiarowa &s_;
  const imaging::UstawieniaKrawedzi &k_;
  const session::WidokObrazu &widok_;
  double zoom_;
  QImage krawedzie_;
  bool zamrozona_ = false;
  QPointF kursor_; // in picture pixels
  QPoint poczatek_;
  std::optional<QPointF> wLupie_;
};

} // namespace imagomet::ui
