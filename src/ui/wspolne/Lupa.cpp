/*
 * Shows the session's work image magnified: the edge-search window around the cursor is stretched
 * over a widget zoom times its size. While unfrozen it follows the cursor through pokazNad. The
 * first left release freezes it, remembers the picture pixel under it and, with edge search on,
 * computes an edge image of what it shows. The second release turns the crosshair position inside
 * it into a point via PunktZLupy, hands it to the session, then unfreezes and re-centres.
 */
#include "ui/wspolne/Lupa.h"

#include <QMouseEvent>
#include <QPainter>

namespace imagomet::ui {

using session::SesjaPomiarowa;

Lupa::Lupa(SesjaPomiarowa &s, const imaging::UstawieniaKrawedzi &k, double zoom,
           const session::WidokObrazu &widok, QWidget *rodzic)
    : QWidget(rodzic), s_(s), k_(k), widok_(widok), zoom_(zoom) {
  setObjectName(QStringLiteral("Picture10"));
  setMouseTracking(true);
  hide();
}

void Lupa::pokazNad(QPointF naPolu) {
  if (zamrozona_)
    return;
  kursor_ = widok_.NaObraz(naPolu);
  const QSize okno = s_.OknoSzukania();
  // For example, a 40x30 search window at zoom 4 gives a 160x120 magnifier, moved so its centre
  // lies on the cursor.
  resize(okno * zoom_);
  move(static_cast<int>(naPolu.x() - width() / 2.0), static_cast<int>(naPolu.y() - height() / 2.0));
  update();
}

void Lupa::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // Stretching the source rectangle over the whole widget is what produces the magnification.
  p.drawImage(rect(), s_.obrazRoboczy(), zrodlo());
  if (zamrozona_ && !krawedzie_.isNull())
    p.drawImage(2, 2, krawedzie_); // the edge view over the work window inside the frame
  p.setPen(QPen(zamrozona_ ? Qt::red : Qt::darkGray, 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (zamrozona_ && wLupie_) {
    p.drawLine(QPointF(wLupie_->x(), 0), QPointF(wLupie_->x(), height()));
    p.drawLine(QPointF(0, wLupie_->y()), QPointF(width(), wLupie_->y()));
  }
}

void Lupa::mouseMoveEvent(QMouseEvent *e) {
  // Frozen, the mouse only moves the crosshair; mapToParent gives pokazNad coordinates in the
  // picture field.
  if (zamrozona_) {
    wLupie_ = e->position();
    update();
  } else {
    // The magnifier travels with the cursor over the picture beneath it.
    pokazNad(mapToParent(e->position()));
  }
}

void Lupa::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() != Qt::LeftButton)
    return;
  if (!zamrozona_) {
    zamrozona_ = true;
    poczatek_ = QPoint(static_cast<int>(kursor_.x()), static_cast<int>(kursor_.y()));
    wLupie_ = e->position();
    // With edge search on, the frozen magnifier shows the edges its picture holds.
    krawedzie_ = QImage();
    if (k_.SzukanieKrawedzi) {
      // The edge image is computed from exactly the magnified pixels on screen.
      QImage powiekszony(size(), QImage::Format_RGB32);
      QPainter p(&powiekszony);
      p.drawImage(powiekszony.rect(), s_.obrazRoboczy(), zrodlo());
      p.end();
      krawedzie_ = s_.KrawedzieLupy(std::move(powiekszony));
    }
  } else {
    zamrozona_ = false;
    krawedzie_ = QImage();
    s_.UstawZLupy(session::PunktZLupy(poczatek_, e->position(), size(), zoom_));
    // Re-centres on the same picture point after unfreezing.
    pokazNad(widok_.NaPole(kursor_));
  }
  update();
}

QRectF Lupa::zrodlo() const {
  const QSize okno = s_.OknoSzukania();
  // The corner is cut to whole pixels. For example, a cursor x of 100.7 with a width of 40 gives
  // 80.7, which becomes 80.
  return {static_cast<double>(static_cast<int>(kursor_.x() - okno.width() / 2.0)),
          static_cast<double>(static_cast<int>(kursor_.y() - okno.height() / 2.0)),
          static_cast<double>(okno.width()), static_cast<double>(okno.height())};
}

} // namespace imagomet::ui
