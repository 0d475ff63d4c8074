#pragma once
// The live camera panel: shows the camera's newest frame while it is visible (the camera
// announces frames only then), fitted to the panel or at its own size ("Wyświetlanie").
// A click on it is the same as the "&Kamera" button.

#include "platform/Kamera.h"

#include <QImage>
#include <QWidget>

namespace imagomet::ui {

class PodgladKamery : public QWidget {
  Q_OBJECT
public:
  enum class Skalowanie { Dopasuj, Rzeczywiste };

  explicit PodgladKamery(platform::Kamera &kamera, QWidget *parent = nullptr);

  void ustawSkalowanie(Skalowanie s);
  Skalowanie skalowanie() const { return skalowanie_; }
  const QImage &klatka() const { return klatka_; }

signals:
  void klikniety();

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *) override;
  void showEvent(QShowEvent *) override;
  void hideEvent(QHideEvent *) override;

private:
  platform::Kamera &kamera_;
  QImage klatka_;
  Skalowanie skalowanie_ = Skalowanie::Dopasuj;
};

} // namespace imagomet::ui
