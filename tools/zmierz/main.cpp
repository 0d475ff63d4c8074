// imagomet-zmierz: measures pictures with a taught set from the command line (Zmierz.h).
// A QGuiApplication on the offscreen platform: the archive pictures carry the overlays' text,
// which needs fonts, and no display is needed.
#include "Zmierz.h"

#include <QGuiApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t przerwanie = 0;

// Only a flag: the run stops after the current picture, so nothing is stored by halves.
extern "C" void naSygnal(int) {
  przerwanie = 1;
}

QString katalogStacji() {
  const QString katalog = qEnvironmentVariable("IMAGOMET_HOME");
  return katalog.isEmpty() ? QCoreApplication::applicationDirPath() : katalog;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  struct sigaction s {};
  s.sa_handler = naSygnal;
  sigemptyset(&s.sa_mask);
  sigaction(SIGINT, &s, nullptr);
  sigaction(SIGTERM, &s, nullptr);

  QTextStream wyjscie(stdout);
  QTextStream bledy(stderr);
  imagomet::zmierz::Srodowisko srodowisko{wyjscie, bledy};
  srodowisko.katalogDomyslny = katalogStacji();
  srodowisko.terminal = isatty(STDERR_FILENO) != 0;
  srodowisko.przerwano = [] { return przerwanie != 0; };
  return imagomet::zmierz::Uruchom(app.arguments(), srodowisko);
}
