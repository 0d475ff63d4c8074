#pragma once
// The settings window: four tabs over app::LogikaUstawien. The camera and scanner controls act
// through the device interfaces and the dialogs of ui/; the edge preview is the logic's. The
// window never writes the row and never ends the program: OtworzUstawienia does the former
// and tells the caller whether the program must restart.

#include "app/LogikaUstawien.h"
#include "platform/Kamera.h"
#include "platform/Skaner.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTabWidget;
class QPushButton;

namespace imagomet::ui {

class PodgladKamery;

// The system dialogs the window opens, replaceable so that tests can answer them.
struct WyboryUstawien {
  // A file dialog titled `tytul` starting in `katalog` with `nazwa` proposed; "" when cancelled.
  std::function<QString(const QString &tytul, const QString &katalog, const QString &nazwa)>
      plikDoZapisu;
  std::function<QString(const QString &tytul, const QString &katalog, const QString &filtr)>
      plikDoOtwarcia;
  std::function<QColor(const QColor &poczatkowy)> kolor; // invalid when cancelled
  static WyboryUstawien Systemowe();
};

class Ustawienia final : public QDialog {
  Q_OBJECT
public:
  // `kamera` and `skaner` may be null: no capture layer, no scanner layer.
  Ustawienia(app::LogikaUstawien &logika, platform::Dialogi &dialogi, platform::Kamera *kamera,
             platform::Skaner *skaner, WyboryUstawien wybory = WyboryUstawien::Systemowe(),
             QWidget *rodzic = nullptr);

  QTabWidget *zakladki() const { return tab_; }

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;
  void showEvent(QShowEvent *e) override;

private:
  QWidget *zakladkaProgram();
  QWidget *zakladkaAkwizycja();
  QGroupBox *ramkaDzialania(QWidget *strona);
  QHBoxLayout *wierszCzcionki(QGroupBox *ramka);
  QGroupBox *ramkaArchiwum(QWidget *strona);
  QGroupBox *ramkaKamery(QWidget *strona);
  void budujRamkeSkanera(QWidget *strona);
  QGroupBox *ramkaAparatu(QWidget *strona);
  QGroupBox *ramkaStolu(QWidget *strona);
  QGroupBox *ramkaAutomatu(QWidget *strona);
  QGroupBox *ramkaPorownania(QWidget *strona);
  QWidget *zakladkaKrawedzie();
  QWidget *zakladkaPodglad();
  void wczytaj();    // controls from the logic's form
  void przepisz();   // the form from the controls
  void pokazStany(); // enable and visibility rules
  void podglad();    // reruns the edge preview and shows it
  void wybierzKatalog(QLineEdit *pole, QLineEdit *startowe, const QString &nazwa);
  void wybierzSterownik(int i);
  void zapisz();

  app::LogikaUstawien &l_;
  platform::Dialogi &d_;
  platform::Kamera *kamera_;
  platform::Skaner *skaner_;
  WyboryUstawien wybory_;

  QTabWidget *tab_;
  QCheckBox *ssCheck4_, *ssCheck5_, *ssCheck3_, *ssCheck11_, *ssCheck12_, *ssCheck13_, *ssCheck14_,
      *ssCheck15_, *ssCheck7_, *ssCheck2_, *ssCheck9_, *ssCheck10_, *ssCheck6_, *ssCheck8_;
  QComboBox *combo4_, *combo3_, *combo2_, *combo1_;
  QComboBox *jezyk_ = nullptr; // the program's language
  QLineEdit *text1_, *text5_, *text2_, *text13_, *text7_, *text8_, *text9_, *text10_, *text11_,
      *text12_, *text3_, *text4_, *text6_;
  QLabel *image6_;
  QSlider *slider2_, *slider1_;
  QLabel *etykietaProgu_;
  QRadioButton *ssOption1_, *ssOption2_;
  QPushButton *ssCommand17_, *ssCommand18_, *ssCommand19_, *ssCommand3_;
  QLabel *status1_, *status2_;
  QGroupBox *ramkaSkanera_, *ramkaPrzyklad_;
  QLabel *picture1_, *picture2_, *picture3_, *picture4_;
  PodgladKamery *podgladKamery_ = nullptr;
  int indeksPodgladu_ = -1;

  // Run rules: the tab "Karty kontrolne" with one box per rule.
  QWidget *zakladkaKarty();
  std::array<QCheckBox *, spc::LiczbaRegul> reguly_{};
  // Sub-pixel edges.
  QCheckBox *ssCheck16_ = nullptr;
};

// The command "U&stawienia": loads the window from the settings row, shows it modally, writes
// the row when it was saved and puts the run-time switches back. True when the link with the
// SPC program changed: the message has been shown and the program must restart (RestartProgramu).
bool OtworzUstawienia(app::StanProgramu &s, platform::Dialogi &dialogi, platform::Kamera *kamera,
                      platform::Skaner *skaner, QWidget *rodzic);

// Starts this program again with the same arguments and environment; the caller then ends
// this run. False when the new process could not be started.
bool RestartProgramu();

} // namespace imagomet::ui
