#pragma once
// Progress and cancel of long work, shared by the worker and whoever watches it. The worker says
// how far it is with `ustaw` and asks `przerwano()` at the points where stopping leaves nothing
// half-done; a window (ui/wspolne/PracaZPostepem) or a terminal reads `stan()` and asks for the
// stop with `przerwij()`. Every method may be called from any thread.

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace imagomet::platform {

class Postep final {
public:
  struct Stan {
    qint64 czesc = 0, calosc = 0; // calosc 0: the amount is not known yet
    QString opis;                 // what is being done now, for the operator
  };
  // Called on the worker's thread after every `ustaw` (a terminal prints there).
  using Obserwator = std::function<void(const Stan &)>;

  Postep() = default;
  explicit Postep(Obserwator obserwator) : obserwator_(std::move(obserwator)) {}
  Postep(const Postep &) = delete;
  Postep &operator=(const Postep &) = delete;

  // `czesc` of `calosc` done; an empty `opis` keeps the last one.
  void ustaw(qint64 czesc, qint64 calosc, const QString &opis = {});
  Stan stan() const;

  void przerwij() { przerwano_ = true; }
  bool przerwano() const { return przerwano_; }

private:
  mutable std::mutex zamek_;
  Stan stan_;
  std::atomic<bool> przerwano_{false};
  Obserwator obserwator_;
};

// The null-safe forms the workers use: a worker given no progress neither reports nor stops.
inline void Ustaw(Postep *p, qint64 czesc, qint64 calosc, const QString &opis = {}) {
  if (p)
    p->ustaw(czesc, calosc, opis);
}
inline bool Przerwano(const Postep *p) {
  return p && p->przerwano();
}

} // namespace imagomet::platform
