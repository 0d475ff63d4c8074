#include "ProgramZKova.h"
#include "SerweryTestowe.h"
#include "ZestawDemo.h"
#include "app/KalibracjaZestawu.h"
#include "app/OknoGlowne.h"
#include "app/Start.h"
#include "formula/LiczbyTekst.h"
#include "session/SesjaPomiarowa.h"
#include "sets/EdycjaZestawu.h"
#include "sets/Zestawy.h"
#include "spc/Wykres.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <gtest/gtest.h>

#include <cmath>

using namespace imagomet;

namespace {

// A program folder started on the demo KOVA database (or without one, in table mode).
class StacjaDemo : public ::testing::Test {
public:
  void uruchom(bool spc, kova::CelKova cel = {}) {
    if (spc)
      ASSERT_EQ(program.uruchom(cel), QString());
    else
      ASSERT_EQ(app::UruchomStart(s, d, program.program.path()), app::WynikStartu::Dalej);
    d.odbierz();
  }

  test::ProgramZKova program;
  app::StanProgramu &s = program.s;
  test::DialogiSkryptowe &d = program.d;
};

// The whole station on the shared database of `cel` (the SQLite file when left empty).
void SprawdzStacje(StacjaDemo &t, kova::CelKova cel = {});

TEST_F(StacjaDemo, BuildsTwoCalibratedTaughtSetsWithImagesAndAMonthOfLinkedSamples) {
  SprawdzStacje(*this);
}

class StacjaDemoNaSerwerze : public StacjaDemo,
                             public ::testing::WithParamInterface<test::Serwer> {};

TEST_P(StacjaDemoNaSerwerze, BuildsTheSameStationOnTheSharedServer) {
  kova::CelKova cel;
  if (!test::CelNaSerwerze(GetParam(), cel))
    GTEST_SKIP() << "no test server (scripts/test starts them)";
  SprawdzStacje(*this, cel);
}

INSTANTIATE_TEST_SUITE_P(Serwery, StacjaDemoNaSerwerze,
                         ::testing::Values(test::SerwerPG, test::SerwerMariaDB),
                         test::NazwaSerwera);

// The marked samples point at the quality records of their own parameter, in the lists the
// record windows open with the SPC settings in force; and the chart's range holds every sample
// (the stored extremes are widened as a save widens them), so none is painted off the chart.
void SprawdzZapisyIZakres(app::StanProgramu &s, const sets::WierszParametru &p,
                          const std::vector<spc::WierszBazySPC> &probki) {
  const qint64 idpp = *p.IDPP;
  const auto u = s.UstawieniaSPC.value_or(spc::WierszUstawienSPC{});
  const auto wLiscie = [&](bool glowna, spc::ListaJakosci wspolna, spc::ListaJakosci wlasna,
                           qint64 id) {
    const auto lista = s.BazaSPC.Lista(glowna ? wspolna : wlasna, idpp).wartosc;
    return std::any_of(lista.begin(), lista.end(), [&](const auto &w) { return w.ID == id; });
  };
  for (const spc::WierszBazySPC &r : probki) {
    if (r.IDNot) {
      EXPECT_TRUE(s.BazaSPC.Notatka(idpp, *r.IDNot).wartosc) << "note " << *r.IDNot;
    }
    if (r.IDPrz) {
      EXPECT_TRUE(wLiscie(u.CzyBazyGlowne.value_or(false), spc::ListaJakosci::Dzialania,
                          spc::ListaJakosci::PDzialania, *r.IDPrz))
          << "action " << *r.IDPrz;
    }
    if (r.IDNie) {
      EXPECT_TRUE(wLiscie(u.CzyBazyGlowneN.value_or(false), spc::ListaJakosci::Niezgodnosci,
                          spc::ListaJakosci::PNiezgodnosci, *r.IDNie))
          << "non-conformity " << *r.IDNie;
    }
  }
  const auto parametr = s.BazaSPC.Parametr(idpp).wartosc;
  ASSERT_TRUE(parametr);
  const spc::Zakres zakres = spc::UstawZakresyP(*parametr, parametr->WN.value_or(0), {});
  ASSERT_TRUE(zakres.gora && zakres.dol);
  for (const spc::WierszBazySPC &r : probki) {
    const auto v = spc::WartoscWykresu(r, parametr->TypKarty);
    ASSERT_TRUE(v);
    EXPECT_LE(*v, *zakres.gora) << r.Data->toStdString();
    EXPECT_GE(*v, *zakres.dol) << r.Data->toStdString();
  }
}

void SprawdzStacje(StacjaDemo &t, kova::CelKova cel) {
  t.uruchom(true, cel);
  auto &s = t.s;
  ASSERT_TRUE(s.AnalitykaSPC);
  QString blad;
  ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();

  const auto zestawy = *s.BazaMoja.Zestawy();
  ASSERT_EQ(zestawy.size(), 2u);
  EXPECT_EQ(zestawy[0].Nazwa, QStringLiteral("Podkładka"));
  EXPECT_EQ(zestawy[1].Nazwa, QStringLiteral("Wspornik"));
  int polaczone = 0;
  for (const auto &z : zestawy) {
    SCOPED_TRACE(z.Nazwa->toStdString());
    const sets::WybranyZestaw w = s.BazaMoja.Zawartosc(z);
    ASSERT_TRUE(z.K_X && z.K_Y && z.SkalaD);
    EXPECT_GT(*z.K_X, 0);
    EXPECT_TRUE(sets::MoznaMierzyc(w));
    EXPECT_TRUE(sets::MoznaUczyc(w, true));
    ASSERT_EQ(int(w.ObrazyZestawu.size()), z.LiczbaO.value_or(0));
    for (const auto &o : w.ObrazyZestawu) {
      const QString plik = sets::PlikObrazuZestawu(w, o.Lp.value_or(0), true, s.KatalogProgramu);
      ASSERT_FALSE(plik.isEmpty()) << "no reference image " << o.Lp.value_or(0);
      EXPECT_FALSE(QImage(plik).isNull());
    }
    // Every click a formula needs is taught on an existing image, inside it.
    const auto punkty = *s.BazaMoja.WierszeZestawu<sets::WierszSekwencji>(z.ID);
    EXPECT_EQ(punkty.size(), w.KliknieciaZestawu.size());
    for (const auto &k : w.KliknieciaZestawu) {
      ASSERT_TRUE(k.PozX && k.PozY && k.NrObraz);
      const QImage obraz = demo::ObrazWzorcowy(z.ID, *k.NrObraz);
      ASSERT_FALSE(obraz.isNull());
      EXPECT_TRUE(obraz.rect().contains(int(*k.PozX), int(*k.PozY)));
    }
    for (const auto &p : w.ParametryZestawu) {
      if (!app::Polaczony(p, s.ParametrySPC))
        continue;
      ++polaczone;
      EXPECT_TRUE(app::Wyswietlany(p, true, s.ParametrySPC));
      const auto probki = s.BazaSPC.Probki(p.IDPP.value_or(0)).wartosc;
      ASSERT_EQ(probki.size(), 30u) << p.Nazwa->toStdString();
      // A month: the stable start, the drift, one sample out of tolerance, notes and actions.
      EXPECT_NE(probki.front().Data, probki.back().Data);
      const auto ile = [&](auto warunek) {
        return std::count_if(probki.begin(), probki.end(), warunek);
      };
      // Its own values, not the moving window an individual chart's statistics run over.
      EXPECT_EQ(ile([&](const spc::WierszBazySPC &r) {
                  return std::any_of(r.W.begin(), r.W.begin() + r.LP.value_or(0),
                                     [&](const auto &v) { return v && p.OG && *v > *p.OG; });
                }),
                1);
      EXPECT_EQ(ile([](const auto &r) { return r.IDNot.has_value(); }), 1);
      EXPECT_EQ(ile([](const auto &r) { return r.IDPrz.has_value(); }), 1);
      EXPECT_EQ(ile([](const auto &r) { return r.IDNie.has_value(); }), 1);
      EXPECT_GT(*probki.back().Srednia, *probki.front().Srednia) << "no drift";
      SprawdzZapisyIZakres(s, p, probki);
    }
  }
  EXPECT_EQ(polaczone, 6);
  // The first camera source: the test picture the demo's start enables on a machine without one.
  EXPECT_EQ((*s.BazaMoja.Ustawienia())->LiczbaGlowic, 0);

  // The part photos for the file source: each reference image, shifted and noisy.
  const QStringList zdjecia = QDir(demo::KatalogZdjec(s.KatalogProgramu))
                                  .entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
  EXPECT_EQ(zdjecia.size(), 15); // five parts: two views of the washer, one of the bracket
  const QImage wzorzec = demo::ObrazWzorcowy(1, 1);
  const QImage zdjecie(demo::KatalogZdjec(s.KatalogProgramu) + "/" + zdjecia.front());
  ASSERT_EQ(zdjecie.size(), wzorzec.size());
  EXPECT_NE(zdjecie.convertToFormat(QImage::Format_Grayscale8), wzorzec);

  // A second run leaves the station as it is.
  ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  EXPECT_EQ(s.BazaMoja.Zestawy()->size(), 2u);
  EXPECT_EQ(s.BazaSPC.Probki(3).wartosc.size(), 30u);
}

TEST_F(StacjaDemo, NeverTouchesAStationThatHasASet) {
  uruchom(false);
  sets::WierszZestawu z;
  z.ID = 7;
  z.Nazwa = QStringLiteral("Własny");
  ASSERT_TRUE(s.BazaMoja.DodajZestaw(z));
  QString blad;
  ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  ASSERT_EQ(s.BazaMoja.Zestawy()->size(), 1u);
  EXPECT_FALSE(QDir(demo::KatalogZdjec(s.KatalogProgramu)).exists());
  EXPECT_TRUE(QDir(sets::KatalogWzorcowych(s.KatalogProgramu)).isEmpty());
}

TEST_F(StacjaDemo, TableModeGetsTheSetsAndAResultsFilePerLinkedParameter) {
  uruchom(false);
  ASSERT_FALSE(s.AnalitykaSPC);
  QString blad;
  ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  EXPECT_EQ(s.BazaMoja.Zestawy()->size(), 2u);
  EXPECT_EQ(QDir(s.KatalogProgramu + "/Pliki").entryList({"*.csv"}, QDir::Files).size(), 6);
}

} // namespace

namespace {

// The demo photos measure as the parts were drawn: the taught points, aligned with the shifted
// photo and corrected to the edges, give the nominal sizes (the washer's top view, the bracket).
TEST_F(StacjaDemo, ShiftedNoisyPhotosMeasureTheDrawnSizesAtTheTaughtPoints) {
  uruchom(false);
  QString blad;
  ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  struct Przypadek {
    int zestaw;
    const char *zdjecie;
    std::vector<double> oczekiwane; // by parameter row
    double tolerancja;
    bool pytaONastepny; // a set with a further image asks to load it
  };
  const Przypadek przypadki[] = {{0, "1_02_1.jpg", {30.0, 15.0, 7.5}, 0.05, true},
                                 // The angle's vertex is the tip of the plate's 60 degree
                                 // corner, where an edge snap has no single place to go: the
                                 // sub-pixel edges of a new station settle 0.4 degrees off.
                                 {1, "2_03_1.jpg", {30.0, 60.0}, 0.45, false}};
  for (const Przypadek &c : przypadki) {
    SCOPED_TRACE(c.zdjecie);
    const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(size_t(c.zestaw)));
    app::KalibracjaZestawu(s, z); // as selecting the set in the main window does
    session::SesjaPomiarowa sesja(s, z, d);
    sesja.WybierzObraz(0);
    ASSERT_TRUE(sesja.ZPliku(demo::KatalogZdjec(s.KatalogProgramu) + "/" + c.zdjecie).ok());
    if (c.pytaONastepny)
      d.odpowiedz(platform::Odpowiedz::Nie); // "Obraz zmierzony, czy załadować następny obraz ?"
    sesja.PomiarAutomatyczny();
    for (size_t i = 0; i < c.oczekiwane.size(); ++i)
      EXPECT_NEAR(sesja.wyniki().tekst(int(i) + 1, 1).toDouble(), c.oczekiwane[i], c.tolerancja)
          << z.ParametryZestawu[i].Nazwa->toStdString() << ": "
          << sesja.wyniki().tekst(int(i) + 1, 1).toStdString();
    if (c.zestaw == 1) {
      // "Oznaczenie" (COMPARE1): the photo's stamped mark, compared with the reference's at the
      // found offset, differs by its noise only, inside the 5 % the parameter allows.
      const QString porownanie = sesja.wyniki().tekst(3, 1);
      ASSERT_FALSE(porownanie.isEmpty()) << "no comparison result";
      EXPECT_GE(formula::NaLiczbe(porownanie), 0.0);
      EXPECT_LT(formula::NaLiczbe(porownanie), 5.0) << porownanie.toStdString();
      EXPECT_EQ(sesja.wyniki()(3, 1).kolor, session::Kolor::Bialy);
    }
    d.odbierz();
  }
}

} // namespace

namespace {

// The README's first measurement by hand on a new station: each point of the washer clicked a
// few pixels off its edge, once from inside the material and once from the other side (the
// background, or the hole), gives the drawn sizes of every part to 0.01 mm.
TEST_F(StacjaDemo, HandClicksFromEitherSideOfTheEdgesGiveTheDrawnSizes) {
  uruchom(false);
  QString blad;
  ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(0));
  app::KalibracjaZestawu(s, z);
  // The taught points on the reference images; +1 moves a click into the material.
  struct Punkt {
    int nrObrazu;
    QPointF naKrawedzi;
    QPointF doMaterialu;
  };
  const QPointF srodek(400, 350);
  auto naOkregu = [&](QPointF p, bool otwor) {
    const QPointF r = p - srodek;
    const QPointF n = r / std::hypot(r.x(), r.y());
    return Punkt{1, p, otwor ? n : -n};
  };
  const Punkt punkty[] = {naOkregu({100, 350}, false),    naOkregu({550, 90.19}, false),
                          naOkregu({550, 609.81}, false), naOkregu({250, 350}, true),
                          naOkregu({475, 220.1}, true),   naOkregu({475, 479.9}, true),
                          {2, {400, 320}, {0, 1}},        {2, {400, 380}, {0, -1}}};
  const double nominalne[] = {30.0, 15.0, 7.5, 3.0};
  for (int czesc = 1; czesc <= 5; ++czesc)
    for (const double strona : {1.0, -1.0}) {
      SCOPED_TRACE(QString("part %1, %2")
                       .arg(czesc)
                       .arg(strona > 0 ? "material" : "other side")
                       .toStdString());
      session::SesjaPomiarowa sesja(s, z, d);
      for (int nr = 1; nr <= 2; ++nr) {
        sesja.WybierzObraz(nr - 1);
        const QString zdjecie = QString("/1_%1_%2.jpg").arg(czesc, 2, 10, QChar('0')).arg(nr);
        ASSERT_TRUE(sesja.ZPliku(demo::KatalogZdjec(s.KatalogProgramu) + zdjecie).ok());
        const QPointF o = demo::PrzesuniecieZdjecia(czesc, nr);
        for (int r = 1; r <= 8; ++r) {
          const Punkt &p = punkty[r - 1];
          if (p.nrObrazu != nr)
            continue;
          if (r == 6)
            d.odpowiedz(platform::Odpowiedz::Nie); // "... czy załadować następny obraz ?"
          sesja.WybierzWiersz(r);
          sesja.Kliknij(p.naKrawedzi + o + p.doMaterialu * strona * (3 + r % 3));
        }
      }
      d.odbierz();
      for (int w = 1; w <= 4; ++w)
        EXPECT_NEAR(formula::NaLiczbe(sesja.wyniki().tekst(w, 1)), nominalne[w - 1], 0.01)
            << z.ParametryZestawu[size_t(w - 1)].Nazwa->toStdString() << ": "
            << sesja.wyniki().tekst(w, 1).toStdString();
    }
}

} // namespace
