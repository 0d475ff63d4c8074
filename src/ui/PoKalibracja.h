#pragma once
// The calibration window "KALIBRACJA": paints session::Kalibracja's picture and tables and
// forwards clicks, zoom keys and the real lengths to it.

#include "app/StanProgramu.h"
#include "platform/Kamera.h"
#include "platform/Komunikat.h"
#include "platform/Skaner.h"
#include "session/Kalibracja.h"
#include "sets/Zestawy.h"
#include "ui/wspolne/PoleObrazu.h"
#include "ui/wspolne/Polecenia.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

namespace imagomet::session {
class ModelPunktow;
class ModelWynikow;
} // namespace imagomet::session

namespace imagomet::ui {

class PoKalibracja final : public QDialog {
  Q_OBJECT
public:
  PoKalibracja(app::StanProgramu &stan, platform::Dialogi &dialogi,
               const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
               QWidget *rodzic = nullptr, platform::Skaner *skaner = nullptr);

  session::Kalibracja &kalibracja() { return k_; }
  PoleObrazu *obraz() { return obraz_; }

  // The open-file dialog and the numeric dialog "Kalibrowany WYMIAR", replaceable in tests.
  std::function<QString()> wybierzPlik;
  std::function<std::optional<QString>(const QString &etykieta, const QString &tekst)> pytajWymiar;

  void Plik();             // Command2 "&Plik"
  void Kamera();           // Command1 "&Kamera": the live view, then the frame
  void Skaner();           // Command3 "&Skaner"
  void Wymiar(int wiersz); // double-click on "Wymiar"
  void PrzelaczLinie();    // SSRibbon2 and L: the auxiliary lines, while the picture takes clicks
  void Zapisz();           // SSCommand5 "&Zapisz wyniki kalibracji"
  void Obiektyw();         // "Kalibracja &obiektywu…": the lens calibration window
  bool obiektywZmieniony() const { return obiektywZmieniony_; }

  void reject() override; // asks first

protected:
  void keyPressEvent(QKeyEvent *e) override;

private:
  // The window's parts, built by the constructor.
  QVBoxLayout *budujPrawyPanel();
  QTableView *budujWyniki();
  QHBoxLayout *budujPolecenia();
  void polaczObraz();
  // A button whose action is followed by a repaint.
  QPushButton *polecenie(const char *nazwa, const QString &tekst, std::function<void()> akcja);
  void odswiez();
  void klawisze(); // the window's keys

  app::StanProgramu &s_;
  platform::Dialogi &d_;
  platform::Kamera *kamera_;
  platform::Skaner *skaner_;
  session::Kalibracja k_;
  const sets::WybranyZestaw &zestaw_;
  bool obiektywZmieniony_ = false; // the lens calibration was stored or removed
  PoleObrazu *obraz_;
  QWidget *panel6_; // the live camera panel
  QTableView *grid1_, *grid2_;
  session::ModelPunktow *punkty_;
  session::ModelWynikow *wyniki_;
  QLabel *panel8_[2];
  QLabel *skala_;
  QPushButton *zapisz_, *command1_;
  QStatusBar *statusBar1_;
};

// Opens the window modally; true when the calibration was saved.
bool OtworzKalibracje(app::StanProgramu &stan, platform::Dialogi &dialogi,
                      const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                      platform::Skaner *skaner, QWidget *rodzic);

} // namespace imagomet::ui
