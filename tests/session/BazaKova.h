#pragma once
// The shared database of the session's save tests: the SQLite file in a folder, or a test
// server named by its variables' prefix, created afresh with the demo content.

#include "TestSupport.h"
#include "kova/KovaBaza.h"

#include <gtest/gtest.h>

#include <string>

namespace imagomet::test {

// The target of kind typBazy; a server kind with no server running has an empty `server`.
inline kova::CelKova CelKova(int typBazy, const char *prefiks, const QString &katalog) {
  kova::CelKova cel;
  cel.typBazy = typBazy;
  if (!prefiks) {
    cel.katalog = katalog;
    return cel;
  }
  const QString p = QString::fromLatin1(prefiks);
  cel.driver = env((p + "_DRIVER").toLatin1());
  cel.server = env((p + "_SERVER").toLatin1());
  cel.database = env((p + "_DATABASE").toLatin1());
  cel.uid = env((p + "_UID").toLatin1());
  cel.pwd = env((p + "_PWD").toLatin1());
  return cel;
}

// A new demo database there, named in the (test's private) KOVA_SPC store.
inline bool NowaBazaKova(const kova::CelKova &cel, QString *blad) {
  kova::OpcjeKova o;
  o.demo = true;
  o.force = true;
  return kova::utworzBazeKova(cel, o, blad) && kova::zapiszRejestrKova(cel, blad);
}

// The two server kinds of the session's server tests. `restart` names the variable holding the
// script that restarts that server in place (the fault drills).
struct SerwerSesji {
  const char *nazwa;
  const char *prefiks;
  int typBazy;
  const char *restart;
};
inline constexpr SerwerSesji SerweryTestoweSesji[] = {
    {"PostgreSQL", "IMAGOMET_PG", 5, "IMAGOMET_PG_RESTART"},
    {"MariaDB", "IMAGOMET_MARIADB", 3, "IMAGOMET_MARIADB_RESTART"}};
inline std::string NazwaSerweraSesji(const ::testing::TestParamInfo<SerwerSesji> &info) {
  return info.param.nazwa;
}

} // namespace imagomet::test
