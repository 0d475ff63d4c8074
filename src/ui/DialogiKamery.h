#pragma once
// The camera's three dialogs of the settings window: "Format" (frame size and pixel format
// from what the source offers), "Wyświetlanie" (how the live panel scales the picture) and
// "Źródło" (the source's own settings, one control each, built from what it reports).
// Each acts through the camera interface only.

#include "platform/Kamera.h"
#include "ui/wspolne/PodgladKamery.h"

#include <QDialog>

class QComboBox;

namespace imagomet::ui {

class DialogFormatuKamery : public QDialog {
  Q_OBJECT
public:
  explicit DialogFormatuKamery(platform::Kamera &kamera, QWidget *parent = nullptr);
  // The choice on display; applied to the camera when the dialog is accepted.
  platform::FormatKamery wybrany() const;

  void accept() override;

private:
  void wypelnijPiksele();

  platform::Kamera &kamera_;
  std::vector<platform::FormatKamery> formaty_;
  QComboBox *rozmiary_;
  QComboBox *piksele_;
};

class DialogWyswietlania : public QDialog {
  Q_OBJECT
public:
  explicit DialogWyswietlania(PodgladKamery &podglad, QWidget *parent = nullptr);
};

class DialogZrodlaKamery : public QDialog {
  Q_OBJECT
public:
  explicit DialogZrodlaKamery(platform::Kamera &kamera, QWidget *parent = nullptr);

signals:
  void przywrocDomyslne();
};

} // namespace imagomet::ui
