#pragma once
// The outcome of an operation that can fail: success, or the reason as the operator is to read
// it (Polish, or the driver's own text). The picture files use their own richer form
// (WynikPliku) with the same ok()/opis shape.

#include <QString>
#include <utility>

namespace imagomet::platform {

// What a failure means for a second try. Only the database layer sets anything but Inny.
enum class RodzajBledu {
  Inny,       // nothing known: treated as permanent
  Polaczenie, // the connection is gone (server restarted, network cut): re-open, then retry once
  Blokada,    // a lock wait timed out: another station holds the table; retrying now is futile
  Kolizja,    // a deadlock or a duplicate new key from a concurrent save: worth a bounded retry
  Trwaly,     // the statement itself is refused (too long a text, a constraint): never retried
};

struct Wynik {
  bool udane = true;
  QString opis; // empty on success
  RodzajBledu rodzaj = RodzajBledu::Inny;

  bool ok() const { return udane; }
  explicit operator bool() const { return udane; }
  static Wynik Blad(QString powod, RodzajBledu r = RodzajBledu::Inny) {
    return {false, std::move(powod), r};
  }
};

} // namespace imagomet::platform
