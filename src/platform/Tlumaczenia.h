#pragma once
// The program's language. Polish is the source language of every text; English comes from the
// translations embedded under :/i18n/ (imagomet_*_en.qm). Qt's own texts (the buttons of message
// boxes, the file dialog) follow in the same language: Polish from the translation Qt ships
// (qtbase_pl.qm, Debian's qt6-translations-l10n), English as Qt is written.

#include <QString>

namespace imagomet::platform {

// Installs the program's translations for `jezyk` ("pl" or "en") and Qt's own texts in that
// language, removing what an earlier call installed. False when something could not be loaded
// (an unknown language, a missing file); whatever did load stays installed. Call after the
// application object exists.
bool ZaladujTlumaczenia(const QString &jezyk);

// The language the program runs in: the setting ("pl", "en"; empty: from the system) wins, else
// English when the system's LANG starts with "en", else Polish.
QString JezykProgramu(const QString &ustawienie, const QString &lang);

// Qt's own texts in Polish (ZaladujTlumaczenia("pl")).
bool ZaladujTlumaczenieQt();

} // namespace imagomet::platform
