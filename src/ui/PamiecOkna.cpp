#include "ui/PamiecOkna.h"

#include "app/PolozenieOkna.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace imagomet::ui {

namespace {

QRect dostepnyObszar(const QWidget *okno, const QPoint &punkt) {
  const QScreen *ekran = QGuiApplication::screenAt(punkt);
  if (!ekran)
    ekran = okno->screen();
  if (!ekran)
    ekran = QGuiApplication::primaryScreen();
  return ekran ? ekran->availableGeometry() : QRect();
}

class PamiecOkna final : public QObject {
public:
  PamiecOkna(QWidget *okno, const QString &nazwa) : QObject(okno), okno_(okno), nazwa_(nazwa) {
    okno->installEventFilter(this);
  }

  bool eventFilter(QObject *obj, QEvent *e) override {
    if (obj != okno_)
      return false;
    if (e->type() == QEvent::Show && !przywrocone_) {
      przywrocone_ = true;
      if (const auto p = app::CzytajPolozenie(nazwa_)) {
        // The window manager's frame has to fit on the screen as well.
        const QMargins m =
            okno_->windowHandle() ? okno_->windowHandle()->frameMargins() : QMargins();
        const QSize ramkaMin(m.left() + m.right(), m.top() + m.bottom());
        const QRect r =
            app::DopasujDoEkranu(p->ramka.marginsAdded(m), dostepnyObszar(okno_, p->ramka.center()),
                                 okno_->minimumSize() + ramkaMin)
                .marginsRemoved(m);
        okno_->setWindowState(p->zmaksymalizowane ? Qt::WindowMaximized : Qt::WindowNoState);
        if (!p->zmaksymalizowane)
          okno_->setGeometry(r);
      }
    } else if (e->type() == QEvent::Hide && okno_->isWindow()) {
      const bool max = okno_->isMaximized();
      // A maximised window keeps the size it had before, for when it is restored.
      const QRect r = max ? okno_->normalGeometry() : okno_->geometry();
      app::ZapiszPolozenie(nazwa_, {r.isValid() ? r : okno_->geometry(), max});
    }
    return false;
  }

private:
  QWidget *okno_;
  QString nazwa_;
  bool przywrocone_ = false;
};

} // namespace

void PamietajPolozenie(QWidget *okno, const QString &nazwa) {
  new PamiecOkna(okno, nazwa);
}

void DopasujDoEkranu(QWidget *okno) {
  const QRect ramka = okno->frameGeometry();
  const QRect r = app::DopasujDoEkranu(ramka, dostepnyObszar(okno, ramka.center()));
  if (r != ramka)
    okno->move(r.topLeft());
}

} // namespace imagomet::ui
