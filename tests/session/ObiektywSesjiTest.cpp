// A set's lens calibration in the computation: the formulas get table millimetres through the
// lens (the points table keeps display pixels), a set without one keeps K_X, K_Y.
#include "SesjaNaRysunku.h"
#include "session/ObiektywZestawu.h"
#include "session/Obliczenia.h"
#include "session/SesjaPomiarowa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;
using namespace imagomet::session;
using sets::WierszParametru;

namespace {

WierszParametru parametr(const QString &formula) {
  WierszParametru p;
  p.Formula = formula;
  p.Format = "0.0000";
  p.NrObraz = 1;
  return p;
}

// A strongly distorting lens over a tilted table: 0.1 mm per pixel near the centre.
imaging::ModelObiektywu model() {
  imaging::ModelObiektywu m;
  m.fx = m.fy = 500;
  m.cx = 210;
  m.cy = 150;
  m.k1 = -0.2;
  m.k2 = 0.05;
  m.H = {50, 1, 3, -0.5, 49, 7, 0.02, -0.03, 1};
  m.obraz = QSize(420, 300);
  return m;
}

} // namespace

// Every kind of formula reads the mapped positions: a distance, a three-point circle and a
// many-point circle through points placed on a true 6 mm circle and a 10 mm segment.
TEST(ObiektywWObliczeniach, FormulasReadTableMillimetres) {
  const auto m = model();
  const float skalaD = 2; // display pixels per picture pixel
  const QPointF srodek(12, 8);
  std::vector<QPointF> mm;
  for (int i = 0; i < 6; ++i)
    mm.push_back(srodek + 3 * QPointF(std::cos(i * 1.1), std::sin(i * 1.1)));
  mm.push_back({5, 5});
  mm.push_back({11, 13});
  std::vector<WierszParametru> par{parametr("((X8-X7)^2+(Y8-Y7)^2)^0.5"),
                                   parametr("ŚREDNICA3(1;3;5)"), parametr("ŚREDNICAN(1-6)")};
  TabelaPunktow t;
  t.zbuduj(8, 0);
  for (int r = 1; r <= 8; ++r) {
    const QPointF p = imaging::ZeStolu(m, mm[static_cast<size_t>(r - 1)]) * skalaD;
    t(r).X = p.x();
    t(r).Y = p.y();
  }
  TabelaWynikow w;
  w.zbuduj(3, 1);
  DaneObliczen d;
  d.parametry = &par;
  d.punkty = &t;
  d.SkalaX = d.SkalaY = 0.123f; // not used with a lens calibration
  d.obiektyw = m;
  d.SkalaD = skalaD;
  RysPoint(d, w);
  EXPECT_EQ(w.tekst(1, 1), "10.0000");
  EXPECT_EQ(w.tekst(2, 1), "6.0000");
  EXPECT_EQ(w.tekst(3, 1), "6.0000");

  // The rulers of a measuring table still add their millimetres.
  t(8).RX = 2;
  RysPoint(d, w);
  EXPECT_NEAR(w.liczba(1, 1).value_or(0), std::hypot(8, 8), 1e-4);
}

// Through the session: a set with the calibration stored maps its clicks, one without keeps the
// program's scale; a stored row missing a value is not used.
class ObiektywSesji : public test::SesjaNaRysunku {
protected:
  void SetUp() override {
    test::SesjaNaRysunku::SetUp();
    s.Krawedzie.SzukanieKrawedzi = false; // points land where clicked
    zestaw.ParametryZestawu = {parametr("X2 - X1")};
  }
  double zmierz() {
    SesjaPomiarowa sesja(s, zestaw, d);
    sesja.WybierzObraz(0);
    EXPECT_TRUE(sesja.ZPliku(plik).ok());
    sesja.Kliknij(imaging::ZeStolu(model(), {4, 10}));
    sesja.Kliknij(imaging::ZeStolu(model(), {9, 10}));
    return sesja.wyniki().liczba(1, 1).value_or(-1);
  }
};

TEST_F(ObiektywSesji, StoredCalibrationMapsClicksAndItsAbsenceKeepsTheScale) {
  imaging::WynikKalibracjiObiektywu wynik;
  zestaw.Obiektyw = WierszZModelu(3, model(), wynik, {}, 1);
  EXPECT_NEAR(zmierz(), 5, 1e-4);

  zestaw.Obiektyw->H22.reset();
  const QPointF a = imaging::ZeStolu(model(), {4, 10}), b = imaging::ZeStolu(model(), {9, 10});
  EXPECT_NEAR(zmierz(), (b.x() - a.x()) * 0.05, 1e-3);
  zestaw.Obiektyw.reset();
  EXPECT_NEAR(zmierz(), (b.x() - a.x()) * 0.05, 1e-3);
}
