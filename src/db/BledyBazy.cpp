#include "db/BledyBazy.h"

#include <QStringList>

namespace imagomet::db {

using platform::RodzajBledu;

namespace {

bool zawiera(const QString &tekst, std::initializer_list<const char *> wzorce) {
  for (const char *w : wzorce)
    if (tekst.contains(QLatin1String(w), Qt::CaseInsensitive))
      return true;
  return false;
}

} // namespace

RodzajBledu RozpoznajBlad(const QString &tekst) {
  // The server went away: restarted, killed, or the network between us cut.
  if (zawiera(tekst, {"server closed the connection",
                      "connection lost",
                      "no connection to the",
                      "could not send data",
                      "could not receive data",
                      "connection dead",
                      "terminating connection",
                      "server has gone away",
                      "lost connection",
                      "can't connect",
                      "connection refused",
                      "communication link failure",
                      "08S01",
                      "08003",
                      "08006",
                      "57P01",
                      "connection was killed",
                      "has been lost",
                      "connection reset",
                      "broken pipe",
                      "idle-in-transaction timeout",
                      "idle_transaction_timeout",
                      "connection not open",
                      "driver not loaded"}))
    return RodzajBledu::Polaczenie;
  // Another station holds the lock longer than we wait.
  if (zawiera(tekst, {"lock timeout", "lock wait timeout", "55P03", "could not obtain lock"}))
    return RodzajBledu::Blokada;
  // Two saves raced: a deadlock, a serialisation failure, or the same new key taken twice.
  if (zawiera(tekst, {"deadlock", "40P01", "40001", "could not serialize", "duplicate",
                      "unique constraint", "database is locked", "23505"}))
    return RodzajBledu::Kolizja;
  // The statement itself is refused, whoever runs it and whenever.
  if (zawiera(tekst,
              {"too long", "right truncation", "out of range", "violates", "syntax",
               "does not exist", "doesn't exist", "no such", "unknown column", "data truncated",
               "incorrect", "invalid input", "22001", "22003", "23502", "23503"}))
    return RodzajBledu::Trwaly;
  return RodzajBledu::Inny;
}

platform::Wynik Rozpoznany(platform::Wynik w) {
  if (!w && w.rodzaj == RodzajBledu::Inny)
    w.rodzaj = RozpoznajBlad(w.opis);
  return w;
}

} // namespace imagomet::db
