// The rake on a drawn part, without the window: one drag along an edge fills the free rows of
// the list holding the current row with edge points, the fit follows, a second drag over a full
// list measures it again, and a drag that meets no edge or belongs to no fit places nothing.
#include "session/Grabie.h"
#include "DialogiSkryptowe.h"
#include "SesjaNaRysunku.h"
#include "TestSupport.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;
using namespace imagomet::session;

namespace {

sets::WierszParametru parametr(const QString &f) {
  sets::WierszParametru p;
  p.Formula = f;
  p.Format = "0.000";
  p.NrObraz = 1;
  return p;
}

QPointF naKole(double r, double stopnie) {
  return {150 + r * std::cos(stopnie * M_PI / 180), 150 + r * std::sin(stopnie * M_PI / 180)};
}

class Grabie : public test::SesjaNaRysunku {
protected:
  std::unique_ptr<SesjaPomiarowa> otworz(std::vector<sets::WierszParametru> p) {
    zestaw.ParametryZestawu = std::move(p);
    auto sesja = std::make_unique<SesjaPomiarowa>(s, zestaw, d);
    sesja->WybierzObraz(0);
    EXPECT_TRUE(sesja->ZPliku(plik).ok());
    return sesja;
  }
};

} // namespace

TEST(StacjeGrabi, EvenlyFromStartToEnd) {
  EXPECT_EQ(StacjeGrabi({0, 0}, {30, 60}, 4),
            (std::vector<QPointF>{{0, 0}, {10, 20}, {20, 40}, {30, 60}}));
  EXPECT_EQ(StacjeGrabi({0, 0}, {30, 60}, 1), (std::vector<QPointF>{{15, 30}}));
}

TEST_F(Grabie, OneDragAlongASideGivesTheLineOfADistance) {
  s.Krawedzie.SzukanieKrawedzi = false; // the rake snaps all the same
  auto sesja = otworz({parametr("ODLEGŁOŚĆN(1-8;/;9)")});
  EXPECT_EQ(session::GrabieSesji(*sesja).Przeciagnij({297, 60}, {297, 240}), 8);
  for (int r = 1; r <= 8; ++r) {
    const auto &p = sesja->punkt(r);
    ASSERT_TRUE(p.jest()) << r;
    EXPECT_NEAR(*p.X, 300, 2.5) << r; // on the edge band of the side
    EXPECT_NEAR(*p.Y, 60 + (r - 1) * 180 / 7.0, 3) << r;
  }
  EXPECT_EQ(sesja->wiersz(), 9);
  EXPECT_TRUE(sesja->wyniki().tekst(1, 1).isEmpty()); // the point is still missing
  s.Krawedzie.SzukanieKrawedzi = true;
  sesja->Kliknij({363, 150});
  EXPECT_NEAR(formula::NaLiczbe(sesja->wyniki().tekst(1, 1)), 60 * 0.05, 0.1);
}

TEST_F(Grabie, ThreeDragsRoundADiscFitItsDiameter) {
  auto sesja = otworz({parametr("ŚREDNICAN(1-5;/;6-10;/;11-15)")});
  for (double kat : {0.0, 120.0, 240.0})
    EXPECT_EQ(session::GrabieSesji(*sesja).Przeciagnij(naKole(83, kat - 15), naKole(83, kat + 15)),
              5)
        << kat;
  for (int r = 1; r <= 15; ++r)
    EXPECT_NEAR(std::hypot(*sesja->punkt(r).X - 150, *sesja->punkt(r).Y - 150), 80, 2.5) << r;
  EXPECT_NEAR(formula::NaLiczbe(sesja->wyniki().tekst(1, 1)), 160 * 0.05, 0.15);
  EXPECT_TRUE(sesja->PokazNastepny()); // the part is complete

  // A second drag over the full first list measures it again and keeps the row.
  sesja->WybierzWiersz(3);
  const double stary = *sesja->punkt(1).Y;
  EXPECT_EQ(session::GrabieSesji(*sesja).Przeciagnij(naKole(83, 30), naKole(83, 60)), 5);
  EXPECT_EQ(sesja->wiersz(), 3);
  EXPECT_GT(*sesja->punkt(1).Y, stary + 20);
  EXPECT_NEAR(formula::NaLiczbe(sesja->wyniki().tekst(1, 1)), 160 * 0.05, 0.15);
}

TEST_F(Grabie, NoEdgeOrNoFitPlacesNothing) {
  auto sesja = otworz({parametr("Abs(X1 - X2)"), parametr("KĄTN(3-6;/;7-10)")});
  // Row 1 belongs to no many-point function.
  EXPECT_EQ(session::GrabieSesji(*sesja).Przeciagnij({297, 60}, {297, 240}), 0);
  EXPECT_FALSE(sesja->punkt(1).jest());
  // Over white paper far from any edge the search finds nothing and the rows stay free.
  sesja->WybierzWiersz(3);
  EXPECT_EQ(session::GrabieSesji(*sesja).Przeciagnij({20, 280}, {120, 285}), 0);
  for (int r = 3; r <= 6; ++r)
    EXPECT_FALSE(sesja->punkt(r).jest()) << r;
  EXPECT_EQ(WierszeGrabi(sesja->parametry(), sesja->punkty(), 8, 0),
            (std::vector<int>{7, 8, 9, 10}));
}
