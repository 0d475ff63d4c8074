#include "db/Dialekt.h"

#include <gtest/gtest.h>

using imagomet::db::Dialekt;

TEST(Dialekt, EveryKind) {
  struct Case {
    int typ;
    Dialekt::Limit limit;
    const char *alias;
    bool serwer;
  };
  const Case cases[] = {
      {0, Dialekt::Limit::Brak, "", false},
      {1, Dialekt::Limit::LimitNaKoncu, "", false},
      {2, Dialekt::Limit::Top, " T", false},
      {3, Dialekt::Limit::LimitNaKoncu, " As T", true},
      {4, Dialekt::Limit::Rownum, "", false},
      {5, Dialekt::Limit::LimitNaKoncu, " As T", true},
      {6, Dialekt::Limit::Brak, "", false},
  };
  for (const auto &c : cases) {
    const auto d = Dialekt::dla(c.typ);
    EXPECT_EQ(d.limit(), c.limit) << c.typ;
    EXPECT_EQ(d.aliasPochodnej(), QString::fromLatin1(c.alias)) << c.typ;
    EXPECT_EQ(d.kursorSerwera(), c.serwer) << c.typ;
  }
}
