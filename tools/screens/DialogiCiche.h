#pragma once
// The screen tools' message boxes: no box may cover a window being photographed, so every
// message is written to standard error and every question gets the answer the tool chose.

#include "platform/Komunikat.h"

#include <QTextStream>

namespace imagomet::ekrany {

class DialogiCiche final : public platform::Dialogi {
public:
  explicit DialogiCiche(platform::Odpowiedz naPytania) : naPytania_(naPytania) {}
  platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &, bool) override {
    QTextStream(stderr) << "komunikat: " << tekst << '\n';
    return (przyciski & 0x0F) == 4 ? naPytania_ : platform::Odpowiedz::OK;
  }

private:
  platform::Odpowiedz naPytania_;
};

} // namespace imagomet::ekrany
