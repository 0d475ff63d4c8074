#include "session/WidokObrazu.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace imagomet::session {

void WidokObrazu::ustaw(double s) {
  skala_ = std::clamp(s, Najmniejsza, Najwieksza);
  dopasowany_ = false;
}

void WidokObrazu::Dopasuj(QSize obraz, QSize pole) {
  if (obraz.isEmpty() || pole.isEmpty()) {
    dopasowany_ = true; // fitted once there is something to fit
    return;
  }
  ustaw(std::min(double(pole.width()) / obraz.width(), double(pole.height()) / obraz.height()));
  dopasowany_ = true;
}

void WidokObrazu::Powieksz() {
  // Steps pass through 1:1 so that the picture's own pixels are one press away.
  const double s = skala_ * Krok;
  ustaw(skala_ < 1 && s > 1 ? 1 : s);
}

void WidokObrazu::Pomniejsz() {
  const double s = skala_ / Krok;
  ustaw(skala_ > 1 && s < 1 ? 1 : s);
}

void WidokObrazu::Skala1() {
  ustaw(1);
}

QSize WidokObrazu::RozmiarPola(QSize obraz) const {
  // Rounded down (with a hair of slack for the division) so a fit never needs scroll bars.
  const auto bok = [this](int n) {
    return std::max(1, static_cast<int>(std::floor(n * skala_ + 1e-6)));
  };
  return {bok(obraz.width()), bok(obraz.height())};
}

QString WidokObrazu::Opis() const {
  return QCoreApplication::translate("WidokObrazu", " Widok: %1%").arg(std::lround(skala_ * 100));
}

} // namespace imagomet::session
