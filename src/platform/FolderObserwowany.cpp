/*
 * Keeps the watched folder apart from the station's own folders and runs the passes that move
 * photos out of it. uruchom stores the settings and the working-file callback, clears the state of
 * earlier passes, turns away a refused folder, removes the pictures already in it and starts the
 * 500 ms timer, whose every tick runs krok. krok looks only at the first picture by name and waits
 * until it has looked the same on two passes in a row. It then copies that picture and deletes it
 * only when every copy went through. ostatni_ and zgloszone_ carry state from one pass to the
 * next.
 */
#include "platform/FolderObserwowany.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace imagomet::platform {

namespace {

// Plain files only: folders, and hidden files, are never listed.
QDir::Filters pliki() {
  return QDir::Files | QDir::NoDotAndDotDot;
}

// The path as it resolves on disk; the part that does not exist yet is only tidied.
QString kanoniczna(const QString &sciezka) {
  // Both filesystem calls take the error_code form, so a failure falls back to Qt's absolute path
  // below instead of throwing.
  std::error_code e;
  const auto bezwzgledna = std::filesystem::absolute(QFile::encodeName(sciezka).toStdString(), e);
  if (!e) {
    // weakly_canonical follows links on the part of the path that exists and only normalises the
    // rest, so a folder not created yet still compares.
    const auto p = std::filesystem::weakly_canonical(bezwzgledna, e);
    if (!e)
      return QDir::cleanPath(QFile::decodeName(p.native().c_str()));
  }
  return QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath());
}

// `a` is `b` or lies somewhere below it (both canonical).
bool wKatalogu(const QString &a, const QString &b) {
  // The added '/' keeps /data/foto2 from counting as inside /data/foto; the root folder contains
  // every path.
  return a == b || b == QLatin1String("/") || a.startsWith(b + QLatin1Char('/'));
}

// Copies over any file of that name; false on any failure, leaving `zrodlo` untouched.
bool kopiuj(const QString &zrodlo, const QString &cel) {
  std::error_code e;
  // overwrite_existing lets the working file of the previous photo, or an older copy of the same
  // name, be replaced.
  std::filesystem::copy_file(QFile::encodeName(zrodlo).toStdString(),
                             QFile::encodeName(cel).toStdString(),
                             std::filesystem::copy_options::overwrite_existing, e);
  return !e;
}

} // namespace

QString OdmowaFolderu(const UstawieniaFolderu &u) {
  if (u.ZdjeciaAC.isEmpty())
    return {};
  // Each path is resolved before it is compared, so /a/./b, /a/b/ and a link to /a/b all give the
  // same text.
  const QString w = kanoniczna(u.ZdjeciaAC);
  const auto n = [](const QString &s) { return QDir::toNativeSeparators(s); };
  if (!u.KatalogProgramu.isEmpty()) {
    const QString p = kanoniczna(u.KatalogProgramu);
    if (w == p)
      return QCoreApplication::translate("FolderObserwowany",
                                         "Katalog zdjęć %1 jest katalogiem programu.")
          .arg(n(w));
    if (wKatalogu(w, p))
      return QCoreApplication::translate("FolderObserwowany",
                                         "Katalog zdjęć %1 leży w katalogu programu %2.")
          .arg(n(w), n(p));
    if (wKatalogu(p, w))
      return QCoreApplication::translate("FolderObserwowany",
                                         "Katalog zdjęć %1 zawiera katalog programu %2.")
          .arg(n(w), n(p));
  }
  if (!u.ArchiwumP.isEmpty()) {
    const QString a = kanoniczna(u.ArchiwumP);
    if (w == a)
      return QCoreApplication::translate("FolderObserwowany",
                                         "Katalog zdjęć %1 jest katalogiem archiwum obrazów.")
          .arg(n(w));
    if (wKatalogu(w, a))
      return QCoreApplication::translate("FolderObserwowany",
                                         "Katalog zdjęć %1 leży w katalogu archiwum obrazów %2.")
          .arg(n(w), n(a));
  }
  // The copies would come back as new photos.
  if (!u.CzyZdjeciaAC && !u.ZdjeciaACK.isEmpty() && w == kanoniczna(u.ZdjeciaACK))
    return QCoreApplication::translate("FolderObserwowany",
                                       "Katalog zdjęć %1 jest zarazem katalogiem kopii zdjęć.")
        .arg(n(w));
  return {};
}

FolderObserwowany::FolderObserwowany(QObject *parent) : QObject(parent) {
  zegar_.setInterval(500);
  connect(&zegar_, &QTimer::timeout, this, [this] { krok(); });
}

bool FolderObserwowany::JestObrazem(const QString &nazwa) {
  // Only the last three characters count, upper-cased: 'a.jpg' and 'A.JPG' match, while 'x.jpeg'
  // and 'x.png' do not.
  static const QStringList rozszerzenia = {"BMP", "PCX", "JPG", "GIF", "TIF"};
  return rozszerzenia.contains(nazwa.right(3).toUpper());
}

QString FolderObserwowany::uruchom(const UstawieniaFolderu &u,
                                   std::function<QString()> plikRoboczy) {
  u_ = u;
  plikRoboczy_ = std::move(plikRoboczy);
  // A new start forgets the last look and every name already reported, so each photo must pass the
  // stability wait again and a failure that continues is reported again.
  ostatni_ = {};
  zgloszone_.clear();
  QString odmowa = OdmowaFolderu(u_);
  if (!odmowa.isEmpty())
    u_.ZdjeciaAC.clear(); // krok() then finds nothing either
  // Covers both no folder set and a refused one: the timer stops, and the refusal, or an empty
  // text, goes back.
  if (u_.ZdjeciaAC.isEmpty()) {
    zegar_.stop();
    return odmowa;
  }
  QDir katalog(u_.ZdjeciaAC);
  // Only pictures at the top level of the folder are removed; other files and subfolders stay.
  for (const QString &nazwa : katalog.entryList(pliki()))
    if (JestObrazem(nazwa))
      katalog.remove(nazwa);
  zegar_.start();
  return {};
}

void FolderObserwowany::zatrzymaj() {
  zegar_.stop();
}

FolderObserwowany::Wynik FolderObserwowany::krok() {
  if (u_.ZdjeciaAC.isEmpty())
    return Wynik::Pusto; // (an empty QDir would be the current folder)
  const QDir katalog(u_.ZdjeciaAC);
  QString nazwa;
  // Sorted by name, so the same photo stays first on every pass until it is gone; a photo whose
  // copy keeps failing holds back those after it.
  for (const QString &n : katalog.entryList(pliki(), QDir::Name))
    if (JestObrazem(n)) {
      nazwa = n;
      break;
    }
  if (nazwa.isEmpty())
    return Wynik::Pusto;
  const QString sciezka = katalog.filePath(nazwa);

  const QFileInfo info(sciezka);
  const Stan teraz{nazwa, info.size(), info.lastModified()};
  // ostatni_ starts with size -1, so a photo's first sighting never matches: it is recorded and
  // Czeka returned. The next pass, 500 ms later, goes on only if name, size and time stamp are
  // unchanged; any growth starts the wait again.
  if (!(teraz == ostatni_)) {
    ostatni_ = teraz;
    return Wynik::Czeka;
  }

  // Where a copy failed, for the operator; empty when both copies went through.
  QString blad;
  // Without a callback, or when it gives an empty path, roboczy is empty, and so is blad, made
  // from that empty path; hence the extra roboczy.isEmpty() test below.
  const QString roboczy = plikRoboczy_ ? plikRoboczy_() : QString();
  if (roboczy.isEmpty() || !kopiuj(sciezka, roboczy))
    blad = QDir::toNativeSeparators(roboczy);
  else if (!u_.CzyZdjeciaAC && u_.ZdjeciaACK.isEmpty())
    blad = QCoreApplication::translate("FolderObserwowany",
                                       "katalogu kopii, którego nie wskazano w ustawieniach");
  else if (!u_.CzyZdjeciaAC && !kopiuj(sciezka, QDir(u_.ZdjeciaACK).filePath(nazwa)))
    blad = QDir::toNativeSeparators(u_.ZdjeciaACK);
  if (!blad.isEmpty() || roboczy.isEmpty()) {
    // zgloszone_ limits the message to one per photo name while it keeps failing; ostatni_ is
    // kept, so the next pass retries the copy at once without waiting again.
    if (!zgloszone_.contains(nazwa)) {
      zgloszone_.insert(nazwa);
      emit komunikat(
          QCoreApplication::translate(
              "FolderObserwowany",
              "Nie udało się skopiować zdjęcia %1 do %2. Zdjęcie pozostaje w katalogu %3 !")
              .arg(nazwa, blad, QDir::toNativeSeparators(u_.ZdjeciaAC)));
    }
    return Wynik::BladKopii;
  }

  // Reached only when every copy went through; clearing ostatni_ makes the next photo wait its
  // full pass.
  QFile::remove(sciezka);
  zgloszone_.remove(nazwa);
  ostatni_ = {};
  // The signal carries the working file's path, not the deleted original.
  emit nowyObraz(roboczy);
  return Wynik::Przekazano;
}

} // namespace imagomet::platform
