// The kind of a failure read from the drivers' own texts, as the test servers gave them.
#include "db/BledyBazy.h"

#include <gtest/gtest.h>

using imagomet::db::RozpoznajBlad;
using imagomet::platform::RodzajBledu;

// Each case runs one raw driver text through RozpoznajBlad and compares the kind returned. The
// table sorts the texts this way: lost or reset connections go to Polaczenie, and lock-wait
// timeouts from PostgreSQL and MariaDB go to Blokada. Deadlocks, duplicate keys and SQLite's
// "database is locked" go to Kolizja. Too-long values and a missing table go to Trwaly, and an
// empty or unrecognised text goes to Inny.
TEST(BledyBazy, DriverTextsByWhatASecondTryCanDo) {
  // The texts are kept as UTF-8 literals and converted only at the comparison, so the last case's
  // non-ASCII letters reach RozpoznajBlad unchanged.
  const struct {
    const char *tekst;
    // The expected kind is compared with EXPECT_EQ, so RodzajBledu needs only equality here.
    RodzajBledu rodzaj;
  } przypadki[] = {
      // PostgreSQL (psqlODBC)
      {"SQLExecDirectW unable due to the connection lost  QODBC: Unable to execute statement",
       RodzajBledu::Polaczenie},
      {"FATAL: terminating connection due to idle-in-transaction timeout;\nThe connection has "
       "been lost  QODBC: Unable to execute statement",
       RodzajBledu::Polaczenie},
      {"ERROR: canceling statement due to lock timeout;\nError while executing the query  QODBC: "
       "Unable to execute statement",
       RodzajBledu::Blokada},
      {"ERROR: deadlock detected", RodzajBledu::Kolizja},
      {"ERROR: duplicate key value violates unique constraint \"spc_baza_pkey\"\nDETAIL: Key "
       "(id)=(1) already exists.;",
       RodzajBledu::Kolizja},
      {"ERROR: value too long for type character varying(255);\nError while executing the query",
       RodzajBledu::Trwaly},
      // MariaDB (Connector/ODBC)
      {"[ma-3.1.15]Server has gone away QODBC: Unable to commit transaction",
       RodzajBledu::Polaczenie},
      {"[ma-3.1.15][10.11.19-MariaDB-0+deb12u1]Lost connection to server during query QODBC: "
       "Unable to execute statement",
       RodzajBledu::Polaczenie},
      {"[ma-3.1.15][10.11.19-MariaDB-0+deb12u1]Write error: Connection reset by peer (104)",
       RodzajBledu::Polaczenie},
      {"[ma-3.1.15][10.11.19-MariaDB-0+deb12u1]Lock wait timeout exceeded; try restarting "
       "transaction QODBC: Unable to execute statement",
       RodzajBledu::Blokada},
      {"[ma-3.1.15]Deadlock found when trying to get lock; try restarting transaction",
       RodzajBledu::Kolizja},
      {"[ma-3.1.15][10.11.19-MariaDB-0+deb12u1]Duplicate entry '1' for key 'PRIMARY'",
       RodzajBledu::Kolizja},
      {"[ma-3.1.15][10.11.19-MariaDB-0+deb12u1]Data too long for column 'ID1' at row 1",
       RodzajBledu::Trwaly},
      // SQLite
      {"UNIQUE constraint failed: SPC_Baza.ID Unable to fetch row", RodzajBledu::Kolizja},
      {"database is locked Unable to fetch row", RodzajBledu::Kolizja},
      {"no such table: SPC_Baza Unable to execute statement", RodzajBledu::Trwaly},
      // nothing known
      {"", RodzajBledu::Inny},
      {"Nieznany błąd", RodzajBledu::Inny},
  };
  // EXPECT rather than ASSERT lets every case run, and streaming the text names the failing case
  // in the report.
  for (const auto &p : przypadki)
    EXPECT_EQ(RozpoznajBlad(QString::fromUtf8(p.tekst)), p.rodzaj) << p.tekst;
}
