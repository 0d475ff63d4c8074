#include "platform/FolderObserwowany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace imagomet::platform {

namespace {

QDir::Filters pliki() {
  return QDir::Files | QDir::NoDotAndDotDot;
}

// Copies over any file of that name; false on any failure, leaving `zrodlo` untouched.
bool kopiuj(const QString &zrodlo, const QString &cel) {
  std::error_code e;
  std::filesystem::copy_file(QFile::encodeName(zrodlo).toStdString(),
                             QFile::encodeName(cel).toStdString(),
                             std::filesystem::copy_options::overwrite_existing, e);
  return !e;
}

} // namespace

FolderObserwowany::FolderObserwowany(QObject *parent) : QObject(parent) {
  zegar_.setInterval(500);
  connect(&zegar_, &QTimer::timeout, this, [this] { krok(); });
}

bool FolderObserwowany::JestObrazem(const QString &nazwa) {
  static const QStringList rozszerzenia = {"BMP", "PCX", "JPG", "GIF", "TIF"};
  return rozszerzenia.contains(nazwa.right(3).toUpper());
}

void FolderObserwowany::uruchom(const UstawieniaFolderu &u, std::function<QString()> plikRoboczy) {
  u_ = u;
  plikRoboczy_ = std::move(plikRoboczy);
  ostatni_ = {};
  zgloszone_.clear();
  if (u_.ZdjeciaAC.isEmpty()) {
    zegar_.stop();
    return;
  }
  QDir katalog(u_.ZdjeciaAC);
  for (const QString &nazwa : katalog.entryList(pliki()))
    katalog.remove(nazwa);
  zegar_.start();
}

void FolderObserwowany::zatrzymaj() {
  zegar_.stop();
}

FolderObserwowany::Wynik FolderObserwowany::krok() {
  if (u_.ZdjeciaAC.isEmpty())
    return Wynik::Pusto; // (an empty QDir would be the current folder)
  const QDir katalog(u_.ZdjeciaAC);
  const QStringList nazwy = katalog.entryList(pliki(), QDir::Name);
  if (nazwy.isEmpty())
    return Wynik::Pusto;

  const QString nazwa = nazwy.first();
  const QString sciezka = katalog.filePath(nazwa);
  if (!JestObrazem(nazwa)) {
    QFile::remove(sciezka);
    return Wynik::Usunieto;
  }

  const QFileInfo info(sciezka);
  const Stan teraz{nazwa, info.size(), info.lastModified()};
  if (!(teraz == ostatni_)) {
    ostatni_ = teraz;
    return Wynik::Czeka;
  }

  // Where a copy failed, for the operator; empty when both copies went through.
  QString blad;
  const QString roboczy = plikRoboczy_ ? plikRoboczy_() : QString();
  if (roboczy.isEmpty() || !kopiuj(sciezka, roboczy))
    blad = QDir::toNativeSeparators(roboczy);
  else if (!u_.CzyZdjeciaAC && u_.ZdjeciaACK.isEmpty())
    blad = QStringLiteral("katalogu kopii, którego nie wskazano w ustawieniach");
  else if (!u_.CzyZdjeciaAC && !kopiuj(sciezka, QDir(u_.ZdjeciaACK).filePath(nazwa)))
    blad = QDir::toNativeSeparators(u_.ZdjeciaACK);
  if (!blad.isEmpty() || roboczy.isEmpty()) {
    if (!zgloszone_.contains(nazwa)) {
      zgloszone_.insert(nazwa);
      emit komunikat(QStringLiteral("Nie udało się skopiować zdjęcia ") + nazwa +
                     QStringLiteral(" do ") + blad +
                     QStringLiteral(". Zdjęcie pozostaje w katalogu ") +
                     QDir::toNativeSeparators(u_.ZdjeciaAC) + QStringLiteral(" !"));
    }
    return Wynik::BladKopii;
  }

  QFile::remove(sciezka);
  zgloszone_.remove(nazwa);
  ostatni_ = {};
  emit nowyObraz(roboczy);
  return Wynik::Przekazano;
}

} // namespace imagomet::platform
