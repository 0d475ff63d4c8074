#pragma once
// The lens calibration window "Kalibracja obiektywu": target pictures, the target's size and
// pitch, the fit with its error, and the save or removal of the set's lens calibration; it also
// writes a target to print. Logic in session::KalibracjaObiektywu.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "session/KalibracjaObiektywu.h"
#include "sets/Zestawy.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace imagomet::ui {

class KalibracjaObiektywuOkno final : public QDialog {
  Q_OBJECT
public:
  KalibracjaObiektywuOkno(app::StanProgramu &stan, platform::Dialogi &dialogi,
                          const sets::WybranyZestaw &zestaw, QWidget *rodzic = nullptr);

  session::KalibracjaObiektywu &logika() { return k_; }

  // The file dialogs, replaceable in tests: pictures to open, and the PDF to write.
  std::function<QStringList()> wybierzObrazy;
  std::function<QString()> plikTarczy;

  void DodajObrazy();
  void Dopasuj();
  void Zapisz();
  void Usun();
  void ZapiszTarcze();

protected:
  void resizeEvent(QResizeEvent *e) override; // the preview follows the window's size

private:
  void tarczaZPol();
  void odswiez();

  platform::Dialogi &d_;
  session::KalibracjaObiektywu k_;
  QComboBox *rodzaj_;
  QSpinBox *kolumny_, *wiersze_;
  QDoubleSpinBox *podzialka_;
  QListWidget *lista_;
  QLabel *obraz_, *zapisana_, *wynik_;
  QPushButton *zapisz_, *usun_;
};

// Opens the window modally; true when the set's lens calibration was stored or removed.
bool OtworzKalibracjeObiektywu(app::StanProgramu &stan, platform::Dialogi &dialogi,
                               const sets::WybranyZestaw &zestaw, QWidget *rodzic);

} // namespace imagomet::ui
