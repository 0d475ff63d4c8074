/*
 * Picture1 paints a placeholder until the session has a picture. After that it paints the picture
 * through the base class, which leaves the painter scaled to picture pixels. Then it runs the
 * window's rysuj hook, the auxiliary lines, and the crosshair with the search window. Mouse moves
 * store the cursor in picture pixels and call ruch. A left release calls klik, but only when there
 * is a picture.
 */
#include "ui/wspolne/PoleObrazu.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace imagomet::ui {

PoleObrazu::PoleObrazu(const session::SesjaPomiarowa &s, QWidget *rodzic)
    : PowierzchniaObrazu(s, rodzic), s_(s) {
  setObjectName(QStringLiteral("Picture1"));
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  // Before any picture this sets the 640x480 placeholder size.
  dopasuj();
}

PoleObrazu *PoleObrazu::wPanelu(const session::SesjaPomiarowa &s, QWidget *okno,
                                QBoxLayout *uklad) {
  auto *panel3 = new QScrollArea(okno);
  panel3->setObjectName(QStringLiteral("SSPanel3"));
  auto *obraz = new PoleObrazu(s, panel3);
  // The qualified call is needed because the static wPanelu above hides the base member of the
  // same name.
  obraz->PowierzchniaObrazu::wPanelu(panel3);
  uklad->addWidget(panel3, 1);
  return obraz;
}

void RysujZnacznik(QPainter &p, QPointF punkt, const QString &etykieta, bool zEtykieta) {
  // The same size on the screen whatever the view's zoom, so a fitted big picture keeps them.
  p.save();
  // The point is mapped through the current zoom and the transform is then reset, so the 8x8
  // square is not scaled.
  punkt = p.transform().map(punkt);
  p.resetTransform();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::red);
  p.drawRect(QRectF(punkt.x() - 4, punkt.y() - 4, 8, 8));
  if (zEtykieta) {
    p.setPen(Qt::red);
    p.drawText(QPointF(punkt.x() + 4, punkt.y() - 4), etykieta);
  }
  p.restore();
}

void RysujLiniePomocnicze(QPainter &p, const session::SesjaPomiarowa &s, QPointF k) {
  if (!s.LiniePomocnicze() || s.wiersz() < 2)
    return;
  // The second line runs through the cursor perpendicular to the first, with the same length on
  // each side. For example, a last point at (10,0) and the cursor at (0,0) draw a line from
  // (0,-10) to (0,10).
  const QPointF d = s.OstatniPunkt() - k;
  p.setPen(QPen(Qt::darkCyan, 1));
  p.drawLine(s.OstatniPunkt(), k);
  p.drawLine(QPointF(k.x() + d.y(), k.y() - d.x()), QPointF(k.x() - d.y(), k.y() + d.x()));
}

void RysujZaslepke(QPainter &p, const QWidget &pole) {
  // Centred on the part a scroll area shows, not on the whole (possibly wider) field.
  QRect r = pole.visibleRegion().boundingRect();
  if (r.isEmpty())
    r = pole.rect();
  p.fillRect(pole.rect(), Qt::white);
  const QString linia1 = QCoreApplication::translate("PoleObrazu", "Wykonaj zdjęcie");
  const QString linia2 = QCoreApplication::translate("PoleObrazu", "lub wczytaj plik graficzny");
  QFont f = p.font();
  f.setBold(true);
  // 24 points, smaller when the field is too narrow for the longer line.
  for (int pt = 24; pt >= 8; pt -= 2) {
    f.setPointSize(pt);
    if (QFontMetrics(f).horizontalAdvance(linia2) <= r.width() - 16)
      break;
  }
  p.setFont(f);
  const int srodek = r.top() + r.height() / 2;
  const int h = p.fontMetrics().height();
  // The two lines sit 33 pixels above and below the centre of the visible part.
  p.drawText(QRect(r.left(), srodek - 33 - h, r.width(), h), Qt::AlignHCenter, linia1);
  p.drawText(QRect(r.left(), srodek + 33, r.width(), h), Qt::AlignHCenter, linia2);
}

void PoleObrazu::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!s_.jestObraz()) {
    p.setFont(font());
    RysujZaslepke(p, *this);
    return;
  }
  rysujObraz(p);
  if (rysuj)
    rysuj(p);
  // A disabled field draws no lines or crosshair.
  if (kursor_ && isEnabled())
    RysujLiniePomocnicze(p, s_, *kursor_);
  if (celownik && kursor_ && isEnabled()) {
    rysujKrzyz(p, *kursor_, QPen(Qt::blue, 1, Qt::DotLine));
    if (okno) {
      const QSize o = okno();
      p.setPen(QPen(Qt::green, 1));
      p.setBrush(Qt::NoBrush);
      // Drawn while the painter is still scaled, so the search window grows and shrinks with the
      // zoom.
      p.drawRect(QRectF(kursor_->x() - o.width() / 2.0, kursor_->y() - o.height() / 2.0, o.width(),
                        o.height()));
    }
  }
}

void PoleObrazu::mouseMoveEvent(QMouseEvent *e) {
  kursor_ = naObraz(e->position());
  if (ruch)
    ruch(*kursor_);
  update();
}

void PoleObrazu::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton && klik && s_.jestObraz())
    klik(naObraz(e->position()));
}

} // namespace imagomet::ui
