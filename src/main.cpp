#include "app/Imagomet.h"
#include "app/Start.h"
#include "platform/Komunikat.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  imagomet::platform::DialogiOkienne dialogi;
  imagomet::app::StanProgramu stan;
  if (imagomet::app::UruchomStart(stan, dialogi, QCoreApplication::applicationDirPath()) ==
      imagomet::app::WynikStartu::Koniec)
    return 1;
  imagomet::app::Imagomet okno(stan, dialogi);
  dialogi.ustawRodzica(&okno);
  okno.PoStarcie();
  // Without a window manager "maximised" means nothing; fill the screen ourselves then.
  if (const QScreen *ekran = QGuiApplication::primaryScreen())
    okno.setGeometry(ekran->availableGeometry());
  okno.showMaximized();
  return app.exec();
}
