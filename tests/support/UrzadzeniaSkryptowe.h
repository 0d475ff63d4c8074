#pragma once
// Scripted stand-ins of the devices, for tests of the windows where no real device can run:
// a camera, the start sensor's DSR line, the table's rulers. Each does what the test sets up
// and records what the window asked of it.

#include "platform/CzujnikStartu.h"
#include "platform/Kamera.h"
#include "platform/StolPomiarowy.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace imagomet::test {

class KameraSkryptowa final : public platform::Kamera {
  Q_OBJECT
public:
  std::vector<platform::SterownikKamery> zrodla;
  std::vector<platform::FormatKamery> oferowaneFormaty;
  std::vector<platform::KontrolkaKamery> ustawienia;
  QImage klatka;             // the live picture; a null frame makes every save fail
  int uszkodzonyNumer = -1;  // selecting this source fails
  QStringList zapisanePliki; // every successful save, in order

  // Sets the live picture and announces it when the preview is on.
  void pokazKlatke(const QImage &obraz);

  std::vector<platform::SterownikKamery> sterowniki() override { return zrodla; }
  bool wybierzSterownik(int numer) override;
  int wybranySterownik() const override { return wybrany_; }
  void pokazPodglad(bool wlacz) override { podglad_ = wlacz; }
  bool podglad() const { return podglad_; }
  QImage ostatniaKlatka() override { return klatka; }
  bool zapiszKlatke(const QString &plikBMP) override;
  std::vector<platform::FormatKamery> formaty() override { return oferowaneFormaty; }
  platform::FormatKamery format() const override { return format_; }
  bool ustawFormat(const platform::FormatKamery &f) override;
  std::vector<platform::KontrolkaKamery> kontrolki() override { return ustawienia; }
  bool ustawKontrolke(quint32 id, int wartosc) override;

private:
  int wybrany_ = -1;
  bool podglad_ = false;
  platform::FormatKamery format_;
};

class CzujnikSkryptowy final : public platform::CzujnikStartu {
public:
  bool otwieraSie = true;
  bool linia = false;       // the DSR line; a test flips it
  std::vector<int> otwarte; // port numbers the window opened
  int odczyty = 0;

  bool otworz(int nrComE) override {
    otwarte.push_back(nrComE);
    otwarty_ = otwieraSie;
    return otwarty_;
  }
  void zamknij() override { otwarty_ = false; }
  bool DSR() override {
    ++odczyty;
    return otwarty_ && linia;
  }

private:
  bool otwarty_ = false;
};

class StolSkryptowy final : public platform::StolPomiarowy {
public:
  bool otwieraSie = true;
  std::deque<platform::PolozenieStolu> odczyty; // handed out in order, then zeros
  std::vector<int> otwarte;
  platform::WejsciaDMX wejscia;

  bool otworz(int nrCom, const platform::WejsciaDMX &w) override {
    otwarte.push_back(nrCom);
    wejscia = w;
    otwarty_ = otwieraSie;
    return otwarty_;
  }
  void zamknij() override { otwarty_ = false; }
  bool otwarty() const override { return otwarty_; }
  platform::PolozenieStolu GetXYZPom() override;

private:
  bool otwarty_ = false;
};

} // namespace imagomet::test
