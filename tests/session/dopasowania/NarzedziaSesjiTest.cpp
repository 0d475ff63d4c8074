// The corner, circle and line tools in the session, without the window: the kind comes from the
// point's click description (and so travels with the automatic placement) or from the
// operator's choice for one click; a circle point's diameter reaches the formulas as D<n>.
#include "DialogiSkryptowe.h"
#include "SesjaNaRysunku.h"
#include "session/SesjaPomiarowa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;
using namespace imagomet::session;
using imaging::RodzajKlikniecia;

namespace {

sets::WierszParametru parametr(const QString &f) {
  sets::WierszParametru p;
  p.Formula = f;
  p.Format = "0.000";
  p.NrObraz = 1;
  return p;
}

// The drawn part's disc (radius 80 at 150, 150 in painting coordinates) and its slot (x from
// 300, y from 40) in the points table's pixel-centre convention: half a pixel up and left.
const QPointF Srodek(149.5, 149.5);
const QPointF RogRowka(299.5, 39.5);

class NarzedziaSesji : public test::SesjaNaRysunku {
protected:
  std::unique_ptr<SesjaPomiarowa> otworz(std::vector<sets::WierszParametru> p,
                                         std::vector<int> rodzaje = {}) {
    zestaw.ParametryZestawu = std::move(p);
    s.Krawedzie.Subpiksel = true; // the edge points beside the tools to a fraction of a pixel
    for (std::size_t i = 0; i < rodzaje.size(); ++i) {
      sets::WierszKlikniecia k;
      k.Nr = int(i + 1);
      k.NrObraz = 1;
      k.Rodzaj = rodzaje[i];
      zestaw.KliknieciaZestawu.push_back(k);
    }
    auto sesja = std::make_unique<SesjaPomiarowa>(s, zestaw, d);
    sesja->WybierzObraz(0);
    EXPECT_TRUE(sesja->ZPliku(plik).ok());
    return sesja;
  }
  static double odleglosc(const Punkt &p, QPointF q) {
    return std::hypot(*p.X - q.x(), p.Y.value_or(0) - q.y());
  }
};

} // namespace

// A stored circle kind: the click inside the disc gives its centre, and D1 its diameter in
// length units (160 px at 0.05); the same kind taught at a position is placed automatically.
TEST_F(NarzedziaSesji, CirclePointGivesItsCentreAndDiameter) {
  auto sesja = otworz({parametr("D1"), parametr("X2")}, {2, 0});
  EXPECT_EQ(sesja->RodzajKlikniecia(1), RodzajKlikniecia::Okrag);
  EXPECT_TRUE(sesja->Kliknij({130, 170}));
  EXPECT_LT(odleglosc(sesja->punkt(1), Srodek), 0.05);
  // (QPainter's anti-aliased disc is not drawn to a hundredth of a pixel: a tenth is asked.)
  EXPECT_NEAR(*sesja->wyniki().liczba(1, 1), 8.0, 0.01);
  ASSERT_TRUE(sesja->punkt(1).okrag);
  EXPECT_NEAR(sesja->punkt(1).okrag->r, 80, 0.1);
  // The overlay draws the circle found.
  const auto &znaczniki = sesja->ostatniPrzebieg().rysunek.punkty;
  ASSERT_FALSE(znaczniki.empty());
  EXPECT_NEAR(znaczniki[0].r, 80, 0.1);

  // The automatic placement clicks through the same path: the taught position, the kind.
  zestaw.KliknieciaZestawu[0].PozX = 180;
  zestaw.KliknieciaZestawu[0].PozY = 120;
  zestaw.KliknieciaZestawu[1].PozX = 305;
  zestaw.KliknieciaZestawu[1].PozY = 150;
  sesja->WyczyscPunkty();
  sesja->PomiarAutomatyczny();
  EXPECT_LT(odleglosc(sesja->punkt(1), Srodek), 0.05);
  EXPECT_NEAR(*sesja->punkt(2).X, 299.5, 0.1); // an edge point on the slot's side
  EXPECT_TRUE(sesja->punkt(2).obwod.empty());
}

// The operator's key chooses the tool for one click: a corner at the slot's top-left corner,
// then the stored kind (an edge point) again. D of a point that is no circle is an error.
TEST_F(NarzedziaSesji, OperatorsChoiceLastsOneClick) {
  auto sesja = otworz({parametr("X1+Y1"), parametr("D2")});
  sesja->WybierzRodzaj(RodzajKlikniecia::Naroznik);
  EXPECT_EQ(sesja->RodzajKlikniecia(1), RodzajKlikniecia::Naroznik);
  EXPECT_TRUE(sesja->Kliknij({302, 43}));
  EXPECT_LT(odleglosc(sesja->punkt(1), RogRowka), 0.1);
  EXPECT_EQ(sesja->punkt(1).odcinki.size(), 2u);
  EXPECT_FALSE(sesja->RodzajOperatora());
  EXPECT_EQ(sesja->RodzajKlikniecia(2), RodzajKlikniecia::Krawedz);
  EXPECT_TRUE(sesja->Kliknij({303, 150}));
  EXPECT_EQ(sesja->wyniki().tekst(2, 1), "Błąd");
  // A point clicked again without a tool keeps nothing of the tool's shape.
  sesja->WybierzWiersz(1);
  sesja->UstawPunkt(1, {10, 10});
  EXPECT_TRUE(sesja->punkt(1).odcinki.empty());
}

// The line tool: a drag along the slot's side, or a click beside it with the line kind.
TEST_F(NarzedziaSesji, LineAlongADrag) {
  auto sesja = otworz({parametr("X1"), parametr("X2")}, {3, 3});
  EXPECT_TRUE(sesja->ProwadzLinie({296, 80}, {303, 220}));
  EXPECT_NEAR(*sesja->punkt(1).X, 299.5, 0.05);
  EXPECT_NEAR(*sesja->punkt(1).Y, 150, 1);
  ASSERT_EQ(sesja->punkt(1).odcinki.size(), 1u);
  EXPECT_EQ(sesja->wiersz(), 2);
  EXPECT_TRUE(sesja->Kliknij({296, 100}));
  EXPECT_NEAR(*sesja->punkt(2).X, 299.5, 0.05);
  EXPECT_NEAR(*sesja->punkt(2).Y, 100, 0.5); // the line's point beside the click
  // No edge along the drag: the row stays empty.
  sesja->WyczyscPunkty();
  EXPECT_FALSE(sesja->ProwadzLinie({20, 20}, {20, 40}));
  EXPECT_FALSE(sesja->punkt(1).jest());
}
