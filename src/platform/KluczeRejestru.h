#pragma once
// Every registry value of the KOVA_SPC store that the program reads and imagomet-kova writes,
// in one list, so that the two can never disagree on a section or a value name.

#include <QLatin1String>
#include <QString>

namespace imagomet::platform {

struct KluczRejestru {
  const char *sekcja;
  const char *nazwa;

  // "Sekcja/Nazwa", the form QSettings takes.
  QString sciezka() const {
    return QLatin1String(sekcja) + QLatin1Char('/') + QLatin1String(nazwa);
  }
};

namespace klucze {
inline constexpr KluczRejestru TypBazy{"Baza", "TypBazy"};
inline constexpr KluczRejestru Sciezka{"Start", "Sciezka"}; // folder of "Kova.MDB" (kind 1)
inline constexpr KluczRejestru Driver{"ODBC", "Driver"};
inline constexpr KluczRejestru Server{"ODBC", "Server"};
inline constexpr KluczRejestru Database{"ODBC", "Database"};
inline constexpr KluczRejestru UID{"ODBC", "UID"};
inline constexpr KluczRejestru PWD{"ODBC", "PWD"};
} // namespace klucze

} // namespace imagomet::platform
