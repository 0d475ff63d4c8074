#pragma once
// Cameras through GStreamer. The sources are the V4L2 cameras the device monitor finds, plus
// GStreamer's test picture when the environment variable IMAGOMET_KAMERA_TESTOWA is set (its
// value names the pattern: "smpte", "ball", "smpte100", ...; any other value gives "smpte"),
// so demonstrations and tests have a camera on a machine without one.
//
// A selected source runs until another is selected or the object goes:
//   source ! capsfilter (the chosen Format) ! [jpegdec] ! videoconvert ! BGRA ! appsink
// The sink keeps only the newest frame, and saving writes that frame: what the operator saw
// when pressing the button, without waiting for the next one.

#include "platform/Kamera.h"

#include <memory>

namespace imagomet::devices {

inline constexpr const char *ZmiennaKameryTestowej = "IMAGOMET_KAMERA_TESTOWA";

class KameraGStreamer final : public platform::Kamera {
  Q_OBJECT
public:
  explicit KameraGStreamer(QObject *parent = nullptr);
  ~KameraGStreamer() override;

  // Lists the sources afresh (the device monitor answers at once).
  std::vector<platform::SterownikKamery> sterowniki() override;
  // Starts the source and waits (at most 3 s) for its first frame, so a camera that is busy,
  // unplugged or refuses the format is reported here, not at the first grab.
  bool wybierzSterownik(int numer) override;
  int wybranySterownik() const override;
  void pokazPodglad(bool wlacz) override;
  QImage ostatniaKlatka() override;
  bool zapiszKlatke(const QString &plikBMP) override;
  std::vector<platform::FormatKamery> formaty() override;
  platform::FormatKamery format() const override;
  // Restarts the selected source in the new format. When the source refuses it, the error is
  // reported, the previous format comes back and the result is false.
  bool ustawFormat(const platform::FormatKamery &f) override;
  std::vector<platform::KontrolkaKamery> kontrolki() override;
  bool ustawKontrolke(quint32 id, int wartosc) override;

private:
  struct Stan;
  std::unique_ptr<Stan> s_;
};

// Frame sizes offered for a source whose caps give a range, not a list (the test picture).
inline constexpr std::pair<int, int> TypoweRozmiary[] = {{320, 240},   {640, 480},  {800, 600},
                                                         {1024, 768},  {1280, 720}, {1280, 1024},
                                                         {1920, 1080}, {2592, 1944}};

} // namespace imagomet::devices
