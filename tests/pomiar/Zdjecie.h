#pragma once
// With IMAGOMET_EKRANY set (scripts/screens), the window is photographed into that folder.
#include "TestSupport.h"

#include <QDir>
#include <QWidget>

namespace imagomet::test {

inline void zdjecie(QWidget &w, const char *nazwa) {
  const QString folder = env("IMAGOMET_EKRANY");
  if (!folder.isEmpty())
    w.grab().save(QDir(folder).filePath(QString::fromLatin1(nazwa)));
}

} // namespace imagomet::test
