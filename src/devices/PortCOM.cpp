/*
 * Opens a serial port by COM number at fixed 9600,N,8,1 settings, then sets DTR and RTS.
 */
#include "devices/PortCOM.h"

#include "platform/PortyCOM.h"

namespace imagomet::devices {

bool OtworzPortCOM(QSerialPort &port, int numer, bool dtr, bool rts) {
  // An open port is closed first, so the new name and settings take effect.
  if (port.isOpen())
    port.close();
  const QString sciezka = platform::SciezkaPortuCOM(numer);
  if (sciezka.isEmpty())
    return false;
  port.setPortName(sciezka);
  port.setBaudRate(QSerialPort::Baud9600);
  port.setParity(QSerialPort::NoParity);
  port.setDataBits(QSerialPort::Data8);
  port.setStopBits(QSerialPort::OneStop);
  port.setFlowControl(QSerialPort::NoFlowControl);
  if (!port.open(QIODevice::ReadWrite))
    return false;
  // Modem lines are set after opening; clearError drops any error they leave.
  port.setDataTerminalReady(dtr);
  port.setRequestToSend(rts);
  port.clearError();
  return true;
}

} // namespace imagomet::devices
