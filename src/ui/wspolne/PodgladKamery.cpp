/*
 * Shows the newest camera frame. Each nowaKlatka signal copies the frame and schedules a repaint.
 * Showing and hiding the widget switch the camera's preview on and off. PanelKamery stacks this
 * view over a status label fed by the camera's signals.
 */
#include "ui/wspolne/PodgladKamery.h"

#include <QLabel>
#include <QVBoxLayout>

#include <QMouseEvent>
#include <QPainter>

namespace imagomet::ui {

PodgladKamery::PodgladKamery(platform::Kamera &kamera, QWidget *parent)
    : QWidget(parent), kamera_(kamera) {
  // Opaque is correct because paintEvent fills the whole rectangle before drawing.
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
    // At its own size the frame sits at the top left, and whatever does not fit is cut off.
    p.drawImage(0, 0, klatka_);
    return;
  }
  // For example, a 640x480 frame in a 400x400 widget becomes 400x300, placed 50 pixels down.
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

QWidget *PanelKamery(QWidget *rodzic, platform::Kamera *kamera, std::function<void()> klik) {
  auto *panel6 = new QWidget(rodzic);
  panel6->setObjectName(QStringLiteral("SSPanel6"));
  auto *u6 = new QVBoxLayout(panel6);
  u6->setContentsMargins(0, 0, 0, 0);
  auto *panel7 = new QLabel(panel6);
  panel7->setObjectName(QStringLiteral("SSPanel7"));
  panel7->setFrameShape(QFrame::Panel);
  panel7->setFrameShadow(QFrame::Sunken);
  // Without a camera the panel holds only the status label.
  if (kamera) {
    auto *ezVidCap1 = new PodgladKamery(*kamera, panel6);
    ezVidCap1->setObjectName(QStringLiteral("ezVidCap1"));
    // With `rodzic` as the context, the connection ends when `rodzic` is destroyed.
    QObject::connect(ezVidCap1, &PodgladKamery::klikniety, rodzic, klik);
    u6->addWidget(ezVidCap1, 1);
    QObject::connect(kamera, &platform::Kamera::status, panel7,
                     [panel7](int kod, const QString &t) {
                       panel7->setText(platform::TekstStatusuKamery(kod, t));
                     });
    QObject::connect(kamera, &platform::Kamera::blad, panel7, [panel7](int kod, const QString &t) {
      // Error code 0 leaves the status text unchanged.
      if (kod != 0)
        panel7->setText(platform::TekstBleduKamery(kod, t));
    });
  }
  u6->addWidget(panel7);
  panel6->hide();
  return panel6;
}

} // namespace imagomet::ui
