/*
 * Lists a folder's image files in name order and copies one photo into a watched folder under the
 * first free numbered name. The copy is written straight under its final name.
 */
#include "Podajnik.h"

#include "platform/FolderObserwowany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace imagomet::demo {

QStringList ZdjeciaDoPodania(const QString &katalog) {
  QStringList z;
  const QDir d(katalog);
  // QDir::Name sorts the list by name, so the photos are handed over in a fixed order.
  for (const QString &n : d.entryList(QDir::Files, QDir::Name))
    if (platform::FolderObserwowany::JestObrazem(n))
      z << d.filePath(n);
  return z;
}

platform::WynikZ<int> PodajZdjecie(const QString &zdjecie, const QString &cel, int nr) {
  const auto blad0 = [](const QString &opis) -> platform::WynikZ<int> {
    return platform::Wynik::Blad(opis);
  };
  QFile zrodlo(zdjecie);
  if (!zrodlo.open(QIODevice::ReadOnly))
    return blad0(QStringLiteral("cannot read ") + zdjecie);
  const QByteArray dane = zrodlo.readAll();
  const QString koncowka = QFileInfo(zdjecie).suffix();
  // The search starts at nr, or at 1 if nr is below 1. Example: if czesc_0003 exists and nr is 3,
  // the loop skips it and writes czesc_0004. A number past 9999 gets a fifth digit.
  for (int n = std::max(nr, 1); n < nr + 100000; ++n) {
    QFile f(QDir(cel).filePath(
        QStringLiteral("czesc_%1.%2").arg(n, 4, 10, QLatin1Char('0')).arg(koncowka)));
    // NewOnly: a photo still waiting in the folder is never overwritten.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      // With NewOnly, a failed open on an existing file only means the name is taken, so the next
      // number is tried.
      if (f.exists())
        continue;
      // Any other failed open means the target folder itself cannot be written, so trying more
      // numbers would not help.
      return blad0(QStringLiteral("cannot write into ") + cel);
    }
    if (f.write(dane) != dane.size())
      return blad0(QStringLiteral("cannot write ") + f.fileName());
    return n;
  }
  return blad0(QStringLiteral("no free name in ") + cel);
}

} // namespace imagomet::demo
