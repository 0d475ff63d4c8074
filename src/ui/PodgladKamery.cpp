/*
 * A widget that paints the camera's newest frame, copied in on each nowaKlatka signal. It draws
 * the frame either at its own size from the top-left, or scaled with its aspect ratio kept and
 * centred on black. Showing and hiding the widget switch the camera's preview on and off, and a
 * left click emits klikniety.
 */
#include "ui/PodgladKamery.h"

#include <QMouseEvent>
#include <QPainter>

namespace imagomet::ui {

PodgladKamery::PodgladKamery(platform::Kamera &kamera, QWidget *parent)
    : QWidget(parent), kamera_(kamera) {
  // The black fill in paintEvent covers every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&kamera_, &platform::Kamera::nowaKlatka, this, [this] {
    klatka_ = kamera_.ostatniaKlatka();
    update();
  });
}

void PodgladKamery::ustawSkalowanie(Skalowanie s) {
  skalowanie_ = s;
  update();
}

void PodgladKamery::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (klatka_.isNull())
    return;
  if (skalowanie_ == Skalowanie::Rzeczywiste) {
    p.drawImage(0, 0, klatka_);
    return;
  }
  const QSize rozmiar = klatka_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect cel(QPoint((width() - rozmiar.width()) / 2, (height() - rozmiar.height()) / 2),
                  rozmiar);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(cel, klatka_);
}

void PodgladKamery::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton)
    emit klikniety();
}

void PodgladKamery::showEvent(QShowEvent *) {
  kamera_.pokazPodglad(true);
}

void PodgladKamery::hideEvent(QHideEvent *) {
  kamera_.pokazPodglad(false);
}

} // namespace imagomet::ui
