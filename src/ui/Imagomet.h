#pragma once
// The main window: set list, command column and (later) the chart frames. This is the shell:
// it applies the start-up enable rules, fills the set list and handles the keys it owns.

#include "app/ListaZestawow.h"
#include "app/StanProgramu.h"
#include "platform/Komunikat.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;

namespace imagomet::ui {

class Imagomet final : public QWidget {
  Q_OBJECT
public:
  // Both references must outlive the window.
  Imagomet(app::StanProgramu &stan, platform::Dialogi &dialogi, QWidget *rodzic = nullptr);

  // Start-up steps 13-15 on the window: initial enable state, set list, SPC-dependent commands.
  void PoStarcie();

  // Rebuilds the set list and selects the remembered entry (or the last one).
  void LadujZestawy();
  const sets::WybranyZestaw &zestaw() const { return lista_.zestaw(); }

  // Asks "Czy zakończyć program ?"; on Yes emits koniecProgramu (main ends the program).
  bool Koniec();

signals:
  void koniecProgramu();

protected:
  void keyPressEvent(QKeyEvent *e) override;
  bool eventFilter(QObject *obj, QEvent *e) override;

private:
  // Shows the set list's state: the entries, the selection and the set-dependent commands.
  void pokazZestaw();
  QPushButton *przycisk(const char *nazwa, const QString &tekst, QWidget *rodzic);

  app::StanProgramu &s_;
  platform::Dialogi &d_;
  app::ListaZestawow lista_;

  QFrame *panelZestawow_;  // SSPanel1(1)
  QFrame *kolumnaPolecen_; // SSPanel1(0)
  QComboBox *combo1_;
  QScrollBar *pion_;
  QLineEdit *text1_;
  QStatusBar *statusBar1_;
  QPushButton *command1_, *command2_, *command3_, *command4_, *command9_, *command10_,
      *command11_, *command12_, *command13_, *command14_, *command15_, *command16_;
};

} // namespace imagomet::ui
