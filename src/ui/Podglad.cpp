/*
 * A modal tool window that shows one picture, centred on the screen, or the reason a file could
 * not be shown. UstawPlik loads a file and passes the image to pokazObraz, or puts a wrapped
 * message in the label instead. UstawZnalezionyPunkt enlarges a small result surface and then
 * takes the same pokazObraz path. A mouse press on the window or on its label, or a key that types
 * a character, accepts the dialog.
 */
#include "ui/Podglad.h"

#include "platform/PlikObrazu.h"
#include "ui/Twipy.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace imagomet::ui {

namespace {
// Uses the widget's screen, else the primary screen; with no screen at all, a fixed 1024 x 768
// area.
QRect ekran(const QWidget *w) {
  const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

Podglad::Podglad(QWidget *rodzic) : QDialog(rodzic, Qt::Tool) {
  setObjectName(QStringLiteral("Podglad"));
  setWindowTitle(tr("Podgląd"));
  image2_ = new QLabel(this);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image2_->installEventFilter(this);
}

void Podglad::pokazObraz(const QImage &obraz) {
  const QRect e = ekran(this);
  // The frame adds 120 x 390 twips around the picture; a picture larger than the screen is
  // scaled down to what is left.
  const QSize ramka(Piksele(120), Piksele(390));
  QImage o = obraz;
  const QSize miejsce = e.size() - ramka;
  if (!o.isNull() && (o.width() > miejsce.width() || o.height() > miejsce.height()))
    o = o.scaled(miejsce, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  image2_->setPixmap(QPixmap::fromImage(o));
  // A null picture takes the whole screen area; otherwise the picture plus its frame, clamped to
  // the screen.
  const QSize rozmiar = o.isNull() ? e.size() : (o.size() + ramka).boundedTo(e.size());
  image2_->setGeometry(0, 0, rozmiar.width(), rozmiar.height());
  resize(rozmiar);
  move(e.center() - QPoint(rozmiar.width() / 2, rozmiar.height() / 2));
}

void Podglad::UstawPlik(const QString &plik) {
  const auto w = platform::WczytajObraz(plik);
  if (w.ok())
    return pokazObraz(w.obraz);
  // An empty window would look like a blank picture; the operator reads why instead.
  image2_->setPixmap(QPixmap());
  image2_->setWordWrap(true);
  image2_->setMargin(Piksele(120));
  image2_->setText(tr("Nie można wyświetlić obrazu.\n%1").arg(w.opis));
  const QRect e = ekran(this);
  const QSize rozmiar = QSize(Piksele(8000), Piksele(1500)).boundedTo(e.size());
  image2_->setGeometry(0, 0, rozmiar.width(), rozmiar.height());
  resize(rozmiar);
  move(e.center() - QPoint(rozmiar.width() / 2, rozmiar.height() / 2));
}

void Podglad::UstawZnalezionyPunkt(const QImage &wynik, int wysokoscWolajacegoTwips) {
  const int w = wynik.width(), h = wynik.height();
  // Below 3 x 3 nothing is left once two grid pixels are taken off each dimension, so the window
  // opens empty.
  if (w < 3 || h < 3)
    return pokazObraz(QImage());
  // s is twips per grid pixel. For example, a 12 x 10 result with a 600-twip caller gives 100 * 10
  // = 1000 > 600, so s = 600 / 10 = 60, and the size is Piksele(600) x Piksele(480).
  int s = 100;
  if (s * h > wysokoscWolajacegoTwips)
    s = std::max(1, wysokoscWolajacegoTwips / h);
  const QSize rozmiar(Piksele(s * (w - 2)), Piksele(s * (h - 2)));
  pokazObraz(wynik.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  setWindowTitle(tr("Znaleziony punkt"));
}

void Podglad::Pokaz(const QString &plik, QWidget *rodzic) {
  Podglad p(rodzic);
  p.UstawPlik(plik);
  p.exec();
}

void Podglad::mousePressEvent(QMouseEvent *) {
  accept();
}

void Podglad::keyPressEvent(QKeyEvent *e) {
  // Only keys that type a character close it: Enter, Esc and letters do, arrows do not.
  if (!e->text().isEmpty())
    accept();
}

// The label covers the dialog, so its presses are caught here; returning true keeps the label from
// handling them.
bool Podglad::eventFilter(QObject *obj, QEvent *e) {
  if (obj == image2_ && e->type() == QEvent::MouseButtonPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(obj, e);
}

} // namespace imagomet::ui
