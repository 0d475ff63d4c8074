/*
 * Looks up names whose separators or letter case may differ from the disk, and creates or checks
 * files that only their owner may read. znajdz turns backslashes into slashes, tries the exact
 * name, then scans the parent folder for an entry matching the last part without regard to case.
 * JestPlik, JestKatalog and PlikNaDysku all take their answer from it. PlikPrywatny uses POSIX
 * calls to create a file with mode 0600 or narrow an existing one, reporting the errno text on
 * failure.
 */
#include "platform/Pliki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imagomet::platform {

namespace {

// Windows-style names ("C:\dir\file") may still reach us from stored settings.
QString naSciezke(const QString &nazwa) {
  QString s = nazwa;
  s.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return s;
}

// An empty QFileInfo (exists() false) means blank name, missing folder or no match. Only the last
// part is matched loosely; folders must exist as spelled. Example: "dane/KOVA.MDB" with
// "dane/Kova.mdb" on disk fails the exact test, then the listing yields "Kova.mdb".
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
  // Hidden and System entries are listed too, so dot-files and special files can match.
  const auto wpisy =
      folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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
  // An exact hit gives the slash form of the name; a case-only hit gives a path built on the
  // absolute folder.
  return fi.exists() ? fi.filePath() : nazwa;
}

Wynik PlikPrywatny(const QString &plik) {
  const auto zle = [&](const QString &co) {
    return Wynik::Blad(co + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
  };
  const QString katalog = QFileInfo(plik).absolutePath();
  if (!QDir().mkpath(katalog))
    return Wynik::Blad(QStringLiteral("Cannot create the folder ") + katalog);
  const QByteArray nazwa = QFile::encodeName(plik);
  // Exclusive creation with the narrow mode: no moment exists in which others could open it.
  const int fd = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    // A strict umask may have taken the owner's bits too.
    const int r = ::fchmod(fd, 0600);
    // close() may overwrite errno, and zle reads it, so it is saved and put back.
    const int e = errno;
    ::close(fd);
    errno = e;
    return r == 0 ? Wynik{} : zle(QStringLiteral("Cannot set the mode of ") + plik);
  }
  if (errno != EEXIST)
    return zle(QStringLiteral("Cannot create ") + plik);
  // The name already exists: it must be a regular file, not a folder or device, before its mode is
  // narrowed.
  struct stat st {};
  if (::stat(nazwa.constData(), &st) != 0)
    return zle(QStringLiteral("Cannot read the mode of ") + plik);
  if (!S_ISREG(st.st_mode))
    return Wynik::Blad(plik + QStringLiteral(" is not a file"));
  if (::chmod(nazwa.constData(), 0600) != 0)
    return zle(QStringLiteral("Cannot set the mode of ") + plik);
  return {};
}

bool JestPrywatny(const QString &plik) {
  struct stat st {};
  // 077 keeps only the group and other bits: a mode of 0640 leaves 040, so the answer is false.
  return ::stat(QFile::encodeName(plik).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
         (st.st_mode & 077) == 0;
}

} // namespace imagomet::platform
