#include "db/Dialekt.h"

namespace imagomet::db {

Dialekt Dialekt::dla(int typBazy) {
  switch (typBazy) {
  case 1: // SQLite file: no TOP, no alias needed
    return {1, Limit::LimitNaKoncu, QString(), false};
  case 2:
    return {2, Limit::Top, QStringLiteral(" T"), false};
  case 3:
  case 5:
    return {typBazy, Limit::LimitNaKoncu, QStringLiteral(" As T"), true};
  case 4:
    return {4, Limit::Rownum, QString(), false};
  default:
    return {typBazy, Limit::Brak, QString(), false};
  }
}

} // namespace imagomet::db
