#include "platform/Tlumaczenia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace imagomet::platform {

namespace {

// What the last call installed; they live until the next call replaces them.
std::vector<std::unique_ptr<QTranslator>> &Zainstalowane() {
  static std::vector<std::unique_ptr<QTranslator>> t;
  return t;
}

bool Zainstaluj(std::unique_ptr<QTranslator> t) {
  if (!QCoreApplication::installTranslator(t.get()))
    return false;
  Zainstalowane().push_back(std::move(t));
  return true;
}

} // namespace

bool ZaladujTlumaczenia(const QString &jezyk) {
  for (auto &t : Zainstalowane())
    QCoreApplication::removeTranslator(t.get());
  Zainstalowane().clear();

  if (jezyk == QLatin1String("pl")) {
    auto t = std::make_unique<QTranslator>();
    // Polish whatever the account's locale: the program's own texts are Polish too.
    if (!t->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      return false;
    return Zainstaluj(std::move(t));
  }
  if (jezyk != QLatin1String("en"))
    return false;
  // Qt's own texts are English as written; only the program's files are needed.
  const QStringList pliki =
      QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("imagomet_*_en.qm")}, QDir::Files);
  bool wszystko = !pliki.isEmpty();
  for (const QString &plik : pliki) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral(":/i18n/") + plik) || !Zainstaluj(std::move(t)))
      wszystko = false;
  }
  return wszystko;
}

QString JezykProgramu(const QString &ustawienie, const QString &lang) {
  if (ustawienie == QLatin1String("pl") || ustawienie == QLatin1String("en"))
    return ustawienie;
  return lang.startsWith(QLatin1String("en")) ? QStringLiteral("en") : QStringLiteral("pl");
}

bool ZaladujTlumaczenieQt() {
  return ZaladujTlumaczenia(QStringLiteral("pl"));
}

} // namespace imagomet::platform
