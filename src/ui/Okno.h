#pragma once
// The small entry dialog: one text box after a label, "&Zapisz" and "&Anuluj". The label's
// width sets the layout: the box starts 60 twips after it, the window ends 120 twips after the
// box and the buttons sit 200 twips left and right of the middle. Most callers take a number
// ("&Zapisz" then requires one); a caller asking for a name turns that check off.

#include "platform/Komunikat.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace imagomet::ui {

class Okno final : public QDialog {
  Q_OBJECT
public:
  Okno(platform::Dialogi &dialogi, const QString &tytul, const QString &etykieta,
       int szerokoscTwipy, bool liczba, QWidget *rodzic = nullptr);

  QLineEdit *text1() const { return text1_; }
  QString tekst() const;

private:
  void zapisz();

  platform::Dialogi &d_;
  bool liczba_;
  QLabel *label1_;
  QLineEdit *text1_;
  QPushButton *zapisz_;
  QPushButton *anuluj_;
};

} // namespace imagomet::ui
