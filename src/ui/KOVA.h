#pragma once
// The control-program picker window KOVA: the program list with its search boxes, then the
// chosen program's parameter list. It shows app::WyborKOVA and forwards clicks to it.

#include "app/WyborKOVA.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QTableWidget;

namespace imagomet::ui {

class KOVA final : public QDialog {
  Q_OBJECT
public:
  // The picker is already loaded (its list is not empty). It must outlive the window.
  KOVA(app::WyborKOVA &wybor, QWidget *rodzic = nullptr);

  void Filtruj(int pole);           // double click on a search box
  void OtworzProgram(int wiersz);   // double click on a program row
  void WybierzParametr(int wiersz); // double click on a parameter row

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  void wypelnijProgramy();
  void ustawPolaSzukania();

  app::WyborKOVA &w_;
  QTableWidget *grid1_, *grid2_;
  QWidget *pasek_;
  std::array<QLineEdit *, 5> text1_{};
};

} // namespace imagomet::ui
