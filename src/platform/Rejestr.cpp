#include "platform/Rejestr.h"

#include "platform/Pliki.h"

#include <QSettings>

namespace imagomet::platform {

namespace {
QSettings magazyn() {
  return QSettings(QSettings::UserScope, QStringLiteral("KOVA_SPC"));
}
} // namespace

QString CzytajRejestr(const QString &sekcja, const QString &nazwa) {
  auto s = magazyn();
  return s.value(sekcja + QLatin1Char('/') + nazwa).toString();
}

void ZapiszRejestr(const QString &sekcja, const QString &nazwa, const QString &wartosc) {
  // The values include the database password: the file is owner-only before it holds any.
  PlikPrywatny(magazyn().fileName());
  auto s = magazyn();
  s.setValue(sekcja + QLatin1Char('/') + nazwa, wartosc);
  s.sync();
}

void UsunRejestr(const QString &sekcja, const QString &nazwa) {
  auto s = magazyn();
  s.remove(nazwa.isEmpty() ? sekcja : sekcja + QLatin1Char('/') + nazwa);
  s.sync();
}

} // namespace imagomet::platform
