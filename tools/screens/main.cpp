// imagomet-screens: renews the screens kept in docs/. Run it on a real display (scripts/screens
// starts Xvfb for it): each scene's window is shown, given time to paint, and the display is
// photographed; the two folders of dialogs are drawn by the dialogs themselves.
//
//   imagomet-screens DOCS [NAME...]   every screen, or the named scenes and folders: the scenes
//                                     into DOCS/<scene>.png, the folder "ekrany" (the set
//                                     editors) into DOCS/ekrany/, the folder "screens" (login,
//                                     settings, quality records) into DOCS/screens/
//   imagomet-screens --list
//   imagomet-screens --raport FILE.pdf   the demo parameter's PDF report (docs/raport-pdf.png)

#include "Ekrany.h"
#include "platform/Rejestr.h"
#include "platform/Tlumaczenia.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

using imagomet::ekrany::Sceny;

namespace {

// The folders of dialogs: name (also the folder in docs/), what it holds, how it is drawn.
struct Folder {
  QString nazwa, opis;
  bool (*rysuj)(const QString &katalog);
};

const Folder Foldery[] = {
    {QStringLiteral("ekrany"), QStringLiteral("The set editors' dialogs on a demo set"),
     imagomet::ekrany::EkranyEdytorow},
    {QStringLiteral("screens"),
     QStringLiteral("The login, settings and quality-record windows on a demo KOVA database"),
     imagomet::ekrany::EkranyZapisow},
};

// A private settings home for what follows: the tool never touches a real KOVA_SPC
// configuration.
void prywatneUstawienia(const QTemporaryDir &katalog) {
  qputenv("XDG_CONFIG_HOME", katalog.path().toUtf8());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, katalog.path());
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  QStringList args = app.arguments().mid(1);
  if (args.value(0) == QLatin1String("--list")) {
    for (const auto &s : Sceny())
      out << s.plik << "\t" << s.opis << "\n";
    for (const auto &f : Foldery)
      out << f.nazwa << "/\t" << f.opis << "\n";
    return 0;
  }
  if (args.value(0) == QLatin1String("--raport") && args.size() == 2) {
    QTemporaryDir katalog;
    prywatneUstawienia(katalog);
    if (imagomet::ekrany::RaportDemo(katalog.path(), args[1]))
      return 0;
    err << args[1] << ": the report could not be written\n";
    return 1;
  }
  if (args.isEmpty()) {
    err << "usage: imagomet-screens DOCS [SCENE|FOLDER...] | --list | --raport FILE.pdf\n";
    return 2;
  }
  const QString cel = args.takeFirst();
  QDir().mkpath(cel);
  int bledy = 0;
  // The dialogs first: no scene's window has been activated yet, so none of them is drawn as
  // the one with the keyboard focus.
  for (const auto &f : Foldery) {
    if (!args.isEmpty() && !args.contains(f.nazwa))
      continue;
    QTemporaryDir katalog;
    prywatneUstawienia(katalog);
    if (!f.rysuj(cel + QLatin1Char('/') + f.nazwa)) {
      err << f.nazwa << ": not every picture could be made\n";
      ++bledy;
    }
  }
  for (const auto &s : Sceny()) {
    if (!args.isEmpty() && !args.contains(s.plik))
      continue;
    // The English scenes ("en-...", the last ones) in English.
    if (s.plik.startsWith(QLatin1String("en-")) &&
        !imagomet::platform::ZaladujTlumaczenia(QStringLiteral("en")))
      err << s.plik << ": the English translation could not be loaded\n";
    // Each scene gets its own program folder and its own settings store.
    QTemporaryDir katalog;
    prywatneUstawienia(katalog);
    auto scena = s.zbuduj(katalog.path());
    if (!scena.okno) {
      err << s.plik << ": the scene could not be built\n";
      ++bledy;
      continue;
    }
    scena.okno->move(0, 0);
    scena.okno->show();
    scena.okno->raise();
    scena.okno->activateWindow();
    QEventLoop czekaj;
    QTimer::singleShot(700, &czekaj, &QEventLoop::quit);
    czekaj.exec();
    const QRect r = scena.okno->frameGeometry();
    const QPixmap zdjecie =
        QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const QString plik = cel + QLatin1Char('/') + s.plik + QStringLiteral(".png");
    if (!zdjecie.save(plik)) {
      err << plik << ": cannot be written\n";
      ++bledy;
    } else {
      out << plik << "\n";
    }
    scena.okno->hide();
  }
  return bledy ? 1 : 0;
}
