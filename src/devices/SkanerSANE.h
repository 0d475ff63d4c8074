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
  bool szuka() const override { return szuka_; }
  void przerwijSzukanie() override;
  QString wybraneZrodlo() const override { return wybrane_; }
  void wybierzZrodlo(const QString &nazwa) override { wybrane_ = nazwa; }
  using platform::Skaner::TWAIN_AcquireToFilename;
  int TWAIN_AcquireToFilename(const QString &plik, platform::Postep *postep) override;

private:
  std::shared_ptr<void> sesja_; // keeps SANE initialised while the program runs
  std::vector<platform::ZrodloSkanera> zrodla_;
  bool gotowa_ = false;
  QString wybrane_;
  std::thread szukanie_;
  std::vector<std::thread> porzucone_; // searches given up, still probing; joined at the end
  std::atomic<bool> szuka_{false};
  int nrSzukania_ = 0; // a search's answer counts only while its number is the current one
  bool skanuje_ = false;
};

// Scans one page of device `urzadzenie` ("" for SANE's default) into the BMP file `plik`:
// 0 on success, otherwise the SANE status (or 1 when the data made no picture) and no file is
// left. Any thread; calls into SANE are taken one at a time. With `postep`: the bytes read of
// those expected, and a stop on request (sane_cancel) that returns SANE_STATUS_CANCELLED.
int SkanujDoPliku(const QString &urzadzenie, const QString &plik,
                  platform::Postep *postep = nullptr);

} // namespace imagomet::devices
