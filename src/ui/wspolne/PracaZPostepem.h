#pragma once
// Long work with progress and cancel in a window: the work runs off the user-interface thread
// and reports through a platform::Postep; a progress dialog, modal to the window, appears once
// the work has taken half a second ("Anuluj" only where stopping is safe). Meanwhile the window
// repaints and its timers run, but takes no clicks or keys and cannot be closed.

#include "platform/Postep.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class QProgressDialog;
class QTimer;
class QWidget;

namespace imagomet::ui {

// The dialog's delay: shorter work shows nothing.
constexpr int ZwlokaOknaPostepu = 500; // ms

// Shows `postep` over `okno` for as long as the object lives (the caller runs its own event loop
// meanwhile, as the scanner does). With `anulowanie`, "Anuluj", Esc and the close box ask the work
// to stop; without it the dialog cannot be closed.
class OknoPostepu final : public QObject {
  Q_OBJECT
public:
  OknoPostepu(QWidget *okno, const QString &tytul, platform::Postep &postep, bool anulowanie);
  ~OknoPostepu() override;

  // The dialog, made hidden at once (for tests and pictures).
  QProgressDialog *dialog() const { return dialog_; }

protected:
  bool eventFilter(QObject *o, QEvent *e) override;

private:
  void odswiez();
  void anuluj();

  QPointer<QWidget> okno_;
  platform::Postep &postep_;
  bool anulowanie_;
  QProgressDialog *dialog_;
  QTimer *zegar_;
};

// Runs `praca` on a thread of its own with `OknoPostepu` over `okno` and returns when it has
// ended; events keep flowing meanwhile. `praca` must not touch widgets or the window's database
// connections (they belong to this thread): read what it needs first.
void WykonajZPostepem(QWidget *okno, const QString &tytul, bool anulowanie,
                      const std::function<void(platform::Postep &)> &praca);

// The same for work with a value.
template <class Praca>
auto ZPostepem(QWidget *okno, const QString &tytul, bool anulowanie, Praca praca)
    -> std::invoke_result_t<Praca, platform::Postep &> {
  std::optional<std::invoke_result_t<Praca, platform::Postep &>> wynik;
  WykonajZPostepem(okno, tytul, anulowanie, [&](platform::Postep &p) { wynik.emplace(praca(p)); });
  return std::move(*wynik);
}

// Progress of work that must stay on the user-interface thread (the own database's upgrade at
// start, whose connection lives there): no cancel, and a dialog without a parent window that
// appears once the work has taken half a second; each report repaints it and lets queued events
// run, but no clicks or keys.
class PostepNaMiejscu final {
public:
  // `uwaga` is shown under the work's own description (why it cannot be cancelled).
  explicit PostepNaMiejscu(const QString &tytul, const QString &uwaga = {});
  ~PostepNaMiejscu();
  PostepNaMiejscu(const PostepNaMiejscu &) = delete;
  PostepNaMiejscu &operator=(const PostepNaMiejscu &) = delete;

  platform::Postep &postep() { return postep_; }
  QProgressDialog *dialog() const { return dialog_; } // null until it shows

private:
  void pokaz(const platform::Postep::Stan &s);

  QString tytul_, uwaga_;
  qint64 poczatek_;
  QProgressDialog *dialog_ = nullptr;
  platform::Postep postep_;
};

} // namespace imagomet::ui
