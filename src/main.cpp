#include "app/LogikaUstawien.h"
#include "app/Start.h"
#include "devices/CzujnikSzeregowy.h"
#include "devices/KameraGStreamer.h"
#include "devices/SkanerSANE.h"
#include "devices/StolSzeregowy.h"
#include "platform/Tlumaczenia.h"
#include "ui/DialogiOkienne.h"
#include "ui/Imagomet.h"
#include "ui/OknaProgramu.h"
#include "ui/Ustawienia.h"
#include "ui/wspolne/PracaZPostepem.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace imagomet {

// The station folder: the executable's, as it always was, unless IMAGOMET_HOME names one (the
// installed package's launcher gives each user a folder of their own there).
QString KatalogStacji() {
  const QString katalog = qEnvironmentVariable("IMAGOMET_HOME");
  return katalog.isEmpty() ? QCoreApplication::applicationDirPath() : QDir(katalog).absolutePath();
}

// With IMAGOMET_PO_STARCIE set (the installation's test, the start-up benchmark) the program
// ends as soon as its main window is shown and painted, and says so on stdout at that moment
// (the end itself waits for the scanner search); a value naming a .png file gets the picture.
void ZakonczPoStarcie(QWidget &okno) {
  if (!qEnvironmentVariableIsSet("IMAGOMET_PO_STARCIE"))
    return;
  QTimer::singleShot(0, &okno, [&okno] {
    const QImage obraz = okno.grab().toImage();
    std::fputs("imagomet: main window painted\n", stdout);
    std::fflush(stdout);
    const QString plik = qEnvironmentVariable("IMAGOMET_PO_STARCIE");
    if (plik.endsWith(QLatin1String(".png")) && !obraz.save(plik))
      QCoreApplication::exit(1);
    else
      QCoreApplication::exit(0);
  });
}

} // namespace imagomet

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  // The language: the station's setting, else the system's (LANG); Polish by default.
  imagomet::platform::ZaladujTlumaczenia(imagomet::platform::JezykProgramu(
      imagomet::app::JezykStacji(imagomet::KatalogStacji()), qEnvironmentVariable("LANG")));
  imagomet::ui::DialogiOkienne dialogi;
  imagomet::app::StanProgramu stan;
  // Held until the program ends; a second program on this folder is warned.
  const auto blokada = imagomet::app::ZablokujStacje(imagomet::KatalogStacji(), dialogi);
  // A large own database's upgrade shows its progress (the dialog ends with the start-up).
  auto postepBazy = std::make_unique<imagomet::ui::PostepNaMiejscu>(
      QCoreApplication::translate("main", "Imagomet - uruchamianie"),
      QCoreApplication::translate("main", "Tej pracy nie można przerwać: baza danych zmienia się "
                                          "w całości albo wcale."));
  if (imagomet::app::UruchomStart(stan, dialogi, imagomet::KatalogStacji(),
                                  &postepBazy->postep()) == imagomet::app::WynikStartu::Koniec)
    return 1;
  postepBazy.reset();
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
  QObject::connect(&okno, &imagomet::ui::Imagomet::koniecProgramu, &app,
                   [] { QCoreApplication::exit(0); });
  okno.PoStarcie();
  // Without a window manager "maximised" means nothing; fill the screen ourselves then.
  if (const QScreen *ekran = QGuiApplication::primaryScreen())
    okno.setGeometry(ekran->availableGeometry());
  okno.showMaximized();
  imagomet::ZakonczPoStarcie(okno);
  return app.exec();
}
