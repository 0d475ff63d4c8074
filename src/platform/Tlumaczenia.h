#pragma once
// Qt's own texts (the buttons of message boxes, the file dialog's "Szukaj w", "Otwórz",
// "Anuluj") in Polish, as the rest of the program speaks: the translation Qt ships
// (qtbase_pl.qm, Debian's qt6-translations-l10n) installed into the running application.

namespace imagomet::platform {

// Installs the Polish translation of Qt's own texts once; false when it is not installed on the
// machine (Qt then speaks English and nothing else changes). Call after the application object
// exists; the translator lives as long as the program.
bool ZaladujTlumaczenieQt();

} // namespace imagomet::platform
