#include "ui/wspolne/PracaZPostepem.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace imagomet::ui {

namespace {

// The bar counts in thousandths, whatever the work counts in.
constexpr int SkalaPaska = 1000;

bool ZdarzenieOperatora(QEvent::Type t) {
  switch (t) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ShortcutOverride:
  case QEvent::Shortcut:
  case QEvent::Close:
    return true;
  default:
    return false;
  }
}

} // namespace

OknoPostepu::OknoPostepu(QWidget *okno, const QString &tytul, platform::Postep &postep,
                         bool anulowanie)
    : okno_(okno), postep_(postep), anulowanie_(anulowanie), dialog_(new QProgressDialog(okno)),
      zegar_(new QTimer(this)) {
  dialog_->setObjectName(QStringLiteral("OknoPostepu"));
  dialog_->setWindowTitle(tytul);
  dialog_->setWindowModality(Qt::WindowModal);
  // Shown and closed by us alone: its own timer and the value's estimate would show it early.
  dialog_->setMinimumDuration(24 * 3600 * 1000);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumWidth(420);
  dialog_->setRange(0, SkalaPaska);
  dialog_->setValue(0);
  dialog_->setLabelText(tytul);
  if (anulowanie) {
    auto *przycisk = new QPushButton(tr("Anuluj"), dialog_);
    przycisk->setObjectName(QStringLiteral("Anuluj"));
    dialog_->setCancelButton(przycisk);
    // Its own answer hides the dialog; it stays, saying the work is stopping, until it has
    // (Qt connects it by name, so it is undone by name).
    disconnect(dialog_, SIGNAL(canceled()), dialog_, SLOT(cancel()));
    connect(dialog_, &QProgressDialog::canceled, this, &OknoPostepu::anuluj);
  } else {
    dialog_->setCancelButton(nullptr);
  }
  dialog_->installEventFilter(this);
  // Until the dialog shows, the window would take clicks that start the same work again.
  qApp->installEventFilter(this);
  connect(zegar_, &QTimer::timeout, this, &OknoPostepu::odswiez);
  zegar_->start(100);
  QTimer::singleShot(ZwlokaOknaPostepu, this, [this] {
    odswiez();
    dialog_->show();
  });
}

OknoPostepu::~OknoPostepu() {
  qApp->removeEventFilter(this);
  delete dialog_;
}

void OknoPostepu::odswiez() {
  const platform::Postep::Stan s = postep_.stan();
  if (!postep_.przerwano() && !s.opis.isEmpty())
    dialog_->setLabelText(s.opis);
  if (s.calosc <= 0) {
    dialog_->setRange(0, 0); // not known yet: a moving bar
    return;
  }
  dialog_->setRange(0, SkalaPaska);
  dialog_->setValue(int(std::clamp<qint64>(s.czesc * SkalaPaska / s.calosc, 0, SkalaPaska)));
}

void OknoPostepu::anuluj() {
  if (!anulowanie_)
    return;
  postep_.przerwij();
  dialog_->setLabelText(tr("Przerywanie…"));
  if (auto *p = dialog_->findChild<QPushButton *>(QStringLiteral("Anuluj")))
    p->setEnabled(false);
}

bool OknoPostepu::eventFilter(QObject *o, QEvent *e) {
  if (o == dialog_) {
    // Esc and the close box: a request to stop, never a hidden dialog over running work.
    const bool esc =
        e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape;
    if (esc || e->type() == QEvent::Close) {
      anuluj();
      e->ignore();
      return true;
    }
    return false;
  }
  if (!ZdarzenieOperatora(e->type()) || !o->isWidgetType() || !okno_)
    return false;
  const QWidget *w = static_cast<QWidget *>(o);
  return w->window() == okno_->window();
}

void WykonajZPostepem(QWidget *okno, const QString &tytul, bool anulowanie,
                      const std::function<void(platform::Postep &)> &praca) {
  platform::Postep postep;
  OknoPostepu widok(okno, tytul, postep, anulowanie);
  QEventLoop petla;
  QThread *watek = QThread::create([&] { praca(postep); });
  QObject::connect(watek, &QThread::finished, &petla, &QEventLoop::quit);
  watek->start();
  petla.exec();
  watek->wait();
  delete watek;
}

PostepNaMiejscu::PostepNaMiejscu(const QString &tytul, const QString &uwaga)
    : tytul_(tytul), uwaga_(uwaga), poczatek_(QDateTime::currentMSecsSinceEpoch()),
      postep_([this](const platform::Postep::Stan &s) { pokaz(s); }) {}

PostepNaMiejscu::~PostepNaMiejscu() {
  delete dialog_;
}

void PostepNaMiejscu::pokaz(const platform::Postep::Stan &s) {
  if (!dialog_) {
    if (QDateTime::currentMSecsSinceEpoch() - poczatek_ < ZwlokaOknaPostepu)
      return;
    dialog_ = new QProgressDialog;
    dialog_->setObjectName(QStringLiteral("OknoPostepu"));
    dialog_->setWindowTitle(tytul_);
    dialog_->setCancelButton(nullptr);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(420);
    dialog_->setRange(0, SkalaPaska);
    dialog_->show();
  }
  if (!s.opis.isEmpty())
    dialog_->setLabelText(uwaga_.isEmpty() ? s.opis : s.opis + u'\n' + uwaga_);
  if (s.calosc > 0)
    dialog_->setValue(int(std::clamp<qint64>(s.czesc * SkalaPaska / s.calosc, 0, SkalaPaska)));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace imagomet::ui
