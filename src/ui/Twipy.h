#pragma once
// Window geometry is designed in twips; 15 twips are one pixel on every screen this program
// runs on. Every window converts through this one rule.

namespace imagomet::ui {

constexpr int Piksele(int twipy) {
  return twipy / 15;
}

} // namespace imagomet::ui
