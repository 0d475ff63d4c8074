#pragma once
// The stability report window: the report in a read-only box; any key closes it.

#include <QDialog>

class QPlainTextEdit;

namespace imagomet::ui {

class OcenaPom final : public QDialog {
  Q_OBJECT
public:
  explicit OcenaPom(const QString &raport, QWidget *rodzic = nullptr);
  QString raport() const;

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;
  void keyPressEvent(QKeyEvent *) override { accept(); }

private:
  QPlainTextEdit *tekst_;
};

} // namespace imagomet::ui
