// The chart-kind table: what each TypKarty means wherever a sample is plotted, judged, stored
// or exported, and that every number finds its row.
#include "spc/RodzajKarty.h"
#include "FixturySPC.h"

#include <gtest/gtest.h>

using namespace imagomet::spc;

TEST(RodzajKarty, EachKindsFunctionsAndTheCatchAllRow) {
  auto w = test::WierszZWartosci({10.0, 10.2, 10.4});
  WierszSetapSPC p;
  p.Probka = 4;
  struct Przypadek {
    std::optional<int> typ;
    bool parametru, indywidualne, rozrzut;
    int kolumny;
    float punkt;
    std::size_t wartosci;
    std::optional<int> licznosc; // of 6 rows holding 18 values
  };
  const float srednia = *w.Srednia;
  const Przypadek przypadki[] = {
      {std::nullopt, true, false, true, 0, srednia, 3, 3}, // an empty kind reads as 0
      {0, true, false, true, 0, srednia, 3, 3},
      {1, true, true, false, 1, 10.0f, 1, 4},
      {2, false, false, true, 0, srednia, 3, 3}, // samples of the program alone
      {-1, false, false, true, 0, srednia, 3, 3},
  };
  for (const auto &k : przypadki) {
    const RodzajKarty &r = Rodzaj(k.typ);
    SCOPED_TRACE(k.typ.value_or(-100));
    EXPECT_EQ(r.parametru, k.parametru);
    EXPECT_EQ(r.indywidualne, k.indywidualne);
    EXPECT_EQ(r.rozrzut, k.rozrzut);
    EXPECT_EQ(r.kolumnyWartosci, k.kolumny);
    EXPECT_EQ(r.wartoscPunktu(w), k.punkt);
    EXPECT_EQ(r.wartosciProbki(w).size(), k.wartosci);
    EXPECT_EQ(r.licznosc(p, 6, 18), k.licznosc);
    EXPECT_EQ(WartoscWykresu(w, k.typ), k.punkt);
  }
  // No rows used: no subgroup size for the constants table.
  EXPECT_FALSE(Rodzaj(0).licznosc(p, 0, 0));

  // Every numbered row is the one its number finds; the catch-all row is last.
  const auto rodzaje = RodzajeKart();
  ASSERT_FALSE(rodzaje.empty());
  EXPECT_FALSE(rodzaje.back().typ);
  for (const RodzajKarty &r : rodzaje)
    if (r.typ) {
      EXPECT_EQ(&Rodzaj(r.typ), &r);
      EXPECT_FALSE(r.opis.isEmpty()) << *r.typ;
    }
  // A set of one part per sample is charted as individual values, any other as means.
  EXPECT_EQ(RodzajDlaCzesci(1).typ, 1);
  EXPECT_EQ(RodzajDlaCzesci(5).typ, 0);
}
