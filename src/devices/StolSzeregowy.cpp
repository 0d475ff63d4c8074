#include "devices/StolSzeregowy.h"

#include "devices/PortCOM.h"
#include "formula/LiczbyTekst.h"

#include <QElapsedTimer>
#include <QIODevice>

namespace imagomet::devices {

float WartoscOdpowiedzi(const QString &odpowiedz) {
  const qsizetype a = odpowiedz.indexOf(u'A');
  return formula::NaLiczbe(a < 0 ? odpowiedz : odpowiedz.mid(a + 1));
}

namespace {
// Everything received so far, including what the system holds but the device has not read yet.
QByteArray czytajOczekujace(QIODevice &port) {
  QByteArray dane = port.readAll();
  while (port.waitForReadyRead(0))
    dane += port.readAll();
  return dane;
}
} // namespace

float OdczytajOs(QIODevice &port, int wejscie) {
  port.write(QByteArray::number(wejscie) + "\r\n");
  port.waitForBytesWritten(OknoOdpowiedziMs);
  QElapsedTimer zegar;
  zegar.start();
  QByteArray odpowiedz;
  for (;;) {
    odpowiedz += czytajOczekujace(port);
    if (odpowiedz.contains('\r'))
      break;
    const qint64 zostalo = OknoOdpowiedziMs - zegar.elapsed();
    if (zostalo < 0)
      break;
    port.waitForReadyRead(int(zostalo) + 1);
  }
  czytajOczekujace(port);
  return WartoscOdpowiedzi(QString::fromLatin1(odpowiedz));
}

void PrzerwaZOdrzucaniem(QIODevice &port, int ms) {
  QElapsedTimer zegar;
  zegar.start();
  for (qint64 zostalo = ms; zostalo > 0; zostalo = ms - zegar.elapsed()) {
    if (port.waitForReadyRead(int(zostalo)))
      port.readAll();
  }
  czytajOczekujace(port);
}

bool StolSzeregowy::otworz(int nrCom, const platform::WejsciaDMX &wejscia) {
  wejscia_ = wejscia;
  return OtworzPortCOM(port_, nrCom, true, true);
}

void StolSzeregowy::zamknij() {
  if (port_.isOpen())
    port_.close();
}

platform::PolozenieStolu StolSzeregowy::GetXYZPom() {
  platform::PolozenieStolu p;
  if (!port_.isOpen())
    return p;
  const std::optional<int> *wejscia[] = {&wejscia_.X, &wejscia_.Y, &wejscia_.Z};
  float *osie[] = {&p.X, &p.Y, &p.Z};
  for (int i = 0; i < 3; ++i) {
    if (*wejscia[i])
      *osie[i] = OdczytajOs(port_, **wejscia[i]);
    if (i < 2)
      PrzerwaZOdrzucaniem(port_, PrzerwaMiedzyOsiamiMs);
  }
  return p;
}

} // namespace imagomet::devices
