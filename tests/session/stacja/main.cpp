// A measuring station for the kill and load tests: starts on the KOVA database the registry
// names, then saves `liczba` samples of two linked parameters through the session, printing
// "zapisano k" after each commit. Exit code 0 when every save succeeded.
//   imagomet_stacja <program folder> <station number> <liczba> [ponawiaj]
// With "ponawiaj" a failed save is tried again, as an operator would press save again while the
// sample stays in the window ("blad k" is printed for each failed try); the fault drills use it.
// With "tabele" instead it is a station without the SPC program (table mode): each sample goes
// to the two results files in Pliki/, every value reading "station/sample/part".
#include "Stacja.h"
#include "app/Start.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"

#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <cstdio>
#include <cstring>

using namespace imagomet;

namespace {

// Any box is a failure here: say it and answer No.
class DialogiStacji final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &tekst, int, const QString &, bool) override {
    std::fprintf(stderr, "komunikat: %s\n", qPrintable(tekst));
    ++liczba;
    return platform::Odpowiedz::Nie;
  }
  int liczba = 0;
};

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4 && !(argc == 5 && (std::strcmp(argv[4], "tabele") == 0 ||
                                   std::strcmp(argv[4], "ponawiaj") == 0)))
    return 3;
  const bool ponawiaj = argc == 5 && QByteArray(argv[4]) == "ponawiaj";
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const int nr = std::atoi(argv[2]);
  const int liczba = std::atoi(argv[3]);
  const bool tabele = argc == 5 && !ponawiaj;
  DialogiStacji d;
  app::StanProgramu s;
  if (tabele)
    s.KatalogProgramu = folder; // the session needs nothing else in table mode
  else if (app::UruchomStart(s, d, folder) != app::WynikStartu::Dalej || !s.AnalitykaSPC)
    return 4;
  d.liczba = 0;
  s.RekordUstawien.CzyEndPom = false;
  s.RekordUstawien.ArchiwumP = folder;
  s.RekordUstawien.OznaczenieS = QStringLiteral("S%1").arg(nr);
  sets::WybranyZestaw z;
  auto &r = z.RekordZestawu.emplace();
  r.ID = 1;
  r.LiczbaP = test::CzesciStacji;
  r.LiczbaO = 1;
  z.ParametryZestawu = {test::ParametrStacji(1, 1), test::ParametrStacji(2, 2)};
  const QString obraz = folder + QStringLiteral("/czesc.bmp");
  QImage o(32, 24, QImage::Format_RGB32);
  o.fill(Qt::white);
  if (!platform::ZapiszBMP(o, obraz).ok())
    return 5;
  session::SesjaPomiarowa sesja(s, z, d);
  for (int k = 0; k < liczba; ++k) {
    sesja.SciezkiObrazow[0][0] = obraz;
    for (int c = 1; c <= test::CzesciStacji; ++c)
      for (int w = 1; w <= 2; ++w)
        sesja.wyniki(w, c).ustaw(tabele ? QStringLiteral("%1/%2/%3").arg(nr).arg(k).arg(c)
                                        : test::WartoscStacji(nr, k, c));
    const session::IDDanych id{{QStringLiteral("S%1").arg(nr), QString::number(k)}};
    if (ponawiaj) {
      int proby = 0;
      while (!sesja.Zapisz(id, QDateTime::currentDateTime()).ok()) {
        std::printf("blad %d\n", k);
        std::fflush(stdout);
        if (++proby == 300)
          return 2;
        QThread::msleep(100);
      }
      d.liczba = 0;
    } else if (!sesja.Zapisz(id, QDateTime::currentDateTime()).ok() || d.liczba > 0) {
      return 2;
    }
    std::printf("zapisano %d\n", k);
    std::fflush(stdout);
  }
  return 0;
}
