#pragma once
// Scanners through SANE. The device list is searched on a thread of its own when the object is
// made and on `odswiezListe` (with the default configuration about seventy backends are probed,
// which takes seconds); scans run on a worker thread while the calling window keeps handling
// its events.
//
// SANE_CONFIG_DIR chooses the configuration as for any SANE program; tests point it at a
// folder whose dll.conf names only the "test" backend.

#include "platform/Skaner.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace imagomet::devices {

class SkanerSANE final : public platform::Skaner {
  Q_OBJECT
public:
  explicit SkanerSANE(QObject *parent = nullptr);
  ~SkanerSANE() override; // waits for a search still running

  std::vector<platform::ZrodloSkanera> zrodla() const override { return zrodla_; }
  bool listaGotowa() const override { return gotowa_; }
  void odswiezListe() override;
  QString wybraneZrodlo() const override { return wybrane_; }
  void wybierzZrodlo(const QString &nazwa) override { wybrane_ = nazwa; }
  int TWAIN_AcquireToFilename(const QString &plik) override;

private:
  std::shared_ptr<void> sesja_; // keeps SANE initialised while the program runs
  std::vector<platform::ZrodloSkanera> zrodla_;
  bool gotowa_ = false;
  QString wybrane_;
  std::thread szukanie_;
  std::atomic<bool> szuka_{false};
  bool skanuje_ = false;
};

// Scans one page of device `urzadzenie` ("" for SANE's default) into the BMP file `plik`:
// 0 on success, otherwise the SANE status (or 1 when the data made no picture) and no file is
// left. Any thread; calls into SANE are taken one at a time.
int SkanujDoPliku(const QString &urzadzenie, const QString &plik);

} // namespace imagomet::devices
