#pragma once
// The corrective-action window ("Działania", F5), laid out for this command: no description
// box, the list at the top.

#include "ui/OknoListy.h"

namespace imagomet::ui {

class StabProces final : public OknoListy {
  Q_OBJECT
public:
  StabProces(app::LogikaListy &logika, platform::Dialogi &dialogi, QWidget *rodzic = nullptr);
};

// The command "Działania": the checks, then the window for the newest sample (of the parameter
// with most findings when the stability evaluation named one: `idpkOceny`).
void OtworzDzialania(app::StanProgramu &s, const sets::WybranyZestaw &zestaw,
                     platform::Dialogi &dialogi, QWidget *rodzic, qint64 idpkOceny = 0);
// The window for a sample the main window chose.
void OtworzDzialania(app::StanProgramu &s, app::CelZapisu cel, platform::Dialogi &dialogi,
                     QWidget *rodzic);

} // namespace imagomet::ui
