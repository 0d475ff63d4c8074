// imagomet-podajnik PHOTOS_DIR WATCHED_DIR [SECONDS [COUNT]]: drops the photos of PHOTOS_DIR
// (by default the demo part photos) into WATCHED_DIR, one every SECONDS (default 3), COUNT
// photos in all (default: each once), starting over when they run out.
#include "Podajnik.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  bool ok1 = true, ok2 = true;
  const double co = a.size() > 3 ? a[3].toDouble(&ok1) : 3.0;
  const QStringList zdjecia = a.size() > 2 ? imagomet::demo::ZdjeciaDoPodania(a[1]) : QStringList();
  const int ile = a.size() > 4 ? a[4].toInt(&ok2) : int(zdjecia.size());
  QTextStream err(stderr);
  if (a.size() < 3 || a.size() > 5 || !ok1 || !ok2 || co < 0 || ile < 0) {
    err << "usage: imagomet-podajnik PHOTOS_DIR WATCHED_DIR [SECONDS [COUNT]]\n";
    return 2;
  }
  if (zdjecia.isEmpty()) {
    err << "imagomet-podajnik: no photos in " << a[1] << "\n";
    return 1;
  }
  int nr = 1;
  for (int i = 0; i < ile; ++i) {
    if (i > 0)
      QThread::msleep(static_cast<unsigned long>(co * 1000));
    QString blad;
    nr = imagomet::demo::PodajZdjecie(zdjecia[i % zdjecia.size()], a[2], nr, &blad);
    if (!nr) {
      err << "imagomet-podajnik: " << blad << "\n";
      return 1;
    }
    QTextStream(stdout) << zdjecia[i % zdjecia.size()] << " -> " << nr << "\n";
    ++nr;
  }
  return 0;
}
