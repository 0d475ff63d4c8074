#pragma once
// The strict stand-in for the message boxes. Every box is recorded; a test takes what it
// expected with odbierz()/odbierzTeksty(). A Yes/No question without a scripted answer fails the
// test (with its text), and so does any box still untaken when the stand-in is destroyed, so a
// surprise message can never pass unnoticed.

#include "platform/Komunikat.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace imagomet::test {

class DialogiSkryptowe final : public platform::Dialogi {
public:
  struct Wpis {
    QString tekst;
    int przyciski;
    QString tytul;
    bool dzwiek;
  };

  ~DialogiSkryptowe() override;

  // The answer to the next Yes/No question.
  void odpowiedz(platform::Odpowiedz o) { odpowiedzi_.push_back(o); }

  // Takes every box shown so far (oldest first); the record is then empty.
  std::vector<Wpis> odbierz();
  QStringList odbierzTeksty();
  // The boxes shown and not yet taken, without taking them.
  const std::vector<Wpis> &zapis() const { return zapis_; }

  platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &tytul,
                            bool dzwiek) override;

private:
  std::vector<Wpis> zapis_;
  std::deque<platform::Odpowiedz> odpowiedzi_;
};

} // namespace imagomet::test
