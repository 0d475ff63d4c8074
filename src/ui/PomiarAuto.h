#pragma once
// The automatic measurement window "Sesja pomiarowa": the live view or the processed frame, the
// points and results tables, the start/stop button and "&Ręcznie"; session::PomiarAuto runs the
// cycle on the event loop and the window repaints on its `zmiana`.

#include "app/StanProgramu.h"
#include "platform/CzujnikStartu.h"
#include "platform/Kamera.h"
#include "platform/Komunikat.h"
#include "session/PomiarAuto.h"
#include "sets/Zestawy.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

namespace imagomet::session {
class ModelPunktow;
class ModelWynikow;
} // namespace imagomet::session

namespace imagomet::ui {

class PoleObrazu;

class PomiarAuto final : public QDialog {
  Q_OBJECT
public:
  PomiarAuto(app::StanProgramu &stan, platform::Dialogi &dialogi, const sets::WybranyZestaw &zestaw,
             platform::Kamera *kamera, platform::CzujnikStartu *czujnik, QWidget *rodzic = nullptr);

  session::PomiarAuto &automat() { return a_; }
  void StartStop(); // Command3
  void Recznie();   // SSCommand20 "&Ręcznie"

protected:
  void keyPressEvent(QKeyEvent *e) override;

public:
  void reject() override; // asks first; a running cycle stops when it closes

private:
  void odswiez();

  platform::Dialogi &d_;
  platform::Kamera *kamera_;
  session::PomiarAuto a_;
  PoleObrazu *obraz_;
  QLabel *podglad_;
  QTableView *grid1_, *grid2_;
  session::ModelPunktow *punkty_;
  session::ModelWynikow *wyniki_;
  QPushButton *command3_, *recznie_;
  QStatusBar *statusBar1_;
};

// Opens the window modally; true when a sample was stored in it.
bool OtworzAutomat(app::StanProgramu &stan, platform::Dialogi &dialogi,
                   const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                   platform::CzujnikStartu *czujnik, QWidget *rodzic);

} // namespace imagomet::ui
