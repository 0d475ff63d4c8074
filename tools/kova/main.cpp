/*
 * Hands the program's arguments and standard output and error to uruchom, whose result is the exit
 * code.
 */
#include "KovaBaza.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTextStream wyjscie(stdout), bledy(stderr);
  return imagomet::kova::uruchom(QCoreApplication::arguments(), wyjscie, bledy);
}
