#include "ui/DialogiOkienne.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace imagomet::ui {

using platform::Odpowiedz;

Odpowiedz DialogiOkienne::pokaz(const QString &tekst, int przyciski, const QString &tytul,
                                bool dzwiek) {
  if (dzwiek)
    QApplication::beep();
  QMessageBox box(rodzic_);
  box.setWindowTitle(tytul);
  // The texts break lines with a lone CR; a label breaks on LF.
  QString widoczny = tekst;
  widoczny.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(widoczny);
  const bool takNie = (przyciski & 0x0F) == 4;
  switch (przyciski & 0x70) {
  case 16:
    // The stop icon means an error; a question that carries it is still only a question.
    box.setIcon(takNie ? QMessageBox::Question : QMessageBox::Critical);
    break;
  case 32:
    box.setIcon(QMessageBox::Question);
    break;
  case 48:
    box.setIcon(QMessageBox::Warning);
    break;
  case 64:
    box.setIcon(QMessageBox::Information);
    break;
  default:
    box.setIcon(QMessageBox::NoIcon);
  }
  if (takNie) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("DialogiOkienne", "&Tak"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("DialogiOkienne", "&Nie"));
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int wynik = box.exec();
  if (!takNie)
    return Odpowiedz::OK;
  return wynik == QMessageBox::Yes ? Odpowiedz::Tak : Odpowiedz::Nie;
}

} // namespace imagomet::ui
