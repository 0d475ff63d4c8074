// imagomet-demo PROGRAM_DIR: starts the program's start-up on the folder without a window
// (messages go to stderr, questions are answered No) and adds the demo measurement set when the
// folder has no set yet. scripts/run calls it before starting Imagomet.
#include "ZestawDemo.h"
#include "app/Start.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

class DialogiKonsoli final : public imagomet::platform::Dialogi {
public:
  imagomet::platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &,
                                      bool) override {
    QTextStream(stderr) << QString(tekst).replace(QLatin1Char('\r'), QLatin1Char(' ')) << "\n";
    return (przyciski & 0x0F) == 4 ? imagomet::platform::Odpowiedz::Nie
                                   : imagomet::platform::Odpowiedz::OK;
  }
};

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    QTextStream(stderr) << "usage: imagomet-demo PROGRAM_DIR\n";
    return 2;
  }
  DialogiKonsoli d;
  imagomet::app::StanProgramu s;
  if (imagomet::app::UruchomStart(s, d, args[1]) != imagomet::app::WynikStartu::Dalej)
    return 1;
  QString blad;
  if (!imagomet::demo::DodajZestawDemo(s, &blad)) {
    QTextStream(stderr) << "imagomet-demo: " << blad << "\n";
    return 1;
  }
  return 0;
}
