#include "devices/CzujnikSzeregowy.h"

#include "platform/PortyCOM.h"

namespace imagomet::devices {

bool CzujnikSzeregowy::otworz(int nrComE) {
  zamknij();
  const QString sciezka = platform::SciezkaPortuCOM(nrComE);
  if (sciezka.isEmpty())
    return false;
  port_.setPortName(sciezka);
  if (!port_.open(QIODevice::ReadWrite))
    return false;
  // Where the lines cannot be set (a pseudo-terminal) the port still counts as open: the error
  // is the device's, and DSR then simply reads low.
  port_.setDataTerminalReady(false);
  port_.setRequestToSend(true);
  port_.clearError();
  return true;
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
