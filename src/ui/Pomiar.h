#pragma once
// The measurement window "Sesja pomiarowa": paints the session's picture, tables and buttons and
// forwards the operator's clicks and keys to session::SesjaPomiarowa, which does the work.
//
// Image sources: the file, the watched folder, the camera (first press: live view, second: the
// frame into the working file SesjaPomiarowa::PlikRoboczy) and the scanner (a page into the
// working file); both devices then hand over through SesjaPomiarowa::PoPobraniu. The rulers'
// port is open while the window is, and every click reads them through
// SesjaPomiarowa::CzytajLinialy.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "session/SesjaPomiarowa.h"
#include "sets/Zestawy.h"
#include "ui/UrzadzeniaSesji.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTableView;
class QTimer;
class QToolButton;

namespace imagomet::platform {
class FolderObserwowany;
}
namespace imagomet::session {
class BadanieMiernika;
class PomiarDoBadania;
} // namespace imagomet::session

namespace imagomet::ui {

class ObrazPomiaru;

// The opening of the message that says why the watched folder is not watched.
extern const QString TekstNieobserwowany;

class Pomiar final : public QDialog {
  Q_OBJECT
public:
  // The state, the dialogs and the set outlive the window.
  // So do the devices.
  Pomiar(app::StanProgramu &stan, platform::Dialogi &dialogi, const sets::WybranyZestaw &zestaw,
         UrzadzeniaSesji urzadzenia = {}, QWidget *rodzic = nullptr);
  ~Pomiar() override; // closes the rulers' port

  session::SesjaPomiarowa &sesja() { return sesja_; }

  // The open-file dialog and the identification window, replaceable so that tests can answer.
  std::function<QString()> wybierzPlik;
  std::function<std::optional<session::IDDanych>()> pytajIdentyfikacje;
  // The preview window Podglad over this one (the auxiliary picture on F1 or a click on Image1).
  std::function<void(const QString &plik)> pokazPodglad;

  // The big buttons.
  void Plik();   // Command2 "&Plik"
  void Kamera(); // Command1 "&Kamera": the live view, then the grab
  void Skaner(); // Command3 "&Skaner"
  // SSCommand5 "Zapisz &wszystko" (and Command5 "Zapisz &zmierzone"): the save runs beside the
  // window, which shows it busy meanwhile. False when nothing was started (a save is running,
  // or the identification was cancelled).
  bool ZapiszWszystko();

  // The window measures for `badanie` (which outlives it): "&Przyjmij do badania" takes the
  // studied parameter's value in place of the save buttons; null ends that.
  void UstawBadanie(session::BadanieMiernika *badanie);

  // Any close (Esc, the close box, CzyEndPom) waits while a save runs: the operator is told.
  void done(int r) override;
  // Esc and the close box ask first, saying so when measured values would be lost.
  void reject() override;

protected:
  void keyPressEvent(QKeyEvent *e) override;
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  // The constructor's parts, in the order they are built.
  QWidget *zbudujPanelPrawy();
  QHBoxLayout *zbudujPrzelaczniki(QWidget *prawy);
  void zbudujLupe(QHBoxLayout *przel, QWidget *prawy);
  void podlaczLinialy();
  QWidget *zbudujPanelDolny();
  QGridLayout *zbudujPrzyciski(QWidget *dol);
  void podlaczSesje();
  void podlaczPrzyciski();
  void uruchomFolder();
  void korektaPolozenia(int r, int c); // a double-click on a point's coordinate
  void odswiez();
  void klawisze(); // the window's keys
  void budujGrid1();
  // A small picture of the bottom panel, hidden until it has something to show.
  QLabel *maly(const char *nazwa, QSize rozmiar, QWidget *rodzic);
  void ponowZrodlo(session::ZrodloObrazu z);
  void pokazObraz();              // the image panel in place of the live one, after a load
  void przewinDoPunktu(int r);    // RemovePic: row r's point to the middle of the panel
  QString plikPomocniczy() const; // the current image's auxiliary picture, empty: none
  void pokazPomocniczy();

  app::StanProgramu &s_;
  platform::Dialogi &d_;
  UrzadzeniaSesji u_;
  session::SesjaPomiarowa sesja_;
  ObrazPomiaru *obraz_;
  QWidget *panel1_; // the bottom panel SSPanel1: results and the big buttons
  QScrollArea *panel3_;
  QWidget *panel6_; // the live camera panel with its status line SSPanel7
  QLabel *panel7_;
  QTableView *grid1_, *grid2_;
  QListWidget *list1_;
  QLabel *panel8_[5];
  QLabel *panel9_;
  QLabel *image1_;
  QLabel *picture4_;
  QString image1Plik_;
  QPushButton *command1_, *command2_, *command3_, *command4_, *command5_, *sscommand5_,
      *sscommand6_;
  QToolButton *ribbon1_, *ribbon2_, *ribbon3_, *ribbon6_, *ribbon7_;
  QStatusBar *statusBar1_;
  platform::FolderObserwowany *folder_; // Timer2
  QPushButton *przyjmij_ = nullptr;     // the gauge study's confirmation
  QToolButton *grabie_ = nullptr;       // the rake toggle
  std::unique_ptr<session::PomiarDoBadania> badanie_;
};

// Opens the window modally for the selected set; true when a sample was saved in it (the main
// window then enables "&Usuń pomiar").
bool OtworzPomiar(app::StanProgramu &stan, platform::Dialogi &dialogi,
                  const sets::WybranyZestaw &zestaw, UrzadzeniaSesji urzadzenia, QWidget *rodzic);

} // namespace imagomet::ui
