#pragma once
// The real message boxes: QApplication::beep and a modal QMessageBox over the given window.

#include "platform/Komunikat.h"

class QWidget;

namespace imagomet::ui {

class DialogiOkienne final : public platform::Dialogi {
public:
  explicit DialogiOkienne(QWidget *rodzic = nullptr) : rodzic_(rodzic) {}
  void ustawRodzica(QWidget *rodzic) { rodzic_ = rodzic; }
  platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &tytul,
                            bool dzwiek) override;

private:
  QWidget *rodzic_;
};

} // namespace imagomet::ui
