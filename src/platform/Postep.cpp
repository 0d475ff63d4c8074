#include "platform/Postep.h"

namespace imagomet::platform {

void Postep::ustaw(qint64 czesc, qint64 calosc, const QString &opis) {
  Stan kopia;
  {
    std::lock_guard l(zamek_);
    stan_.czesc = czesc;
    stan_.calosc = calosc;
    if (!opis.isEmpty())
      stan_.opis = opis;
    kopia = stan_;
  }
  // Outside the lock, so an observer may read `stan()` or stop the work.
  if (obserwator_)
    obserwator_(kopia);
}

Postep::Stan Postep::stan() const {
  std::lock_guard l(zamek_);
  return stan_;
}

} // namespace imagomet::platform
