#pragma once
// The scanner as the windows see it, with the three calls the sessions make:
// `TWAIN_IsAvailable` (a device exists), choosing the device (the source dialog in ui/ shows
// `zrodla()` and calls `wybierzZrodlo`), and `TWAIN_AcquireToFilename` (scan into a BMP file,
// 0 on success).
//
// Finding the devices can take seconds, so it runs off the user-interface thread: the list is
// empty until the first search ends, and `listaZmieniona` tells the windows when it has.
// Nothing here ever waits for the search.

#include "platform/Postep.h"

#include <QObject>
#include <QString>

#include <vector>

namespace imagomet::platform {

struct ZrodloSkanera {
  QString nazwa; // the device's own name, used to select it ("test:0", "genesys:libusb:001:004")
  QString opis;  // maker and model, for the operator
};

class Skaner : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  // The devices found by the last finished search (empty while the first one runs).
  virtual std::vector<ZrodloSkanera> zrodla() const = 0;
  virtual bool listaGotowa() const = 0;
  // Starts a new search in the background; `listaZmieniona` follows.
  virtual void odswiezListe() = 0;

  // The device scans go to; empty means the first one found.
  virtual QString wybraneZrodlo() const = 0;
  virtual void wybierzZrodlo(const QString &nazwa) = 0;

  // Whether a search is under way (the first one, or one `odswiezListe` started).
  virtual bool szuka() const = 0;
  // Stops waiting for the search under way: the list (and `listaGotowa`) stays as it was and
  // `listaZmieniona` follows at once (a device probe in progress cannot be interrupted; its late
  // answer is dropped).
  virtual void przerwijSzukanie() = 0;

  // Non-zero when at least one device was found.
  int TWAIN_IsAvailable() const { return zrodla().empty() ? 0 : 1; }
  // Scans one page into the BMP file `plik`: 0 on success, otherwise non-zero and no file is
  // left behind. The window stays responsive while the scanner works. With `postep`, says how
  // much of the page has come and stops the scanner when asked to (non-zero, no file).
  virtual int TWAIN_AcquireToFilename(const QString &plik, Postep *postep) = 0;
  int TWAIN_AcquireToFilename(const QString &plik) {
    return TWAIN_AcquireToFilename(plik, nullptr);
  }

signals:
  void listaZmieniona();
};

} // namespace imagomet::platform
