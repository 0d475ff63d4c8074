#pragma once
// The non-conformity window ("Niezgodność", F6): the list and, when the SPC settings ask for
// it, the number of occurrences.

#include "ui/OknoListy.h"

namespace imagomet::ui {

class Niezgodnosc final : public OknoListy {
  Q_OBJECT
public:
  Niezgodnosc(app::LogikaListy &logika, platform::Dialogi &dialogi, QWidget *rodzic = nullptr);
};

// The command "Niezgodność": the checks, then the window for the newest sample.
void OtworzNiezgodnosc(app::StanProgramu &s, const sets::WybranyZestaw &zestaw,
                       platform::Dialogi &dialogi, QWidget *rodzic);
// The window for a sample the main window chose.
void OtworzNiezgodnosc(app::StanProgramu &s, app::CelZapisu cel, platform::Dialogi &dialogi,
                       QWidget *rodzic);

} // namespace imagomet::ui
