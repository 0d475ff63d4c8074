#pragma once
// The logged-in user's rights and identity. Rights 1 to 40 come from the user's row of the shared
// database; this program consults only right 5 (set management and settings) and carries the
// others for the SPC program.

#include <QString>
#include <array>

namespace imagomet::app {

struct PrawaUzytkownika {
  std::array<bool, 40> P{}; // P1 is P[0]
  QString Haslo;            // the password typed at login
  QString Uzytkownik;       // "admin", "anonim" or the user's name
  int Zestaw = 1;           // the user's set restriction

  // Right n (1..40); any other number is not granted.
  bool prawo(int n) const { return n >= 1 && n <= 40 && P[n - 1]; }
  void ustaw(int n, bool wartosc) {
    if (n >= 1 && n <= 40)
      P[n - 1] = wartosc;
  }

  bool ZarzadzanieZestawami() const { return prawo(5); }
  void UstawZarzadzanieZestawami(bool w) { ustaw(5, w); }

  // Nobody logged in: every right off, no password, no name, restriction 1.
  void wyczysc() { *this = PrawaUzytkownika{}; }
};

} // namespace imagomet::app
