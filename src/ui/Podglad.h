#pragma once
// The image preview window Podglad: one picture over the calling window until the operator
// clicks or types a character. A picture larger than the screen is scaled down to fit it, so
// the whole part stays visible.

#include <QDialog>
#include <QImage>

class QLabel;

namespace imagomet::ui {

class Podglad final : public QDialog {
  Q_OBJECT
public:
  explicit Podglad(QWidget *rodzic = nullptr);

  // Shows a picture file; for a file that cannot be read, the reason.
  void UstawPlik(const QString &plik);
  // Found-point mode: the result surface of the last edge search (W x H grid pixels), enlarged
  // by 100 twips per grid pixel, or less when that exceeds the calling window's height.
  void UstawZnalezionyPunkt(const QImage &wynik, int wysokoscWolajacegoTwips);

  // Shows the file modally over `rodzic`.
  static void Pokaz(const QString &plik, QWidget *rodzic);

protected:
  void mousePressEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  bool eventFilter(QObject *obj, QEvent *e) override;

private:
  void pokazObraz(const QImage &obraz);
  QLabel *image2_;
};

} // namespace imagomet::ui
