#pragma once
// The outcome of an operation that can fail: success, or the reason as the operator is to read
// it (Polish, or the driver's own text). The picture files use their own richer form
// (WynikPliku) with the same ok()/opis shape.

#include <QString>
#include <utility>

namespace imagomet::platform {

struct Wynik {
  bool udane = true;
  QString opis; // empty on success

  bool ok() const { return udane; }
  explicit operator bool() const { return udane; }
  static Wynik Blad(QString powod) { return {false, std::move(powod)}; }
};

} // namespace imagomet::platform
