#pragma once
// Opening a serial port by its COM number, as both serial devices do.

#include <QSerialPort>

namespace imagomet::devices {

// Opens COM `numer` (platform/PortyCOM's rule) at 9600,N,8,1 without flow control, then sets
// DTR and RTS. A port whose modem lines cannot be set (a pseudo-terminal) still counts as open:
// reading and writing work there, and the error is cleared so it is not reported again later.
bool OtworzPortCOM(QSerialPort &port, int numer, bool dtr, bool rts);

} // namespace imagomet::devices
