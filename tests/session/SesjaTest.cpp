// The session without its window: snapping clicks on a drawn part, the part/image flow with the
// next-image question, and the watched folder.
#include "DialogiSkryptowe.h"
#include "RysunekCzesci.h"
#include "SesjaNaRysunku.h"
#include "TestSupport.h"
#include "formula/LiczbyTekst.h"
#include "imaging/SzukanieKrawedzi.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;
using namespace imagomet::session;
using platform::Odpowiedz;

namespace {

QImage czesc() {
  return test::CzescSesji();
}

sets::WierszParametru parametr(const QString &f, int nrObrazu = 1) {
  sets::WierszParametru p;
  p.Formula = f;
  p.Format = "0.000";
  p.NrObraz = nrObrazu;
  return p;
}

class Sesja : public test::SesjaNaRysunku {};

} // namespace

TEST_F(Sesja, ClicksNearTheEdgesSnapAndGiveTheTrueSizes) {
  zestaw.ParametryZestawu = {parametr("ŚREDNICA3(1;2;3)"), parametr("Abs(X4 - X5)")};
  SesjaPomiarowa sesja(s, zestaw, d);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  EXPECT_TRUE(QFile::exists(program.file("temp0.bmp")));
  // Three clicks a few pixels off the circle, two beside the slot's sides.
  for (double kat : {10.0, 130.0, 250.0}) {
    const double r = kat == 130.0 ? 84 : 77;
    sesja.Kliknij({150 + r * std::cos(kat * M_PI / 180), 150 + r * std::sin(kat * M_PI / 180)});
  }
  sesja.Kliknij({296, 150});
  sesja.Kliknij({363, 150});
  EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(1, 1)), 160 * 0.05, 0.05);
  EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(2, 1)), 60 * 0.05, 0.05);
  for (int r = 1; r <= 3; ++r) {
    const auto &p = sesja.punkt(r);
    // On the edge band the operator draws (two pixels wide on a smooth circle).
    EXPECT_NEAR(std::hypot(*p.X - 150, *p.Y - 150), 80, 2.5) << r;
  }
  // The part is complete and another one follows.
  EXPECT_TRUE(sesja.PokazNastepny());
  EXPECT_FALSE(sesja.PokazZapiszWszystko());
  sesja.ZmierzNastepny();
  EXPECT_EQ(sesja.NrPomiaru(), 2);
  EXPECT_FALSE(sesja.jestObraz());
  EXPECT_FALSE(sesja.punkt(1).jest());
}

TEST_F(Sesja, AMeasuredImageAsksForTheNextAndRerunsTheSource) {
  zestaw.RekordZestawu->LiczbaO = 2;
  zestaw.ParametryZestawu = {parametr("Abs(X1 - X2)", 1), parametr("Abs(X3 - X4)", 2)};
  s.Krawedzie.SzukanieKrawedzi = false;
  SesjaPomiarowa sesja(s, zestaw, d);
  QSignalSpy ponow(&sesja, &SesjaPomiarowa::ponowZrodlo);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  EXPECT_TRUE(sesja.WierszWidoczny(1));
  EXPECT_FALSE(sesja.WierszWidoczny(3));
  sesja.Kliknij({10, 10});
  EXPECT_FALSE(sesja.PokazZapiszZmierzone());
  d.odpowiedz(Odpowiedz::Tak);
  sesja.Kliknij({30, 10});
  EXPECT_TRUE(sesja.PokazZapiszZmierzone()); // a multi-image set can save what it has
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Obraz zmierzony, czy załadować następny obraz ?"});
  EXPECT_EQ(sesja.obraz(), 1);
  ASSERT_EQ(ponow.size(), 1);
  EXPECT_EQ(ponow[0][0].value<ZrodloObrazu>(), ZrodloObrazu::Plik);
  EXPECT_EQ(sesja.wiersz(), 3); // the first point of the second image
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.Kliknij({10, 10});
  sesja.Kliknij({50, 10});
  EXPECT_EQ(sesja.wyniki().tekst(1, 1), "1.000");
  EXPECT_EQ(sesja.wyniki().tekst(2, 1), "2.000");
  EXPECT_TRUE(sesja.PokazNastepny());

  // A re-click corrects the point without advancing or asking.
  sesja.WybierzWiersz(4);
  sesja.Kliknij({70, 10});
  EXPECT_EQ(sesja.wiersz(), 4);
  EXPECT_EQ(sesja.wyniki().tekst(2, 1), "3.000");

  // Declining the question on the next part stops there.
  sesja.ZmierzNastepny();
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.Kliknij({10, 10});
  d.odpowiedz(Odpowiedz::Nie);
  sesja.Kliknij({20, 10});
  EXPECT_EQ(d.odbierz().size(), 1u);
  EXPECT_TRUE(sesja.Przerwano());
  EXPECT_EQ(sesja.obraz(), 0);
}

TEST_F(Sesja, FiltersChangeTheMeasuredPictureAndCorrectionsRecompute) {
  zestaw.ParametryZestawu = {parametr("Abs(X1 - X2)")};
  s.Krawedzie.SzukanieKrawedzi = false;
  SesjaPomiarowa sesja(s, zestaw, d);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  const QImage oryginal = sesja.obrazRoboczy();
  sesja.ZastosujFiltr(Filtr::OdwrocKolory);
  EXPECT_EQ(sesja.obrazRoboczy().pixel(5, 5), qRgb(0, 0, 0)); // the white background inverted
  sesja.ZastosujFiltr(Filtr::Oryginal);
  EXPECT_EQ(sesja.obrazRoboczy(), oryginal);
  sesja.Kliknij({10, 10});
  sesja.Kliknij({30, 10});
  EXPECT_EQ(sesja.wyniki().tekst(1, 1), "1.000");
  sesja.KorektaPolozenia(2, 1, 50.04); // kept as shown, to one decimal
  EXPECT_DOUBLE_EQ(*sesja.punkt(2).X, 50.0);
  EXPECT_EQ(sesja.wyniki().tekst(1, 1), "2.000");
}

TEST_F(Sesja, TaughtPointsArePlacedAutomaticallyWithEdgeCorrection) {
  zestaw.ParametryZestawu = {parametr("ŚREDNICA3(1;2;3)")};
  s.Krawedzie.SzukanieKrawedzi = false; // the automatic placement corrects anyway
  for (int nr = 1; nr <= 3; ++nr) {
    sets::WierszKlikniecia k;
    k.Nr = nr;
    const double kat = nr * 2.0;
    k.PozX = static_cast<float>(150 + 76 * std::cos(kat));
    k.PozY = static_cast<float>(150 + 76 * std::sin(kat));
    zestaw.KliknieciaZestawu.push_back(k);
  }
  SesjaPomiarowa sesja(s, zestaw, d);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.PomiarAutomatyczny();
  EXPECT_FALSE(sesja.TrybAutomatyczny());
  // Each taught point, 4 pixels inside the disc, moved out onto the edge band (whose inner
  // side lies up to 3 pixels inside the drawn edge).
  for (int r = 1; r <= 3; ++r) {
    const double d = std::hypot(*sesja.punkt(r).X - 150, *sesja.punkt(r).Y - 150);
    EXPECT_GT(d, 76.5) << r;
    EXPECT_LT(d, 81.5) << r;
  }
  EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(1, 1)), 160 * 0.05, 2 * 0.05);

  // "," makes the window one pixel narrower and square.
  sesja.WybierzWiersz(1);
  ASSERT_EQ(sesja.OknoSzukania(), QSize(20, 20));
  sesja.ZmienOknoSzukania(-1);
  EXPECT_EQ(sesja.OknoSzukania(), QSize(19, 19));
  sesja.WybierzWiersz(2);
  EXPECT_EQ(sesja.OknoSzukania(), QSize(19, 19)); // the set's Celownik now
}

TEST_F(Sesja, AShiftedPictureIsAlignedAndTheTaughtPointsFollowTheShift) {
  QDir().mkpath(program.path() + "/Obrazy wzorcowe");
  ASSERT_TRUE(platform::ZapiszBMP(czesc(), program.path() + "/Obrazy wzorcowe/wzor.bmp").ok());
  QImage przesuniety(czesc().size(), QImage::Format_RGB32);
  przesuniety.fill(Qt::white);
  QPainter(&przesuniety).drawImage(7, 4, czesc());
  const QString mierzony = program.file("przesuniety.bmp");
  ASSERT_TRUE(platform::ZapiszBMP(przesuniety, mierzony).ok());
  sets::WierszObrazu o;
  o.Lp = 1;
  o.Nazwa = "Widok z góry";
  o.Plik = "WZOR.BMP"; // found whatever the letter case
  zestaw.ObrazyZestawu = {o};
  zestaw.ParametryZestawu = {parametr("Abs(X1 - X2)")};
  // Taught on the reference: just outside the slot's two sides.
  for (int nr = 1; nr <= 2; ++nr) {
    sets::WierszKlikniecia k;
    k.Nr = nr;
    k.PozX = nr == 1 ? 296.f : 364.f;
    k.PozY = 150.f;
    zestaw.KliknieciaZestawu.push_back(k);
  }
  SesjaPomiarowa sesja(s, zestaw, d);
  EXPECT_EQ(sesja.ListaObrazow(), QStringList{"Widok z góry"});
  sesja.WybierzObraz(0);
  EXPECT_TRUE(sesja.JestWzorzec());
  ASSERT_TRUE(sesja.ZPliku(mierzony).ok());
  EXPECT_TRUE(sesja.RamkaMiga());
  EXPECT_TRUE(sesja.PokazAutomatyczny());
  EXPECT_EQ(sesja.RamkaDopasowania().topLeft(), QPoint(70 + 7, 40 + 4));
  sesja.PomiarAutomatyczny();
  EXPECT_NEAR(*sesja.punkt(1).X, 300 + 7, 2);
  EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(1, 1)), 60 * 0.05, 0.05);
}

TEST_F(Sesja, TheCircleIsPreviewedOnceItsFirstTwoPointsExist) {
  zestaw.ParametryZestawu = {parametr("Abs(X4 - X5)"), parametr("ŚREDNICA3(1;2;3)")};
  s.Krawedzie.SzukanieKrawedzi = false;
  SesjaPomiarowa sesja(s, zestaw, d);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  EXPECT_EQ(sesja.wybranyParametr(), 2); // row 1 belongs to the circle
  EXPECT_FALSE(sesja.PodgladNaZywo({230, 150}).okrag);
  sesja.Kliknij({230, 150});
  EXPECT_FALSE(sesja.PodgladNaZywo({150, 230}).okrag);
  sesja.Kliknij({150, 230});
  const auto p = sesja.PodgladNaZywo({70, 150}); // the cursor stands in for point 3
  ASSERT_TRUE(p.okrag);
  EXPECT_NEAR(p.okrag->cx, 150, 1e-6);
  EXPECT_NEAR(p.okrag->r, 80, 1e-6);
}

TEST(Lupa, TheSecondClickPlacesThePointAtSubPixelResolution) {
  EXPECT_EQ(PunktZLupy({40, 70}, {150, 50}, {200, 200}, 4), QPointF(52.5, 57.5));
}

// Sub-pixel edges. Off, a click lands exactly where the whole-pixel search of the same window
// puts it; on, the points carry their fractions into the formulas. Qt puts a pixel's centre at
// u + 0.5 and the points table at u, so the disc's centre is (149.5, 149.5) there.
TEST_F(Sesja, SubpixelEdgesOffKeepTheWholePixelSearchOnGiveFractions) {
  zestaw.ParametryZestawu = {parametr("ŚREDNICA3(1;2;3)"), parametr("Abs(X4 - X5)")};
  const QPointF klikniecia[] = {{225, 164}, {96, 214}, {124, 78}, {296, 150}, {363, 150}};
  for (const bool subpiksel : {false, true}) {
    s.Krawedzie.Subpiksel = subpiksel;
    SesjaPomiarowa sesja(s, zestaw, d);
    sesja.WybierzObraz(0);
    ASSERT_TRUE(sesja.ZPliku(plik).ok());
    for (const QPointF &k : klikniecia)
      sesja.Kliknij(k);
    for (int r = 1; r <= 5; ++r) {
      const QPointF p(*sesja.punkt(r).X, *sesja.punkt(r).Y);
      const QPointF k = klikniecia[r - 1];
      if (!subpiksel) {
        imaging::PowierzchnieRobocze robocze;
        imaging::KontekstObrazu kontekst;
        const imaging::WynikSzukania w = imaging::SzukajKrawedziPikselowo(
            czesc(), k, {double(int(k.x() - 10)), double(int(k.y() - 10)), 20, 20},
            imaging::UstawieniaKrawedzi{}, robocze, kontekst);
        EXPECT_EQ(p, w.punkt) << r;
      } else if (r <= 3) {
        EXPECT_NEAR(std::hypot(p.x() - 149.5, p.y() - 149.5), 80, 0.25) << r;
        EXPECT_NE(p.x(), std::round(p.x())) << r;
      }
    }
    if (subpiksel) {
      EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(1, 1)), 160 * 0.05, 0.01);
      EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(2, 1)), 60 * 0.05, 0.01);
    }
  }
}

// A picture that cannot be used says why and which file: a full disk under the working file,
// a cut-off picture.
TEST_F(Sesja, TheFileSourceNamesWhyAPictureCouldNotBeTaken) {
  zestaw.ParametryZestawu = {parametr("Abs(X1 - X2)")};
  SesjaPomiarowa sesja(s, zestaw, d);
  sesja.WybierzObraz(0);
  const QString roboczy = program.file("temp0.bmp");
  if (test::PelnyDysk(roboczy)) {
    const platform::Wynik w = sesja.ZPliku(plik);
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(w.opis.contains("brak miejsca na dysku")) << w.opis.toStdString();
    EXPECT_TRUE(w.opis.contains(roboczy)) << w.opis.toStdString();
  }
  QFile::remove(roboczy);
  const QString uciety = program.file("uciety.bmp");
  ASSERT_TRUE(test::ZapiszPlik(uciety, test::CzytajPlik(plik).left(1000)));
  const platform::Wynik w = sesja.ZPliku(uciety);
  EXPECT_FALSE(w.ok());
  EXPECT_TRUE(w.opis.contains("uciety.bmp")) << w.opis.toStdString();
  EXPECT_TRUE(w.opis.contains("niekompletny lub uszkodzony")) << w.opis.toStdString();
}

// The operator's switches change the session's state and say what to repaint: the overlays and
// labels recompute (the whole window), the helper lines are the picture's alone.
TEST_F(Sesja, SwitchesChangeTheStateAndSayWhatToRepaint) {
  zestaw.ParametryZestawu = {parametr("Abs(X1 - X2)")};
  SesjaPomiarowa sesja(s, zestaw, d);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.UstawPunkt(1, {100, 100});
  sesja.UstawPunkt(2, {160, 100});
  ASSERT_FALSE(sesja.ostatniPrzebieg().rysunek.nakladki.empty());
  struct Przypadek {
    const char *nazwa;
    std::function<void(bool)> przelacz;
    std::function<bool()> stan;
    bool calyWidok;
  };
  const std::vector<Przypadek> przypadki{
      {"overlays", [&](bool b) { sesja.PokazNakladki(b); },
       [&] { return sesja.NakladkiWlaczone(); }, true},
      {"labels", [&](bool b) { sesja.PokazOpisyPunktow(b); }, [&] { return sesja.OpisPunktow(); },
       true},
      {"helper lines", [&](bool b) { sesja.PokazLiniePomocnicze(b); },
       [&] { return sesja.LiniePomocnicze(); }, false},
      {"edge search", [&](bool b) { sesja.WlaczSzukanieKrawedzi(b); },
       [&] { return s.Krawedzie.SzukanieKrawedzi; }, true},
  };
  for (const auto &p : przypadki) {
    for (bool b : {false, true}) {
      QSignalSpy zmiana(&sesja, &SesjaPomiarowa::zmiana);
      QSignalSpy obraz(&sesja, &SesjaPomiarowa::zmianaObrazu);
      p.przelacz(b);
      EXPECT_EQ(p.stan(), b) << p.nazwa;
      EXPECT_EQ(zmiana.count() > 0, p.calyWidok) << p.nazwa;
      EXPECT_EQ(obraz.count() > 0, !p.calyWidok) << p.nazwa;
    }
  }
  // The overlays off leave the computation without its drawing; on, it comes back.
  sesja.PokazNakladki(false);
  EXPECT_TRUE(sesja.ostatniPrzebieg().rysunek.nakladki.empty());
  sesja.PokazNakladki(true);
  EXPECT_FALSE(sesja.ostatniPrzebieg().rysunek.nakladki.empty());
  EXPECT_EQ(sesja.wyniki().tekst(1, 1), "3.000");
}
