#pragma once
// "Wskaż źródło obrazu" for the scanner: the devices found, the chosen one marked; the list
// follows the background search (and "Odśwież" starts a new one), so the dialog opens at once;
// while a search runs a moving bar says so and "Przerwij szukanie" stops waiting for it.

#include "platform/Skaner.h"

#include <QDialog>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace imagomet::ui {

class WyborSkanera : public QDialog {
  Q_OBJECT
public:
  explicit WyborSkanera(platform::Skaner &skaner, QWidget *parent = nullptr);
  QListWidget *lista() const { return lista_; }
  void accept() override;

private:
  void wypelnij();

  platform::Skaner &skaner_;
  QListWidget *lista_;
  QWidget *szukanie_; // the bar and its button, shown while the search runs
  QProgressBar *pasek_;
};

// Shows the dialog modally over `rodzic`; 1 when a device was chosen, 0 when cancelled.
int TWAIN_SelectImageSource(platform::Skaner &skaner, QWidget *rodzic);

} // namespace imagomet::ui
