/*
 * Builds the camera texts the windows show: the driver-list entries, and the status and error
 * lines made from an event's code and text.
 */
#include "platform/Kamera.h"

namespace imagomet::platform {

QStringList TekstySterownikow(const std::vector<SterownikKamery> &sterowniki) {
  // With no sources the list still gets one entry, so it never comes out empty.
  if (sterowniki.empty())
    return {QStringLiteral("<brak>")};
  QStringList wynik;
  for (const SterownikKamery &s : sterowniki)
    wynik << s.nazwa + u' ' + s.opis;
  return wynik;
}

QString TekstStatusuKamery(int kod, const QString &tekst) {
  QString wynik = QStringLiteral("Status Code: ") + QString::number(kod);
  if (kod != 0)
    wynik += u' ' + tekst;
  return wynik;
}

QString TekstBleduKamery(int kod, const QString &tekst) {
  return QStringLiteral("Error: ") + QString::number(kod) + u' ' + tekst;
}

} // namespace imagomet::platform
