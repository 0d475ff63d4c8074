#include "platform/StolPomiarowy.h"

#include <QLocale>

namespace imagomet::platform {

OtwarcieStolu OtworzStol(StolPomiarowy &stol, std::optional<int> nrCom, const WejsciaDMX &wejscia) {
  if (!nrCom)
    return {};
  if (stol.otworz(*nrCom, wejscia))
    return {true, {}};
  return {false, QStringLiteral("Próba otwarcia portu COM numer ") + QString::number(*nrCom) +
                     QStringLiteral(
                         " nie powiodła się. Odczyt wartości liniałów pomiarowych niemożliwy !")};
}

namespace {
QString liczba(float v) {
  // Seven significant digits is what a single holds; more would show its binary noise
  // (12.345 as 12.3450002670288).
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(double(v), 'g', 7);
}
} // namespace

QString TekstPolozenia(const PolozenieStolu &p) {
  return QStringLiteral("X=") + liczba(p.X) + QStringLiteral("   Y=") + liczba(p.Y) +
         QStringLiteral("   Z=") + liczba(p.Z);
}

} // namespace imagomet::platform
