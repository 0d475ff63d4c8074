#pragma once
// The picture surface the session windows share (Picture1 inside the image panel SSPanel3): the
// session's picture shown through a WidokObrazu, fitted to the panel or zoomed, with the
// commands and window keys that change the view. Positions reaching the window are in pixels
// of the picture at any view.

#include "session/SesjaPomiarowa.h"
#include "session/WidokObrazu.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace imagomet::ui {

class PowierzchniaObrazu : public QWidget {
public:
  PowierzchniaObrazu(const session::SesjaPomiarowa &s, QWidget *rodzic);

  const session::WidokObrazu &widok() const { return widok_; }
  // Size from the picture and the view; a fitted view is fitted to the panel again.
  void dopasuj();
  // The view commands; the picture point at the panel's centre stays there.
  void DopasujDoOkna();
  void Powieksz();
  void Pomniejsz();
  void Skala1();
  std::function<void()> poZmianieWidoku; // the window's status and buttons

  QPointF naObraz(QPointF naPolu) const { return widok_.NaObraz(naPolu); }
  QPointF naPole(QPointF wObrazie) const { return widok_.NaPole(wObrazie); }
  // The image panel holding the surface, made by the window.
  QScrollArea *panel() const { return panel_; }
  void wPanelu(QScrollArea *panel);
  // The run's choice between a fitted view and a zoom: taken at once, kept on every change.
  void pamietaj(bool &dopasowany);
  // Greyed without a picture and at the ends of the zoom range.
  void przyciski(QToolButton *dopasujB, QToolButton *plus, QToolButton *minus, QToolButton *jeden);

protected:
  // The picture at the view's scale, then `p` is left in picture pixels for what goes over it.
  void rysujObraz(QPainter &p);
  // The crosshair through a picture point, in screen pixels so it stays thin at any view.
  void rysujKrzyz(QPainter &p, QPointF wObrazie, const QPen &pioro);
  void wheelEvent(QWheelEvent *e) override; // Ctrl + wheel zooms
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void zmienWidok(const std::function<void()> &zmiana);
  void wlaczPrzyciski();

  const session::SesjaPomiarowa &sesjaObrazu_;
  session::WidokObrazu widok_;
  QScrollArea *panel_ = nullptr;
  bool *pamiec_ = nullptr;
  // The scaled copy of a picture shown smaller than its own size, made once per picture and scale.
  QImage pomniejszony_;
  qint64 kluczPomniejszonego_ = 0;
  std::vector<QToolButton *> przyciski_; // fit, +, -, 1:1
};

// "Dopasuj", "+", "-" and "1:1" of the view with their window keys (Ctrl+0, Ctrl++, Ctrl+-,
// Ctrl+1), followed by a stretch.
QHBoxLayout *PrzyciskiWidoku(QWidget *okno, PowierzchniaObrazu *obraz);

} // namespace imagomet::ui
