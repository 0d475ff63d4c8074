// imagomet-demo PROGRAM_DIR: starts the program's start-up on the folder without a window
// (messages go to stderr, questions are answered No) and adds the demo measurement set when the
// folder has no set yet. scripts/run calls it before starting Imagomet.
#include "Polecenia.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTextStream bledy(stderr);
  return imagomet::demo::UruchomDemo(app.arguments(), bledy, isatty(STDERR_FILENO) == 1);
}
