#include "app/Start.h"
#include "devices/CzujnikSzeregowy.h"
#include "devices/KameraGStreamer.h"
#include "devices/SkanerSANE.h"
#include "devices/StolSzeregowy.h"
#include "ui/DialogiOkienne.h"
#include "ui/Imagomet.h"
#include "ui/OknaProgramu.h"
#include "ui/Ustawienia.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  imagomet::ui::DialogiOkienne dialogi;
  imagomet::app::StanProgramu stan;
  if (imagomet::app::UruchomStart(stan, dialogi, QCoreApplication::applicationDirPath()) ==
      imagomet::app::WynikStartu::Koniec)
    return 1;
  imagomet::ui::Imagomet okno(stan, dialogi);
  dialogi.ustawRodzica(&okno);
  // The devices live as long as the program; the scanner search starts in the background now.
  imagomet::devices::KameraGStreamer kamera;
  imagomet::devices::SkanerSANE skaner;
  imagomet::devices::StolSzeregowy stol; // the measurement window opens its port
  imagomet::ui::UrzadzeniaOkien urzadzenia{&kamera, &skaner, [] {
                                             // A changed SPC link needs a fresh start.
                                             if (imagomet::ui::RestartProgramu())
                                               QCoreApplication::exit(0);
                                           }};
  urzadzenia.stol = &stol;
  imagomet::devices::CzujnikSzeregowy czujnik;
  urzadzenia.czujnik = &czujnik;
  okno.ustawOkna(imagomet::ui::OknaProgramu(okno, stan, dialogi, urzadzenia));
  // The window asks; ending the program is decided here.
  QObject::connect(&okno, &imagomet::ui::Imagomet::koniecProgramu, &app, [] {
    QCoreApplication::exit(0);
  });
  okno.PoStarcie();
  // Without a window manager "maximised" means nothing; fill the screen ourselves then.
  if (const QScreen *ekran = QGuiApplication::primaryScreen())
    okno.setGeometry(ekran->availableGeometry());
  okno.showMaximized();
  return app.exec();
}
