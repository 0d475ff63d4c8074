#pragma once
// The start sensor of the automatic measurement: a switch wired to the DSR line of a serial
// port (DTR off, RTS on; no data is exchanged). The real adapter is devices/CzujnikSzeregowy;
// tests of the automatic window script the line with a stand-in, since pseudo-terminals have
// no modem lines.

#include "platform/TekstStaly.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace imagomet::platform {

class CzujnikStartu {
public:
  virtual ~CzujnikStartu() = default;
  // Opens port `nrComE` with DTR off and RTS on (closing it first when open).
  virtual bool otworz(int nrComE) = 0;
  virtual void zamknij() = 0;
  // The DSR line; false when the port is closed or the line cannot be read.
  virtual bool DSR() = 0;
};

inline constexpr TekstStaly KomunikatPortuCzujnika{
    "CzujnikStartu",
    QT_TRANSLATE_NOOP("CzujnikStartu",
                      "Niepoprawnie skonfigurowany COM czujnika sterującego pomiarem "
                      "automatycznym.\r\r                    Wyłączam możliwość wykonywania "
                      "pomiaru automatycznego !")};
inline constexpr TekstStaly TytulKomunikatuCzujnika{
    "CzujnikStartu", QT_TRANSLATE_NOOP("CzujnikStartu", "Uwaga !!!")};

// Polls the DSR line every 10 ms while the window waits (`Timer1`) and says once when the line
// reaches the awaited state: high for the start signal, low for the part to be taken away.
class StraznikStartu : public QObject {
  Q_OBJECT
public:
  explicit StraznikStartu(CzujnikStartu &czujnik, QObject *parent = nullptr);

  void czekajNa(bool wysoki); // starts polling (the first look is at once)
  void przerwij();
  bool czeka() const { return zegar_.isActive(); }

signals:
  void osiagnieto();

private:
  void sprawdz();

  CzujnikStartu &czujnik_;
  QTimer zegar_;
  bool cel_ = true;
};

} // namespace imagomet::platform
