#pragma once
// Registry values of the KOVA SPC program. They live in the per-user settings store of the
// application "KOVA_SPC" (QSettings, user scope: $XDG_CONFIG_HOME/KOVA_SPC.conf), which the
// KOVA program and the imagomet-kova tool write. This program only reads them.

#include "platform/KluczeRejestru.h"

#include <QString>

namespace imagomet::platform {

// The value of `nazwa` in section `sekcja` ("Baza"/"TypBazy", "ODBC"/"Server", ...);
// a missing value reads as an empty text.
QString CzytajRejestr(const QString &sekcja, const QString &nazwa);
inline QString CzytajRejestr(const KluczRejestru &k) {
  return CzytajRejestr(QString::fromLatin1(k.sekcja), QString::fromLatin1(k.nazwa));
}

// Writes one value (the database tool and the tests use it; the program itself never writes).
void ZapiszRejestr(const QString &sekcja, const QString &nazwa, const QString &wartosc);

// Removes one value, or a whole section when `nazwa` is empty.
void UsunRejestr(const QString &sekcja, const QString &nazwa = QString());

} // namespace imagomet::platform
