#include "platform/Tlumaczenia.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace imagomet::platform {

bool ZaladujTlumaczenieQt() {
  static QTranslator *tlumacz = nullptr;
  if (tlumacz)
    return true;
  auto t = std::make_unique<QTranslator>();
  // Polish whatever the account's locale: the program's own texts are Polish too.
  if (!t->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  if (!QCoreApplication::installTranslator(t.get()))
    return false;
  tlumacz = t.release();
  return true;
}

} // namespace imagomet::platform
