#pragma once
// The identification window "Identyfikacja danych pomiarowych": one field per identification
// field of the SPC database, a list or free text with the values used before. Confirming with
// an empty field names it and keeps the window open.

#include "platform/Komunikat.h"
#include "session/SesjaPomiarowa.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;

namespace imagomet::ui {

class IDDanychOkno final : public QDialog {
  Q_OBJECT
public:
  IDDanychOkno(std::vector<session::PoleIdentyfikacji> pola, platform::Dialogi &dialogi,
               QWidget *rodzic = nullptr);
  session::IDDanych wartosci() const;
  void Zatwierdz();

private:
  std::vector<session::PoleIdentyfikacji> pola_;
  platform::Dialogi &d_;
  std::vector<QComboBox *> pola_w_;
};

// Shows the window; the values when confirmed, nothing when cancelled.
std::optional<session::IDDanych> IDDanych(const std::vector<session::PoleIdentyfikacji> &pola,
                                          platform::Dialogi &dialogi, QWidget *rodzic);

} // namespace imagomet::ui
