#pragma once
// File and folder tests. The databases and pictures this program works with were named on a
// file system that ignores case ("Kova.MDB" and "KOVA.MDB" are one file), so the last part of a
// name is matched without regard to case inside its folder.

#include "platform/Wynik.h"
#include <QString>

namespace imagomet::platform {

// True when a file (not a folder) of that name exists. Empty names and lookup errors give false.
bool JestPlik(const QString &nazwa);

// True when a folder of that name exists. Empty names and lookup errors give false.
bool JestKatalog(const QString &nazwa);

// The name as it is spelled on disk: `nazwa` itself when it exists exactly, else the entry of
// its folder that matches it without regard to case, else `nazwa` unchanged.
QString PlikNaDysku(const QString &nazwa);

// A file that will hold a password is readable by its owner only from the moment it exists:
// creates `plik` empty with mode 0600 when it is missing (its folder too), or narrows an
// existing one to 0600, before anything is written into it. A failure says why the file cannot
// be made or its mode cannot be set.
Wynik PlikPrywatny(const QString &plik);

// True when the file exists and neither its group nor others may read, write or run it.
bool JestPrywatny(const QString &plik);

} // namespace imagomet::platform
