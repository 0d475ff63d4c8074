// imagomet-podajnik PHOTOS_DIR WATCHED_DIR [SECONDS [COUNT]]: drops the photos of PHOTOS_DIR
// (by default the demo part photos) into WATCHED_DIR, one every SECONDS (default 3), COUNT
// photos in all (default: each once), starting over when they run out.
#include "Polecenia.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTextStream wyjscie(stdout), bledy(stderr);
  return imagomet::demo::UruchomPodajnik(app.arguments(), wyjscie, bledy);
}
