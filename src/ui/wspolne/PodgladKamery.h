#pragma once
// The live camera panel: shows the camera's newest frame while it is visible (the camera
// announces frames only then), fitted to the panel or at its own size ("Wyświetlanie").
// A click on it is the same as the "&Kamera" button.

#include "platform/Kamera.h"

#include <QImage>
#include <QWidget>

#include <functional>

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

// The live camera panel SSPanel6 of a session window: the picture (ezVidCap1, present only with a
// camera; a click runs `klik`) over the status line SSPanel7 fed by the camera's status and error
// events. It starts hidden.
QWidget *PanelKamery(QWidget *rodzic, platform::Kamera *kamera, std::function<void()> klik);

} // namespace imagomet::ui
