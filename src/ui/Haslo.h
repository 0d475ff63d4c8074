#pragma once
// The login window: the password box, "&Rozpocznij" and the contact link. The login itself is
// app::Logowanie; the window only forwards to it. Escape, closing the window or the third wrong
// password emit koniecProgramu: the caller ends the program.

#include "app/Logowanie.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace imagomet::ui {

class Haslo final : public QDialog {
  Q_OBJECT
public:
  Haslo(app::StanProgramu &s, platform::Dialogi &dialogi, QWidget *rodzic = nullptr);

  QLineEdit *text1() const { return text1_; }

signals:
  // The hint for panel 4 of the main window's status bar ("" clears it).
  void podpowiedz(const QString &tekst);
  void koniecProgramu();

public slots:
  void reject() override; // Escape and the close box

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;
  void hideEvent(QHideEvent *e) override;

private:
  void rozpocznij();

  app::Logowanie logika_;
  QLineEdit *text1_;
  QPushButton *command1_;
  QLabel *kontakt_;
  QWidget *panelDolny_;
};

// Shows the login modally over `rodzic`. True when someone logged in (the program goes on);
// false when the window was left or the third password was wrong: the program must end.
// `podpowiedz` receives the status-bar hints.
bool OtworzHaslo(app::StanProgramu &s, platform::Dialogi &dialogi, QWidget *rodzic,
                 std::function<void(const QString &)> podpowiedz = {});

} // namespace imagomet::ui
