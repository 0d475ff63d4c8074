#pragma once
// The calibration window "KALIBRACJA": paints session::Kalibracja's picture and tables and
// forwards clicks, zoom keys and the real lengths to it. Also home of PoleObrazu, the plain
// picture surface the calibration, teaching and automatic windows share.

#include "app/StanProgramu.h"
#include "platform/Kamera.h"
#include "platform/Komunikat.h"
#include "platform/Skaner.h"
#include "session/Kalibracja.h"
#include "sets/Zestawy.h"
#include "ui/PowierzchniaObrazu.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QBoxLayout;
class QKeyEvent;
class QKeySequence;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace imagomet::ui {

// Picture1 of the reduced session windows: the session's picture, the crosshair and search
// window under the cursor, and whatever the window draws over it (markers, labels).
class PoleObrazu final : public PowierzchniaObrazu {
public:
  PoleObrazu(const session::SesjaPomiarowa &s, QWidget *rodzic);
  std::function<QSize()> okno;             // the search window's size
  std::function<void(QPainter &)> rysuj;   // markers over the picture, in picture pixels
  std::function<void(QPointF)> klik, ruch; // in picture pixels
  bool celownik = true;
  // The image panel SSPanel3 of a window, holding the surface, added to `uklad`.
  static PoleObrazu *wPanelu(const session::SesjaPomiarowa &s, QWidget *okno, QBoxLayout *uklad);

protected:
  void paintEvent(QPaintEvent *) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;

private:
  const session::SesjaPomiarowa &s_;
  std::optional<QPointF> kursor_; // in picture pixels
};

// The auxiliary lines Line3/Line4 under the cursor: from the last point to the cursor and the
// perpendicular through the cursor, while they are switched on and a second point is awaited.
void RysujLiniePomocnicze(QPainter &p, const session::SesjaPomiarowa &s, QPointF kursor);
// The placeholder of a session window's picture before any image is loaded.
void RysujZaslepke(QPainter &p, const QWidget &pole);

// The red point markers and row labels of a points table.
void RysujZnacznik(QPainter &p, QPointF punkt, const QString &etykieta, bool zEtykieta);

// The question before a session window closes (Esc, the close box, its own close command);
// true when the operator lets it close.
bool ZapytajZamkniecie(platform::Dialogi &dialogi, bool utrataWynikow);

// A key of the whole window: it works whatever inside the window has the focus.
QAction *SkrotOkna(QWidget *okno, const char *nazwa, const QKeySequence &klawisz,
                   std::function<void()> akcja);
// A key that reached the window's keyPressEvent (its shortcut did not fire, e.g. the window is
// not the active one) runs the window's action with that key; false when there is none.
bool WyzwolSkrot(QWidget *okno, const QKeyEvent *e);

// A named button of a window running `akcja` when clicked.
QPushButton *Przycisk(QWidget *okno, const char *nazwa, const QString &tekst,
                      std::function<void()> akcja);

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

  void reject() override; // asks first

protected:
  void keyPressEvent(QKeyEvent *e) override;

private:
  void odswiez();
  void klawisze(); // the window's keys

  app::StanProgramu &s_;
  platform::Dialogi &d_;
  platform::Kamera *kamera_;
  platform::Skaner *skaner_;
  session::Kalibracja k_;
  PoleObrazu *obraz_;
  QWidget *panel6_; // the live camera panel
  QTableWidget *grid1_, *grid2_;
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
