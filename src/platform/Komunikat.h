#pragma once
// Message boxes and Yes/No questions. Every window and the start-up reach the operator only
// through this interface, so tests can answer the questions and see what was said. The real
// boxes live with the windows (ui/DialogiOkienne.h); the core never needs widgets for them.
//
// `przyciski` is the button-and-icon code the program uses throughout: the low nibble picks the
// buttons (0 OK, 4 Yes/No), 16 adds the stop icon, 32 the question icon, 48 the warning icon and
// 64 the information icon. Lines of a prompt are separated by a carriage return (13) alone.

#include "platform/TekstStaly.h"

#include <QString>

namespace imagomet::platform {

enum class Odpowiedz { OK = 1, Tak = 6, Nie = 7 };

inline constexpr TekstStaly TytulUwaga{"Komunikat", QT_TRANSLATE_NOOP("Komunikat", "UWAGA !!!")};

class Dialogi {
public:
  virtual ~Dialogi() = default;
  // Shows the box (after the system beep when `dzwiek` is set) and returns the button pressed.
  virtual Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &tytul,
                          bool dzwiek) = 0;

  // The program's message procedure: beep, then a modal box.
  void Komunikat(const QString &tekst, int przyciski, const QString &tytul) {
    pokaz(tekst, przyciski, tytul, true);
  }
  // A Yes/No question with the stop icon and no beep; true for Yes.
  bool PytanieTakNie(const QString &tekst, const QString &tytul) {
    return pokaz(tekst, 4 + 16, tytul, false) == Odpowiedz::Tak;
  }
};

} // namespace imagomet::platform
