#pragma once
// Entry points of the set editors for the main window's commands: the set dialog ("&Nowy",
// "&Popraw", "Nowy &wg."), deleting a set, the parameter dialog and the click descriptions.
// Each runs its dialog to the end and says whether the caller has to reload (the set list after
// the set commands, the selected set's rows after the parameter commands).
// `pokazywanie` shows every dialog opened on the way (modally unless a test drives them).

#include "app/StanProgramu.h"
#include "sets/EdycjaParametru.h"
#include "sets/EdycjaZestawu.h"
#include "ui/MaleOkna.h"

class QWidget;

namespace imagomet::ui {

// Create, change or copy a set (`wybrany` is the selected set; unused when creating). True when
// it was confirmed and committed.
bool OtworzZestaw(app::StanProgramu &s, platform::Dialogi &d, sets::TrybZestawu tryb,
                  const sets::WybranyZestaw &wybrany, QWidget *rodzic,
                  const Pokazywanie &pokazywanie = PokazModalnie);

// "&Usuń": two questions, then the set with all its rows. True when deleted.
bool UsunZestaw(app::StanProgramu &s, platform::Dialogi &d, const sets::WybranyZestaw &wybrany);

// The parameter dialog for "&Nowy", "Nowy &wg." or "&Popraw" on parameter `indeks` of the
// selected set. Returns the saved parameter's ID (to select after reloading), 0 when cancelled.
int OtworzParametr(app::StanProgramu &s, platform::Dialogi &d, const sets::WybranyZestaw &wybrany,
                   sets::TrybParametru tryb, int indeks, QWidget *rodzic,
                   const Pokazywanie &pokazywanie = PokazModalnie);

// "&Kliknięcia": the click-description window of the selected set, one transaction.
void OtworzKlikniecia(app::StanProgramu &s, platform::Dialogi &d,
                      const sets::WybranyZestaw &wybrany, QWidget *rodzic,
                      const Pokazywanie &pokazywanie = PokazModalnie);

} // namespace imagomet::ui
