#pragma once
// The measuring table's rulers on a serial port (9600,N,8,1, DTR and RTS on), read through the
// multiplexer: the input number and CR LF select a ruler, which answers with its reading after
// an "A", ending with CR.

#include "platform/StolPomiarowy.h"

#include <QSerialPort>

class QIODevice;

namespace imagomet::devices {

// Times of the exchange, in milliseconds of the monotonic clock.
inline constexpr int OknoOdpowiedziMs = 500;      // a reply is collected for at most this long
inline constexpr int PrzerwaMiedzyOsiamiMs = 100; // after X and after Y

// The value of a reply: the text after the first "A" (the whole text without one), read with
// NaLiczbe; 0 for an empty or non-numeric reply.
float WartoscOdpowiedzi(const QString &odpowiedz);

// One axis: sends `wejscie` and CR LF, collects the reply until it holds a CR or the window has
// passed, then discards whatever else is waiting. Works on any open device whose
// waitForReadyRead blocks (a serial port, a pseudo-terminal).
float OdczytajOs(QIODevice &port, int wejscie);

// Waits `ms`, reading and discarding anything that arrives.
void PrzerwaZOdrzucaniem(QIODevice &port, int ms);

class StolSzeregowy final : public platform::StolPomiarowy {
public:
  bool otworz(int nrCom, const platform::WejsciaDMX &wejscia) override;
  void zamknij() override;
  bool otwarty() const override { return port_.isOpen(); }
  platform::PolozenieStolu GetXYZPom() override;

private:
  QSerialPort port_;
  platform::WejsciaDMX wejscia_;
};

} // namespace imagomet::devices
