#pragma once
// Message boxes and Yes/No questions. Every window and the start-up reach the operator only
// through this interface, so tests can answer the questions and see what was said.
//
// `przyciski` is the button-and-icon code the program uses throughout: the low nibble picks the
// buttons (0 OK, 4 Yes/No), 16 adds the stop icon, 32 the question icon, 48 the warning icon and
// 64 the information icon. Lines of a prompt are separated by a carriage return (13) alone.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace imagomet::platform {

enum class Odpowiedz { OK = 1, Tak = 6, Nie = 7 };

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

// The real boxes: QApplication::beep and QMessageBox, modal over `rodzic` (may be null).
class DialogiOkienne final : public Dialogi {
public:
  explicit DialogiOkienne(QWidget *rodzic = nullptr) : rodzic_(rodzic) {}
  void ustawRodzica(QWidget *rodzic) { rodzic_ = rodzic; }
  Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &tytul,
                  bool dzwiek) override;

private:
  QWidget *rodzic_;
};

// Scripted answers for tests: records every box and answers questions from a queue
// (Yes when the queue is empty unless told otherwise).
class DialogiSkryptowe final : public Dialogi {
public:
  struct Wpis {
    QString tekst;
    int przyciski;
    QString tytul;
    bool dzwiek;
  };

  void dodajOdpowiedz(Odpowiedz o) { odpowiedzi_.push_back(o); }
  void domyslnie(Odpowiedz o) { domyslna_ = o; }
  const std::vector<Wpis> &zapis() const { return zapis_; }
  QStringList teksty() const;
  void wyczysc() { zapis_.clear(); }

  Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &tytul,
                  bool dzwiek) override;

private:
  std::vector<Wpis> zapis_;
  std::vector<Odpowiedz> odpowiedzi_;
  Odpowiedz domyslna_ = Odpowiedz::Tak;
};

} // namespace imagomet::platform
