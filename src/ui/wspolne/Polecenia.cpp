/*
 * Helpers every window uses to build its commands: named buttons with optional behaviour flags,
 * actions bound to window-wide keys, a re-trigger for keys that reached keyPressEvent, and the
 * session-closing question.
 */
#include "ui/wspolne/Polecenia.h"

#include "session/SesjaPomiarowa.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>

namespace imagomet::ui {

QPushButton *Przycisk(QWidget *rodzic, const char *nazwa, const QString &tekst,
                      std::function<void()> akcja, CechyPrzycisku cechy) {
  auto *b = new QPushButton(tekst, rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  // autoDefault off keeps Enter from pressing a button merely because it has the focus.
  if (cechy.testFlag(CechaPrzycisku::BezDomyslnego))
    b->setAutoDefault(false);
  if (cechy.testFlag(CechaPrzycisku::BezFokusu))
    b->setFocusPolicy(Qt::NoFocus);
  if (cechy.testFlag(CechaPrzycisku::Pogrubiony)) {
    QFont f = b->font();
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
  }
  // The window is the connection's context, so the action stops with the window.
  if (akcja)
    QObject::connect(b, &QPushButton::clicked, rodzic, std::move(akcja));
  return b;
}

QAction *SkrotOkna(QWidget *okno, const char *nazwa, const QKeySequence &klawisz,
                   std::function<void()> akcja) {
  auto *a = new QAction(okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setShortcut(klawisz);
  a->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(a, &QAction::triggered, okno, std::move(akcja));
  okno->addAction(a);
  return a;
}

// The first enabled action whose shortcut equals the pressed combination is triggered. Disabled
// actions are skipped, as their shortcut would be.
bool WyzwolSkrot(QWidget *okno, const QKeyEvent *e) {
  const QKeySequence klawisz(e->keyCombination());
  for (QAction *a : okno->actions())
    if (a->isEnabled() && a->shortcut() == klawisz) {
      a->trigger();
      return true;
    }
  return false;
}

bool ZapytajZamkniecie(platform::Dialogi &dialogi, bool utrataWynikow) {
  return dialogi.PytanieTakNie(session::PytanieZamkniecia(utrataWynikow), platform::TytulUwaga);
}

} // namespace imagomet::ui
