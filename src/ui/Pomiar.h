#pragma once
// The measurement window "Sesja pomiarowa": paints the session's picture, tables and buttons and
// forwards the operator's clicks and keys to session::SesjaPomiarowa, which does the work.
//
// Image sources: the file source and the watched folder work here. The camera and the scanner
// buttons stay disabled until the device adapters exist; they are to write the working file
// SesjaPomiarowa::PlikRoboczy(obraz()) and call SesjaPomiarowa::PoPobraniu. The rulers plug
// into SesjaPomiarowa::CzytajLinialy the same way.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "session/SesjaPomiarowa.h"
#include "sets/Zestawy.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTableWidget;
class QTimer;
class QToolButton;

namespace imagomet::ui {

class ObrazPomiaru;

class Pomiar final : public QDialog {
  Q_OBJECT
public:
  // The state, the dialogs and the set outlive the window.
  Pomiar(app::StanProgramu &stan, platform::Dialogi &dialogi, const sets::WybranyZestaw &zestaw,
         QWidget *rodzic = nullptr);

  session::SesjaPomiarowa &sesja() { return sesja_; }

  // The open-file dialog and the identification window, replaceable so that tests can answer.
  std::function<QString()> wybierzPlik;
  std::function<std::optional<session::IDDanych>()> pytajIdentyfikacje;

  // The big buttons.
  void Plik();           // Command2 "&Plik"
  void ZapiszWszystko(); // SSCommand5 "Zapisz &wszystko" (and Command5 "Zapisz &zmierzone")

protected:
  void keyPressEvent(QKeyEvent *e) override;

private:
  void odswiez();
  void budujGrid1();
  void ponowZrodlo(session::ZrodloObrazu z);

  app::StanProgramu &s_;
  platform::Dialogi &d_;
  session::SesjaPomiarowa sesja_;
  ObrazPomiaru *obraz_;
  QScrollArea *panel3_;
  QTableWidget *grid1_, *grid2_;
  QListWidget *list1_;
  QLabel *panel8_[5];
  QLabel *panel9_;
  QPushButton *command1_, *command2_, *command3_, *command4_, *command5_, *sscommand5_,
      *sscommand6_;
  QToolButton *ribbon1_, *ribbon2_, *ribbon3_, *ribbon6_, *ribbon7_;
  QStatusBar *statusBar1_;
  QTimer *timer2_;
};

// Opens the window modally for the selected set; true when a sample was saved in it (the main
// window then enables "&Usuń pomiar").
bool OtworzPomiar(app::StanProgramu &stan, platform::Dialogi &dialogi,
                  const sets::WybranyZestaw &zestaw, QWidget *rodzic);

} // namespace imagomet::ui
