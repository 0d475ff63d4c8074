#pragma once
// The camera as the session windows and the settings window see it: a list of capture sources
// ("drivers"), one of them selected, a live picture, the current frame saved as a BMP file, and
// status and error events carrying a code and a text for the windows' status lines.
//
// The real adapter (devices/KameraGStreamer) lists V4L2 cameras; tests of the windows use a
// scripted stand-in. Everything here is called on the user-interface thread.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace imagomet::platform {

// One capture source: its two description texts (a name and where it is).
struct SterownikKamery {
  QString nazwa;
  QString opis;
};

// A frame size and pixel format the source offers ("Format"). An empty `piksele` leaves the
// pixel format to the source.
struct FormatKamery {
  int szerokosc = 0;
  int wysokosc = 0;
  QString piksele; // the source's own name: "YUY2", "MJPG", "BGRx", ...
  bool operator==(const FormatKamery &) const = default;
  bool pusty() const { return szerokosc <= 0 || wysokosc <= 0; }
};

// One adjustable setting of the source ("Źródło"): brightness, contrast, exposure, ...
struct KontrolkaKamery {
  enum class Rodzaj { Liczba, TakNie, Lista };
  quint32 id = 0;
  QString nazwa;
  Rodzaj rodzaj = Rodzaj::Liczba;
  int min = 0;
  int max = 0;
  int krok = 1;
  int domyslna = 0;
  int wartosc = 0;
  std::vector<std::pair<int, QString>> pozycje; // Lista: value and caption of each entry
};

// Codes of the status and error events.
enum KodStatusuKamery { KameraPolaczona = 0, KameraPodglad = 1, KameraZapisalaKlatke = 2 };
enum KodBleduKamery {
  KameraBrakZrodla = 1,     // no source of that number, or none selected
  KameraNieRusza = 2,       // the source would not start
  KameraBrakKlatki = 3,     // no frame arrived in time
  KameraBladZapisu = 4,     // the BMP could not be written
  KameraBladStrumienia = 5, // the source failed while running (unplugged, busy, ...)
};

class Kamera : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  // The sources found, in the order of their numbers (0-based, the setting `LiczbaGlowic`).
  virtual std::vector<SterownikKamery> sterowniki() = 0;
  // Connects source `numer` and starts it; false (and an error event) when it cannot run.
  virtual bool wybierzSterownik(int numer) = 0;
  virtual int wybranySterownik() const = 0; // -1: none

  // While on, each new live frame is announced by `nowaKlatka`.
  virtual void pokazPodglad(bool wlacz) = 0;
  // The newest frame (Format_RGB32), null before the first one.
  virtual QImage ostatniaKlatka() = 0;
  // Writes the current frame to `plikBMP`; true on success, otherwise an error event.
  virtual bool zapiszKlatke(const QString &plikBMP) = 0;

  // "Format": what the source offers and the one in use (empty: the source's own choice).
  virtual std::vector<FormatKamery> formaty() = 0;
  virtual FormatKamery format() const = 0;
  virtual bool ustawFormat(const FormatKamery &f) = 0;

  // "Źródło": the source's own settings, read fresh; setting one takes effect at once.
  virtual std::vector<KontrolkaKamery> kontrolki() = 0;
  virtual bool ustawKontrolke(quint32 id, int wartosc) = 0;

signals:
  void nowaKlatka();
  void status(int kod, const QString &tekst);
  void blad(int kod, const QString &tekst);
};

// The entries of the driver list: both texts joined by a blank, or the single "<brak>".
QStringList TekstySterownikow(const std::vector<SterownikKamery> &sterowniki);

// The session windows' camera status line: "Status Code: " & code, and " " & text when the
// code is not 0; an error event "Error: " & code & " " & text.
QString TekstStatusuKamery(int kod, const QString &tekst);
QString TekstBleduKamery(int kod, const QString &tekst);

} // namespace imagomet::platform
