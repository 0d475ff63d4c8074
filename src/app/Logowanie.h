#pragma once
// The login (window Haslo without its widgets): who the typed password makes the operator, the
// rights it gives, and the three attempts. The typed text is compared only as a bound parameter
// and is never shown or logged.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"

#include <QString>

namespace imagomet::app {

enum class WynikLogowania {
  Anonim,        // empty password: "anonim" without rights
  Administrator, // the administrator password of SPC_Ustawienia
  Uzytkownik,    // a user's password of SPC_Wektor
  Ponownie,      // wrong password, retype it (the message has been shown)
  Koniec         // third wrong password: the program ends (the message has been shown)
};

inline bool Zalogowano(WynikLogowania w) {
  return w == WynikLogowania::Anonim || w == WynikLogowania::Administrator ||
         w == WynikLogowania::Uzytkownik;
}

class Logowanie final {
public:
  // Opening the window: no attempts yet, nothing confirmed.
  Logowanie(StanProgramu &s, platform::Dialogi &dialogi);

  // "&Rozpocznij" with the typed password.
  WynikLogowania Rozpocznij(const QString &haslo);
  // Escape or closing the window: nothing confirmed, the program is to end.
  void Przerwij() { s_.Zatwierdzono = false; }

  int proby() const { return proby_; }

  // The window caption: which shared database the password opens (its file name, or the
  // database and server).
  QString Tytul() const;

  static QString AdresKontaktu();
  // The mailto link the contact label opens.
  static QString LinkKontaktu();

private:
  StanProgramu &s_;
  platform::Dialogi &d_;
  int proby_ = 0;
};

// What the main window enables after a login: the top bar by right 5, and calibration and
// teaching.
struct PolecenieLogowania {
  bool PanelZestawow = false;
  bool Kalibracja = true;
  bool Nauczanie = true;
};
PolecenieLogowania PoLogowaniu(const StanProgramu &s);

} // namespace imagomet::app
