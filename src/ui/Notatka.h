#pragma once
// The note window: a text of at most 255 characters, "&Zapisz" and "&Anuluj", and the red key
// hints. The note is written by app::LogikaNotatki.

#include "app/ZapisyJakosci.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace imagomet::ui {

class Notatka final : public QDialog {
  Q_OBJECT
public:
  Notatka(app::LogikaNotatki &logika, QWidget *rodzic = nullptr);

  QPlainTextEdit *tekst() const { return text1_; }

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;

private:
  void zapisz();
  // Save button and first hint follow the focus: in the text, Tab moves on; on the button,
  // Enter saves.
  void pokazFokus(bool naPrzycisku);

  app::LogikaNotatki &logika_;
  QPlainTextEdit *text1_;
  QPushButton *zapisz_;
  QPushButton *anuluj_;
  QLabel *podpowiedz1_;
};

// The command "Notatka" (F4): the checks, then the window for the newest sample. The main
// window gets the focus back afterwards.
void OtworzNotatke(app::StanProgramu &s, const sets::WybranyZestaw &zestaw,
                   platform::Dialogi &dialogi, QWidget *rodzic);
// The window for a sample the main window chose.
void OtworzNotatke(app::StanProgramu &s, app::CelZapisu cel, platform::Dialogi &dialogi,
                   QWidget *rodzic);

} // namespace imagomet::ui
