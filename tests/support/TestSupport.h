#pragma once
// Small helpers shared by all test executables.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace imagomet::test {

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
  TempFolder();
  QString path() const { return dir_.path(); }
  QString file(const QString &name) const { return dir_.filePath(name); }

private:
  QTemporaryDir dir_;
};

// Points XDG_CONFIG_HOME at a private folder for the lifetime of the object, so registry
// values written by a test never reach the user's real configuration.
class ScopedConfigHome {
public:
  ScopedConfigHome();
  ~ScopedConfigHome();
  QString path() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
  QByteArray old_;
  bool had_ = false;
};

// A connection of the test's own to an SQLite file (a fresh name each call), for checking what
// the program wrote without going through the program.
QSqlDatabase PolaczenieTestowe(const QString &plik);

// The value of an environment variable, or "" when unset (used to find the test servers).
QString env(const char *name);

// A small file a test writes and reads back (false / empty when it cannot).
bool ZapiszPlik(const QString &plik, const QByteArray &dane);
QByteArray CzytajPlik(const QString &plik);

// Makes `plik` a link to a device that refuses every write with "no space left" (ENOSPC), the
// cheap stand-in for a full disk: a device of the test's own beside the link when the test may
// make one (root), else /dev/full (a user cannot replace it). False when neither works.
bool PelnyDysk(const QString &plik);

} // namespace imagomet::test
