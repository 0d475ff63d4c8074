#include "platform/CzujnikStartu.h"

namespace imagomet::platform {

StraznikStartu::StraznikStartu(CzujnikStartu &czujnik, QObject *parent)
    : QObject(parent), czujnik_(czujnik) {
  zegar_.setInterval(10);
  // 10 ms is the sensor's whole contract; a coarse timer could round it up to 20 or more.
  zegar_.setTimerType(Qt::PreciseTimer);
  connect(&zegar_, &QTimer::timeout, this, &StraznikStartu::sprawdz);
}

void StraznikStartu::czekajNa(bool wysoki) {
  cel_ = wysoki;
  zegar_.start();
  sprawdz();
}

void StraznikStartu::przerwij() {
  zegar_.stop();
}

void StraznikStartu::sprawdz() {
  if (czujnik_.DSR() != cel_)
    return;
  zegar_.stop();
  emit osiagnieto();
}

} // namespace imagomet::platform
