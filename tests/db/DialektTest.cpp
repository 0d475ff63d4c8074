#include "db/Dialekt.h"
#include "db/Polaczenia.h"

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
      {0, Dialekt::Limit::Brak, "", false},   {1, Dialekt::Limit::LimitNaKoncu, "", false},
      {2, Dialekt::Limit::Top, " T", false},  {3, Dialekt::Limit::LimitNaKoncu, " As T", true},
      {4, Dialekt::Limit::Rownum, "", false}, {5, Dialekt::Limit::LimitNaKoncu, " As T", true},
      {6, Dialekt::Limit::Brak, "", false},
  };
  for (const auto &c : cases) {
    const auto d = Dialekt::dla(c.typ);
    EXPECT_EQ(d.limit(), c.limit) << c.typ;
    EXPECT_EQ(d.aliasPochodnej(), QString::fromLatin1(c.alias)) << c.typ;
    EXPECT_EQ(d.kursorSerwera(), c.serwer) << c.typ;
  }
}

// The kind table is what a new kind is added to: each row must be whole and reachable, or the
// program would open a connection it cannot use or insert rows whose keys it never learns.
TEST(Dialekt, KindTableRowsAreWhole) {
  using namespace imagomet::db;
  QList<int> typy;
  for (const RodzajBazy &r : RodzajeBazy()) {
    SCOPED_TRACE(r.typ);
    EXPECT_FALSE(typy.contains(r.typ));
    typy << r.typ;
    EXPECT_EQ(RodzajDla(r.typ), &r);
    EXPECT_EQ(Dialekt::dla(r.typ).rodzaj(), &r);
    EXPECT_NE(r.limit, LimitBazy::Brak);
    EXPECT_TRUE(QByteArray(r.nazwa).size() > 0);
    const bool plik = r.uklad == UkladPolaczenia::Plik;
    EXPECT_EQ(QByteArray(r.skrot), plik ? "MDB" : "SQL");
    EXPECT_NE(r.uklad, UkladPolaczenia::Brak);
    const ParametryODBC p{"Sterownik", "host", "baza", "uzytkownik", "haslo"};
    // A server kind builds a connection text; the file kind names the file instead.
    EXPECT_EQ(TekstDlaSterownika(r.typ, p).isEmpty(), plik);
    EXPECT_FALSE(TekstPolaczeniaSPC(r.typ, "C:\\KOVA", p).isEmpty());
    if (!plik)
      EXPECT_TRUE(QByteArray(r.kluczPortu).size() > 0);
    if (r.kluczWstawienia == KluczWstawienia::ZapytaniemSQL)
      EXPECT_TRUE(QByteArray(r.zapytanieKlucza).startsWith("SELECT"));
    // The tool writes a server kind with its default driver and the port under the kind's key.
    if (r.silnik == SilnikBazy::MariaDB || r.silnik == SilnikBazy::PostgreSQL)
      EXPECT_TRUE(QByteArray(r.sterownik).size() > 0);
    // A kind whose saves run through a server cursor holds a lock while it appends.
    if (r.kursorSerwera)
      EXPECT_FALSE(Dialekt::dla(r.typ).blokadaZapisu().isEmpty());
  }
  EXPECT_EQ(typy, (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(RodzajDla(0), nullptr);
  EXPECT_EQ(RodzajDla(6), nullptr);
  EXPECT_TRUE(TekstDlaSterownika(6, {}).isEmpty());
}

// Named columns are cast where the kind reads reals as DOUBLE, and only the real ones.
TEST(Dialekt, NamedColumns) {
  const QStringList nazwy{"ID", "Data", "W1", "Srednia", "IDNot"};
  for (int typ : {1, 2, 4, 5})
    EXPECT_EQ(Dialekt::dla(typ).kolumny("SPC_Baza", nazwy), "ID,Data,W1,Srednia,IDNot") << typ;
  EXPECT_EQ(Dialekt::dla(3).kolumny("spc_baza", nazwy),
            "ID,Data,CAST(W1 AS DOUBLE) AS W1,CAST(Srednia AS DOUBLE) AS Srednia,IDNot");
}
