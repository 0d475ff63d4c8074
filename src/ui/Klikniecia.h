#pragma once
// The click-description window Klikniecia ("Opis kliknięć"): the set's click rows with the
// picture of each row's image; writing a description opens OknoN. sets::EdycjaKlikniec holds
// the rows and the window's transaction.

#include "sets/EdycjaKlikniec.h"
#include "ui/MaleOkna.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace imagomet::ui {

class Klikniecia final : public QDialog {
  Q_OBJECT
public:
  // The logic must outlive the window; the window ends its transaction when it closes.
  Klikniecia(sets::EdycjaKlikniec &edycja, platform::Dialogi &d, QWidget *rodzic = nullptr);

  Pokazywanie pokazywanie = PokazModalnie; // how OknoN is shown

  void Opisz(int wiersz); // double click on a row
  void done(int r) override;

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  void wypelnij();
  void pokazObraz();

  sets::EdycjaKlikniec &e_;
  platform::Dialogi &d_;
  QTableWidget *grid1_;
  QLabel *image1_;
  QRadioButton *ssOption1_;
  QComboBox *rodzaj_; // the selected row's kind of click
  QString plik_;
};

} // namespace imagomet::ui
