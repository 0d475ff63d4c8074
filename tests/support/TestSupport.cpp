#include "TestSupport.h"
#include "SerweryTestowe.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace imagomet::test {

TempFolder::TempFolder() {
  dir_.setAutoRemove(true);
}

ScopedConfigHome::ScopedConfigHome() {
  had_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  old_ = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  // Qt caches the user-scope folder after the first QSettings; point it here explicitly too.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
}

ScopedConfigHome::~ScopedConfigHome() {
  if (had_)
    qputenv("XDG_CONFIG_HOME", old_);
  else
    qunsetenv("XDG_CONFIG_HOME");
  const QString home =
      had_ ? QString::fromLocal8Bit(old_) : QDir::homePath() + QStringLiteral("/.config");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
}

QSqlDatabase PolaczenieTestowe(const QString &plik) {
  static QAtomicInt n;
  QSqlDatabase db = QSqlDatabase::addDatabase(
      QStringLiteral("QSQLITE"), QStringLiteral("test%1").arg(n.fetchAndAddRelaxed(1)));
  db.setDatabaseName(plik);
  db.open();
  return db;
}

QString env(const char *name) {
  return qEnvironmentVariable(name);
}

} // namespace imagomet::test

namespace imagomet::test {

DaneSerwera DaneSerweraTestowego(const Serwer &s) {
  const QString p = QString::fromLatin1(s.prefiks);
  auto zmienna = [&](const char *n) { return env((p + QLatin1String(n)).toLatin1().constData()); };
  return {zmienna("_DRIVER"), zmienna("_SERVER"), zmienna("_DATABASE"), zmienna("_UID"),
          zmienna("_PWD")};
}

bool ZapiszPlik(const QString &plik, const QByteArray &dane) {
  QFile f(plik);
  return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

QByteArray CzytajPlik(const QString &plik) {
  QFile f(plik);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace imagomet::test

namespace imagomet::test {

bool PelnyDysk(const QString &plik) {
  const QString urzadzenie = plik + QStringLiteral(".pelny");
  // A device node of our own (1, 7 is the full device): a faulty save that replaced it would
  // not take the system's /dev/full with it.
  if (::mknod(QFile::encodeName(urzadzenie).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
    return QFile::link(urzadzenie, plik);
  if (::geteuid() == 0)
    return false;
  return QFile::link(QStringLiteral("/dev/full"), plik);
}

} // namespace imagomet::test
