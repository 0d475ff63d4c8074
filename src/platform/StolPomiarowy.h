#pragma once
// The measuring table's X, Y and Z rulers, read through a multiplexer on a serial port. The
// measurement window opens the port when it loads and reads all three axes at every point
// capture; the real adapter is devices/StolSzeregowy, tests of the windows use a stand-in.

#include "platform/TekstStaly.h"

#include <QString>

#include <optional>

namespace imagomet::platform {

// Readings in the rulers' own unit (`PolozenieStolu`).
struct PolozenieStolu {
  float X = 0;
  float Y = 0;
  float Z = 0;
  bool operator==(const PolozenieStolu &) const = default;
};

// Multiplexer inputs of the X, Y and Z rulers (`NrDMX1`..`NrDMX3`); none: that axis reads 0.
struct WejsciaDMX {
  std::optional<int> X, Y, Z;
};

class StolPomiarowy {
public:
  virtual ~StolPomiarowy() = default;
  // Opens port `nrCom` (closing it first when open); false when it cannot be opened.
  virtual bool otworz(int nrCom, const WejsciaDMX &wejscia) = 0;
  virtual void zamknij() = 0;
  virtual bool otwarty() const = 0;
  // Reads X, Y, Z in this order; may block for up to 3 x 500 ms plus the 2 x 100 ms pauses.
  virtual PolozenieStolu GetXYZPom() = 0;
};

// The window's opening step: `StolDostepny`, and the message to show when the port would not
// open (empty when there is nothing to say).
struct OtwarcieStolu {
  bool StolDostepny = false;
  QString komunikat;
};
OtwarcieStolu OtworzStol(StolPomiarowy &stol, std::optional<int> nrCom, const WejsciaDMX &wejscia);

inline constexpr int IkonaKomunikatuStolu = 16; // the stop icon
inline constexpr TekstStaly TytulKomunikatuStolu{"StolPomiarowy",
                                                 QT_TRANSLATE_NOOP("StolPomiarowy", "UWAGA !!!")};
inline constexpr TekstStaly TekstStolNiedostepny{
    "StolPomiarowy", QT_TRANSLATE_NOOP("StolPomiarowy", "Stół pomiarowy niedostępny")};

// Status field 4 after a reading: "X=" & X & "   Y=" & Y & "   Z=" & Z, each number in single
// precision with the locale's decimal separator.
QString TekstPolozenia(const PolozenieStolu &p);

} // namespace imagomet::platform
