#include "devices/CzujnikSzeregowy.h"

#include "devices/PortCOM.h"

namespace imagomet::devices {

bool CzujnikSzeregowy::otworz(int nrComE) {
  // The sensor is powered from RTS; DTR stays off. On a port without modem lines DSR reads low.
  return OtworzPortCOM(port_, nrComE, false, true);
}

void CzujnikSzeregowy::zamknij() {
  if (port_.isOpen())
    port_.close();
}

bool CzujnikSzeregowy::DSR() {
  if (!port_.isOpen())
    return false;
  const bool wysoki = port_.pinoutSignals() & QSerialPort::DataSetReadySignal;
  // Polled every 10 ms: an error left standing would otherwise be reported on every later call.
  port_.clearError();
  return wysoki;
}

} // namespace imagomet::devices
