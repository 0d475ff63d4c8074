#pragma once
// A fixed operator text kept as a named constant. It holds its Polish source and translates it
// each time it is read, so a constant made before the program chose its language still speaks
// that language; callers use it wherever a QString goes.

#include <QCoreApplication>
#include <QString>

#include <cstddef>

namespace imagomet::platform {

class TekstStaly {
public:
  // Both pointers name string literals; the source is marked for lupdate with QT_TRANSLATE_NOOP.
  // No source (nullptr) is the empty text.
  constexpr TekstStaly(const char *kontekst, const char *zrodlo)
      : kontekst_(kontekst), zrodlo_(zrodlo) {}
  constexpr explicit TekstStaly(std::nullptr_t) : kontekst_(nullptr), zrodlo_(nullptr) {}

  QString tekst() const {
    return zrodlo_ ? QCoreApplication::translate(kontekst_, zrodlo_) : QString();
  }
  operator QString() const { return tekst(); }
  bool isEmpty() const { return !zrodlo_ || !*zrodlo_; }

private:
  const char *kontekst_;
  const char *zrodlo_;
};

inline bool operator==(const TekstStaly &a, const QString &b) {
  return a.tekst() == b;
}
inline bool operator==(const QString &a, const TekstStaly &b) {
  return a == b.tekst();
}
inline QString operator+(const TekstStaly &a, const QString &b) {
  return a.tekst() + b;
}
inline QString operator+(const QString &a, const TekstStaly &b) {
  return a + b.tekst();
}

} // namespace imagomet::platform
