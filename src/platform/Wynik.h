#pragma once
// The outcome of an operation that can fail: success, or the reason as the operator is to read
// it (Polish, or the driver's own text). A read gives WynikZ: its value and the same outcome in
// one, so that a caller cannot take a failed read for an empty one. The picture files use their
// own richer form (WynikPliku) with the same ok()/opis shape.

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

// A read's value with its outcome. On failure the value is the empty one (T{}) and `opis` says
// why. It is a Wynik, so a failure passes on as one.
template <class T> struct WynikZ : Wynik {
  T wartosc{};

  WynikZ() = default;
  WynikZ(T w) : wartosc(std::move(w)) {}
  WynikZ(Wynik w, T v = T{}) : Wynik(std::move(w)), wartosc(std::move(v)) {}

  const T &operator*() const & { return wartosc; }
  T &operator*() & { return wartosc; }
  // A temporary gives its value away (so a loop over a read's value owns it).
  T operator*() && { return std::move(wartosc); }
  const T *operator->() const { return &wartosc; }
  T *operator->() { return &wartosc; }
};

} // namespace imagomet::platform
