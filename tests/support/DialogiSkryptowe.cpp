#include "DialogiSkryptowe.h"

#include <gtest/gtest.h>

namespace imagomet::test {

using platform::Odpowiedz;

DialogiSkryptowe::~DialogiSkryptowe() {
  for (const auto &w : zapis_)
    ADD_FAILURE() << "message box shown and never checked: " << w.tekst.toStdString();
  for (const auto o : odpowiedzi_)
    ADD_FAILURE() << "scripted answer " << static_cast<int>(o) << " was never asked for";
}

std::vector<DialogiSkryptowe::Wpis> DialogiSkryptowe::odbierz() {
  std::vector<Wpis> w;
  w.swap(zapis_);
  return w;
}

QStringList DialogiSkryptowe::odbierzTeksty() {
  QStringList l;
  for (const auto &w : odbierz())
    l << w.tekst;
  return l;
}

Odpowiedz DialogiSkryptowe::pokaz(const QString &tekst, int przyciski, const QString &tytul,
                                  bool dzwiek) {
  zapis_.push_back({tekst, przyciski, tytul, dzwiek});
  if ((przyciski & 0x0F) != 4)
    return Odpowiedz::OK;
  if (odpowiedzi_.empty()) {
    ADD_FAILURE() << "unexpected question: " << tekst.toStdString();
    return Odpowiedz::Nie;
  }
  const Odpowiedz o = odpowiedzi_.front();
  odpowiedzi_.pop_front();
  return o;
}

} // namespace imagomet::test
