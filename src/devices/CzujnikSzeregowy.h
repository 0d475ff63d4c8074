#pragma once
// The start sensor on a serial port: DTR off, RTS on (the sensor is powered from RTS), the
// switch read from DSR.

#include "platform/CzujnikStartu.h"

#include <QSerialPort>

namespace imagomet::devices {

class CzujnikSzeregowy final : public platform::CzujnikStartu {
public:
  bool otworz(int nrComE) override;
  void zamknij() override;
  bool DSR() override;

private:
  QSerialPort port_;
};

} // namespace imagomet::devices
