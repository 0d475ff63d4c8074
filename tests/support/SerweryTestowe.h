#pragma once
// The real database servers that scripts/test-servers starts for the tests: each exports
// <PREFIX>_DRIVER, _SERVER, _DATABASE, _UID and _PWD. A server test takes one of these as its
// parameter and skips only when its variables are absent (CI always has them).

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace imagomet::test {

struct Serwer {
  const char *nazwa;   // the test name suffix
  int typBazy;         // 5 PostgreSQL, 3 MariaDB
  const char *prefiks; // of the exported variables
};

inline void PrintTo(const Serwer &s, std::ostream *os) {
  *os << s.nazwa;
}

struct DaneSerwera {
  QString driver, server, database, uid, pwd;
  bool jest() const { return !server.isEmpty(); }
};

DaneSerwera DaneSerweraTestowego(const Serwer &s);

// Points a database tool target (anything with typBazy, driver, server, database, uid, pwd) at
// the test server; false when that server is not there.
template <class Cel> bool CelNaSerwerze(const Serwer &s, Cel &cel) {
  const DaneSerwera d = DaneSerweraTestowego(s);
  cel.typBazy = s.typBazy;
  cel.driver = d.driver;
  cel.server = d.server;
  cel.database = d.database;
  cel.uid = d.uid;
  cel.pwd = d.pwd;
  return d.jest();
}

// The plain accounts, and the accounts whose password holds ";", "{", "}" and an apostrophe.
inline constexpr Serwer SerwerPG{"PostgreSQL", 5, "IMAGOMET_PG"};
inline constexpr Serwer SerwerMariaDB{"MariaDB", 3, "IMAGOMET_MARIADB"};
inline constexpr Serwer SerwerPGZnaki{"PostgreSQLZnaki", 5, "IMAGOMET_PG_ZNAKI"};
inline constexpr Serwer SerwerMariaDBZnaki{"MariaDBZnaki", 3, "IMAGOMET_MARIADB_ZNAKI"};

inline std::string NazwaSerwera(const ::testing::TestParamInfo<Serwer> &info) {
  return info.param.nazwa;
}

} // namespace imagomet::test
