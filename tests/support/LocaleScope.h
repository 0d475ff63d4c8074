#pragma once
// Makes a locale the default for the lifetime of the object (number texts follow QLocale()).

#include <QLocale>

namespace imagomet::test {

class LocaleScope {
public:
  explicit LocaleScope(const QString &name) : saved_(QLocale()) {
    QLocale::setDefault(QLocale(name));
  }
  ~LocaleScope() { QLocale::setDefault(saved_); }
  LocaleScope(const LocaleScope &) = delete;
  LocaleScope &operator=(const LocaleScope &) = delete;

private:
  QLocale saved_;
};

// The two locales every number text is checked in.
inline const char *const kLocales[] = {"C", "pl_PL"};

} // namespace imagomet::test
