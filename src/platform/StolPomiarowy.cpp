/*
 * Turns a port number into the measurement window's opening outcome, and formats a table position
 * for the status line with each number in the current locale.
 */
#include "platform/StolPomiarowy.h"

#include <QCoreApplication>
#include <QLocale>

namespace imagomet::platform {

OtwarcieStolu OtworzStol(StolPomiarowy &stol, std::optional<int> nrCom, const WejsciaDMX &wejscia) {
  // No port set: the table is unavailable, and the message stays empty, so nothing is shown.
  if (!nrCom)
    return {};
  if (stol.otworz(*nrCom, wejscia))
    return {true, {}};
  return {false, QCoreApplication::translate(
                     "StolPomiarowy",
                     "Próba otwarcia portu COM numer %1 nie powiodła się. Odczyt wartości "
                     "liniałów pomiarowych niemożliwy !")
                     .arg(*nrCom)};
}

namespace {
QString liczba(float v) {
  // Seven significant digits is what a single holds; more would show its binary noise
  // (12.345 as 12.3450002670288).
  QLocale l;
  // Without grouping, 12345.6 is written as one unbroken number.
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(double(v), 'g', 7);
}
} // namespace

QString TekstPolozenia(const PolozenieStolu &p) {
  return QStringLiteral("X=") + liczba(p.X) + QStringLiteral("   Y=") + liczba(p.Y) +
         QStringLiteral("   Z=") + liczba(p.Z);
}

} // namespace imagomet::platform
