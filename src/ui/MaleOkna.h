#pragma once
// The small modal dialogs of the set editors: OknoP (an image row of a set: name, main and
// auxiliary file) and OknoN (a click description); the number dialog Okno is ui/Okno.h. Each
// checks its field through the logic's check and closes only when it passes.

#include "platform/Komunikat.h"
#include "sets/EdycjaZestawu.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace imagomet::ui {

// OknoP: an image row. The file boxes are filled by the file-open dialog (a button or a double
// click); a file that does not exist leaves the box as it was.
class OknoP final : public QDialog {
  Q_OBJECT
public:
  // Asks for a file: (title, filter) -> chosen path or "" when cancelled. Tests replace it.
  using WyborPliku = std::function<QString(const QString &, const QString &)>;

  OknoP(platform::Dialogi &d, const sets::PolaObrazu &pola, QWidget *rodzic = nullptr);
  sets::PolaObrazu pola() const;
  void ustawWyborPliku(WyborPliku w) { wybor_ = std::move(w); }
  // Image1 (main) or Image2 (auxiliary).
  void WskazPlik(bool glowny);

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;

private:
  platform::Dialogi &d_;
  QLineEdit *text1_, *text2_, *text3_;
  WyborPliku wybor_;
};

// OknoN: a click description; "&Zapisz" requires a text.
class OknoN final : public QDialog {
  Q_OBJECT
public:
  OknoN(platform::Dialogi &d, const QString &opis, QWidget *rodzic = nullptr);
  QString opis() const;

private:
  platform::Dialogi &d_;
  QLineEdit *text1_;
};

// How a window shows the dialogs it opens: modally by default; a test puts in a function that
// drives the real dialog and closes it.
using Pokazywanie = std::function<int(QDialog &)>;
inline int PokazModalnie(QDialog &d) {
  return d.exec();
}

} // namespace imagomet::ui
