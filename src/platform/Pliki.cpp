#include "platform/Pliki.h"

#include <QDir>
#include <QFileInfo>

namespace imagomet::platform {

namespace {

// Windows-style names ("C:\dir\file") may still reach us from stored settings.
QString naSciezke(const QString &nazwa) {
  QString s = nazwa;
  s.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return s;
}

QFileInfo znajdz(const QString &nazwa) {
  if (nazwa.trimmed().isEmpty())
    return {};
  const QString sciezka = naSciezke(nazwa);
  QFileInfo fi(sciezka);
  if (fi.exists())
    return fi;
  QDir folder = fi.absoluteDir();
  if (!folder.exists())
    return {};
  const QString szukana = fi.fileName();
  const auto wpisy = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
  for (const QString &w : wpisy) {
    if (w.compare(szukana, Qt::CaseInsensitive) == 0)
      return QFileInfo(folder.filePath(w));
  }
  return {};
}

} // namespace

bool JestPlik(const QString &nazwa) {
  const QFileInfo fi = znajdz(nazwa);
  return fi.exists() && !fi.isDir();
}

bool JestKatalog(const QString &nazwa) {
  const QFileInfo fi = znajdz(nazwa);
  return fi.exists() && fi.isDir();
}

QString PlikNaDysku(const QString &nazwa) {
  const QFileInfo fi = znajdz(nazwa);
  return fi.exists() ? fi.filePath() : nazwa;
}

} // namespace imagomet::platform
