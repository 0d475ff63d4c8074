/*
 * A picture surface whose view (widok_) holds the scale and whether the picture is fitted. The
 * widget's fixed size is the picture at that scale, so the scroll area given to wPanelu scrolls
 * it. Every zoom command goes through zmienWidok: it keeps the picture point at the viewport
 * centre, resizes, and stores the fitted state in the flag given to pamietaj. rysujObraz keeps one
 * downscaled copy and leaves the painter in picture pixels for subclasses. PrzyciskiWidoku builds
 * the four view buttons and keys and registers them through przyciski.
 */
#include "ui/wspolne/PowierzchniaObrazu.h"

#include "ui/wspolne/Polecenia.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <optional>

namespace imagomet::ui {

PowierzchniaObrazu::PowierzchniaObrazu(const session::SesjaPomiarowa &s, QWidget *rodzic)
    : QWidget(rodzic), sesjaObrazu_(s) {}

void PowierzchniaObrazu::wPanelu(QScrollArea *panel) {
  panel_ = panel;
  panel_->setAlignment(Qt::AlignCenter);
  panel_->setWidget(this);
  // The viewport's resizes are watched so a fitted picture is fitted again.
  panel_->viewport()->installEventFilter(this);
}

// The flag is read here to start fitted and is written back after each view change. The actual fit
// happens in dopasuj once a picture exists.
void PowierzchniaObrazu::pamietaj(bool &dopasowany) {
  pamiec_ = &dopasowany;
  if (dopasowany)
    widok_.Dopasuj({}, {}); // fitted as soon as there is a picture
  dopasuj();
}

void PowierzchniaObrazu::przyciski(QToolButton *dopasujB, QToolButton *plus, QToolButton *minus,
                                   QToolButton *jeden) {
  // wlaczPrzyciski indexes these four buttons by this order.
  przyciski_ = {dopasujB, plus, minus, jeden};
  wlaczPrzyciski();
}

void PowierzchniaObrazu::wlaczPrzyciski() {
  // Empty until przyciski has been called.
  if (przyciski_.empty())
    return;
  const bool jest = sesjaObrazu_.jestObraz();
  przyciski_[0]->setEnabled(jest);
  przyciski_[1]->setEnabled(jest && widok_.MoznaPowiekszyc());
  przyciski_[2]->setEnabled(jest && widok_.MoznaPomniejszyc());
  przyciski_[3]->setEnabled(jest);
}

void PowierzchniaObrazu::dopasuj() {
  if (!sesjaObrazu_.jestObraz()) {
    setFixedSize(640, 480);
  } else {
    const QSize obraz = sesjaObrazu_.obrazRoboczy().size();
    // maximumViewportSize is the viewport's size without scroll bars.
    if (widok_.dopasowany() && panel_)
      widok_.Dopasuj(obraz, panel_->maximumViewportSize());
    setFixedSize(widok_.RozmiarPola(obraz));
  }
  wlaczPrzyciski();
  update();
  // Runs after every size change so owners can follow the new view.
  if (poZmianieWidoku)
    poZmianieWidoku();
}

void PowierzchniaObrazu::zmienWidok(const std::function<void()> &zmiana) {
  if (!sesjaObrazu_.jestObraz())
    return;
  // The picture point at the panel's centre before the change is brought back there.
  std::optional<QPointF> srodek;
  if (panel_)
    srodek = naObraz(mapFrom(panel_->viewport(), QPointF(panel_->viewport()->rect().center())));
  zmiana();
  dopasuj();
  if (srodek) {
    const QPointF p = naPole(*srodek);
    const QSize v = panel_->viewport()->size();
    // For example, point (300,200) at scale 2 lies at (600,400). With a 400x300 viewport the bars
    // go to 400 and 250. Values beyond a bar's range are clamped by the bar.
    panel_->horizontalScrollBar()->setValue(static_cast<int>(p.x() - v.width() / 2.0));
    panel_->verticalScrollBar()->setValue(static_cast<int>(p.y() - v.height() / 2.0));
  }
  if (pamiec_)
    *pamiec_ = widok_.dopasowany();
}

void PowierzchniaObrazu::DopasujDoOkna() {
  zmienWidok([this] {
    widok_.Dopasuj(sesjaObrazu_.obrazRoboczy().size(),
                   panel_ ? panel_->maximumViewportSize() : size());
  });
}

void PowierzchniaObrazu::Powieksz() {
  zmienWidok([this] { widok_.Powieksz(); });
}

void PowierzchniaObrazu::Pomniejsz() {
  zmienWidok([this] { widok_.Pomniejsz(); });
}

void PowierzchniaObrazu::Skala1() {
  zmienWidok([this] { widok_.Skala1(); });
}

void PowierzchniaObrazu::rysujObraz(QPainter &p) {
  const QImage &obraz = sesjaObrazu_.obrazRoboczy();
  const double s = widok_.skala();
  if (s < 1) {
    // Scaled once; moving the cursor over a big picture then only copies the screen's pixels.
    const QSize rozmiar = widok_.RozmiarPola(obraz.size());
    // The copy is rebuilt only when the picture (its cacheKey) or the target size changes.
    if (obraz.cacheKey() != kluczPomniejszonego_ || pomniejszony_.size() != rozmiar) {
      pomniejszony_ = obraz.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      kluczPomniejszonego_ = obraz.cacheKey();
    }
    p.drawImage(0, 0, pomniejszony_);
  } else {
    // At 1:1 and above the cache is released.
    pomniejszony_ = QImage();
    kluczPomniejszonego_ = 0;
    // At 1:1 and above only the part being repainted is drawn.
    p.save();
    p.scale(s, s);
    p.drawImage(QPointF(0, 0), obraz);
    p.restore();
  }
  // The painter is left scaled so that callers draw their overlays in picture pixels.
  p.scale(s, s);
}

void PowierzchniaObrazu::rysujKrzyz(QPainter &p, QPointF wObrazie, const QPen &pioro) {
  p.save();
  // Reset so the crosshair stays one screen pixel wide and spans the whole widget.
  p.resetTransform();
  const QPointF k = naPole(wObrazie);
  p.setPen(pioro);
  p.drawLine(QPointF(k.x(), 0), QPointF(k.x(), height()));
  p.drawLine(QPointF(0, k.y()), QPointF(width(), k.y()));
  p.restore();
}

void PowierzchniaObrazu::wheelEvent(QWheelEvent *e) {
  if (!(e->modifiers() & Qt::ControlModifier) || !sesjaObrazu_.jestObraz()) {
    QWidget::wheelEvent(e); // the panel scrolls
    return;
  }
  // A zero vertical delta, such as a horizontal scroll, changes nothing but is still accepted.
  if (e->angleDelta().y() > 0)
    Powieksz();
  else if (e->angleDelta().y() < 0)
    Pomniejsz();
  e->accept();
}

bool PowierzchniaObrazu::eventFilter(QObject *o, QEvent *e) {
  // Resizes trigger a refit only while the view is fitted and a picture exists.
  if (panel_ && o == panel_->viewport() && e->type() == QEvent::Resize && widok_.dopasowany() &&
      sesjaObrazu_.jestObraz())
    dopasuj();
  return QWidget::eventFilter(o, e);
}

QHBoxLayout *PrzyciskiWidoku(QWidget *okno, PowierzchniaObrazu *obraz) {
  auto *wiersz = new QHBoxLayout;
  struct Polecenie {
    const char *nazwa, *tekst, *podpowiedz, *klawiszNazwa;
    QKeySequence klawisz;
    void (PowierzchniaObrazu::*akcja)();
  };
  const Polecenie polecenia[] = {
      {"WidokDopasuj", QT_TRANSLATE_NOOP("PowierzchniaObrazu", "Dopasuj"),
       QT_TRANSLATE_NOOP("PowierzchniaObrazu", "Dopasuj obraz do okna (Ctrl+0)"),
       "KlawiszWidokDopasuj", QKeySequence(Qt::CTRL | Qt::Key_0),
       &PowierzchniaObrazu::DopasujDoOkna},
      {"WidokPlus", QT_TRANSLATE_NOOP("PowierzchniaObrazu", "Widok +"),
       QT_TRANSLATE_NOOP("PowierzchniaObrazu",
                         "Powiększ widok obrazu (Ctrl++ lub Ctrl+kółko myszy)"),
       "KlawiszWidokPlus", QKeySequence(Qt::CTRL | Qt::Key_Plus), &PowierzchniaObrazu::Powieksz},
      {"WidokMinus", QT_TRANSLATE_NOOP("PowierzchniaObrazu", "Widok -"),
       QT_TRANSLATE_NOOP("PowierzchniaObrazu",
                         "Pomniejsz widok obrazu (Ctrl+- lub Ctrl+kółko myszy)"),
       "KlawiszWidokMinus", QKeySequence(Qt::CTRL | Qt::Key_Minus), &PowierzchniaObrazu::Pomniejsz},
      {"Widok1", "1:1",
       QT_TRANSLATE_NOOP("PowierzchniaObrazu", "Widok obrazu w skali 1:1 (Ctrl+1)"),
       "KlawiszWidok1", QKeySequence(Qt::CTRL | Qt::Key_1), &PowierzchniaObrazu::Skala1}};
  // b4 keeps the table order: fit, plus, minus, 1:1, as przyciski expects.
  std::vector<QToolButton *> b4;
  for (const auto &p : polecenia) {
    auto *b = new QToolButton(okno);
    b4.push_back(b);
    b->setObjectName(QString::fromLatin1(p.nazwa));
    b->setText(QCoreApplication::translate("PowierzchniaObrazu", p.tekst));
    b->setToolTip(QCoreApplication::translate("PowierzchniaObrazu", p.podpowiedz));
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, obraz, p.akcja);
    wiersz->addWidget(b);
    // The window key calls the same member on the surface as the button does.
    SkrotOkna(okno, p.klawiszNazwa, p.klawisz, [obraz, a = p.akcja] { (obraz->*a)(); });
  }
  obraz->przyciski(b4[0], b4[1], b4[2], b4[3]);
  wiersz->addStretch();
  return wiersz;
}

} // namespace imagomet::ui
