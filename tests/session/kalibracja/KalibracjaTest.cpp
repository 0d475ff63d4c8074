// The calibration session without its window: the five measurements per axis, the real
// lengths, the save of the factors and the zero-mean refusal, on a real own database.
#include "session/Kalibracja.h"
#include "DialogiSkryptowe.h"
#include "PlytkaTestowa.h"
#include "TestSupport.h"
#include "db/SchematMoj.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::session;

namespace {

sets::WierszParametru kalibracyjny(int lp, const QString &nazwa, const QString &f) {
  sets::WierszParametru p;
  p.IDP = -1;
  p.Lp = lp;
  p.Nazwa = nazwa;
  p.Formula = f;
  p.Format = "0.000";
  p.Korekta = 0;
  p.Suma = 0;
  return p;
}

class KalibracjaT : public ::testing::Test {
protected:
  void SetUp() override {
    auto b = db::PrzygotujBazeMoja(program.path(), "kalibracja", d);
    ASSERT_TRUE(b.polaczenie.isValid()) << b.blad.toStdString();
    s.BazaMoja = sets::MagazynZestawow(b.polaczenie);
    s.KatalogProgramu = program.path();
    s.SkalaX = s.SkalaY = 0.2f;
    auto &r = zestaw.RekordZestawu.emplace();
    r.ID = 3;
    r.Nazwa = "Płytka";
    r.K_X = r.K_Y = 0.2f;
    r.SkalaD = 1;
    r.Celownik = 20;
    ASSERT_TRUE(s.BazaMoja.DodajZestaw(r).ok());
    for (auto p : {kalibracyjny(1, "Kalibracja osi X", "Abs(X1 - X2)"),
                   kalibracyjny(2, "Kalibracja osi Y", "Abs(Y3 - Y4)")})
      ASSERT_TRUE(s.BazaMoja.DodajParametr(p).ok());
    plik = program.file("plytka.bmp");
    ASSERT_TRUE(platform::ZapiszBMP(test::Plytka(), plik).ok());
  }
  // One measurement without snapping: dx along X, dy along Y.
  static void pomiar(Kalibracja &k, double dx, double dy) {
    k.Kliknij({10, 10});
    k.Kliknij({10 + dx, 10});
    k.Kliknij({20, 20});
    k.Kliknij({20, 20 + dy});
  }
  // A picture, five equal measurements and the lengths 10 and 5: ready to save.
  void doZapisu(Kalibracja &k, double dx) {
    ASSERT_TRUE(k.ZPliku(plik).ok());
    for (int i = 0; i < 5; ++i)
      pomiar(k, dx, 100);
    k.UstawWymiar(1, "10");
    k.UstawWymiar(2, "5");
    ASSERT_TRUE(k.PokazZapisz());
  }
  sets::WierszZestawu zapisany() { return *s.BazaMoja.Zestaw(3); }
  // Both factors of the set and both of the program's scale.
  void skale(float zestawu, float programu) {
    const auto z = zapisany();
    EXPECT_FLOAT_EQ(*z.K_X, zestawu);
    EXPECT_FLOAT_EQ(*z.K_Y, zestawu);
    EXPECT_FLOAT_EQ(s.SkalaX, programu);
    EXPECT_FLOAT_EQ(s.SkalaY, programu);
  }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
  QString plik;
};

} // namespace

TEST_F(KalibracjaT, FiveMeasurementsGiveTheFactorsAndTheZoom) {
  s.Krawedzie.SzukanieKrawedzi = false;
  Kalibracja k(s, zestaw, d);
  ASSERT_EQ(k.parametry().size(), 2u);
  ASSERT_TRUE(k.ZPliku(plik).ok());
  for (int i = 0; i < 5; ++i)
    k.ZoomPlus();
  EXPECT_DOUBLE_EQ(k.Zoom(), 1.5);
  EXPECT_EQ(k.sesja().obrazRoboczy().width(), 630); // the picture follows the zoom
  const double dx[] = {200, 201, 199, 200, 200};
  pomiar(k, dx[0], 100);
  k.ZoomPlus(); // no zoom once points are taken
  EXPECT_DOUBLE_EQ(k.Zoom(), 1.5);
  EXPECT_EQ(k.NrPomiaru(), 2);
  EXPECT_EQ(k.Podpowiedz(), "Wprowadź punkty kalibracji, pomiar 2 z 5");
  EXPECT_FALSE(k.MoznaWymiar(1));
  for (int i = 1; i < 5; ++i)
    pomiar(k, dx[i], 100);
  EXPECT_EQ(k.wyniki().tekst(1, 2), formula::formatNumber(201, "0.000"));
  EXPECT_FALSE(k.ObrazAktywny());
  k.Kliknij({50, 50}); // the picture no longer takes points
  EXPECT_FALSE(k.sesja().punkt(1).jest());
  EXPECT_TRUE(k.Podpowiedz().startsWith("W ostatnią kolumnę tabeli"));
  EXPECT_EQ(k.EtykietaWymiaru(1),
            "Odległość średnia " + formula::formatNumber(200, "0.000") + " w osi X to wymiar: ");

  EXPECT_FALSE(k.UstawWymiar(1, "dziesięć"));
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Wprowadzona wartość nie jest liczbą - Popraw !"});
  EXPECT_TRUE(k.OpisSkali().isEmpty());
  EXPECT_TRUE(k.UstawWymiar(1, "10"));
  EXPECT_FALSE(k.PokazZapisz());
  // The scale shows as soon as a real length is there: 10 over a mean of 200 display pixels.
  EXPECT_EQ(k.OpisSkali(),
            "Skala: X = " + formula::formatNumber(0.05, "0.000000") + " mm/piksel, Y = —");
  EXPECT_TRUE(k.UstawWymiar(2, "5"));
  EXPECT_EQ(k.OpisSkali(), "Skala: X = " + formula::formatNumber(0.05, "0.000000") +
                               " mm/piksel, Y = " + formula::formatNumber(0.05, "0.000000") +
                               " mm/piksel");
  ASSERT_TRUE(k.PokazZapisz());
  ASSERT_TRUE(k.Zapisz().ok());
  skale(0.05f, 0.05f);
  EXPECT_FLOAT_EQ(*zapisany().SkalaD, 1.5f);
}

// A PNG calibrates like any picture; a file that is no picture, or is cut off, is refused with
// its reason, not with one text for every fault.
TEST_F(KalibracjaT, PngLoadsAndBadFilesSayWhy) {
  Kalibracja k(s, zestaw, d);
  const QString png = program.file("plytka.png");
  ASSERT_TRUE(test::Plytka().save(png, "PNG"));
  ASSERT_TRUE(k.ZPliku(png).ok());
  EXPECT_TRUE(k.ObrazAktywny());
  QFile tekst(program.file("notatka.jpg"));
  ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
  tekst.write("Pomiar 1;2;3\r\n");
  tekst.close();
  QFile pelny(png), uciety(program.file("uciety.png"));
  ASSERT_TRUE(pelny.open(QIODevice::ReadOnly) && uciety.open(QIODevice::WriteOnly));
  uciety.write(pelny.readAll().left(int(pelny.size() / 2)));
  uciety.close();
  const struct {
    QString plik;
    const char *powod;
  } zle[] = {{program.file("notatka.jpg"), "nieobsługiwany format"},
             {program.file("uciety.png"), "plik uszkodzony"},
             {program.file("brak.png"), "plik nie istnieje"}};
  for (const auto &z : zle) {
    const auto w = k.ZPliku(z.plik);
    EXPECT_FALSE(w.ok());
    EXPECT_TRUE(w.opis.contains(z.plik + ": " + QString::fromUtf8(z.powod)))
        << w.opis.toStdString();
  }
}

// Closing without the save and a zero mean both leave the set and the program's scale alone.
TEST_F(KalibracjaT, NothingIsStoredWithoutTheSaveOrWithAZeroMean) {
  s.Krawedzie.SzukanieKrawedzi = false;
  {
    Kalibracja k(s, zestaw, d);
    doZapisu(k, 200);
  } // Esc: the window closes without saving
  skale(0.2f, 0.2f);

  Kalibracja k(s, zestaw, d);
  doZapisu(k, 0); // both ends of X on one spot
  EXPECT_FALSE(k.Zapisz().ok());
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith("Średnia odległość w osi X wynosi 0")) << t[0].toStdString();
  skale(0.2f, 0.2f);
}

// Clicks a few pixels off the plate's sides snap to them: the factor is within a pixel's worth
// of the truth (200 x 120 pixels for 10 x 6 mm).
TEST_F(KalibracjaT, SnappedClicksOnTheReferencePartGiveTheTrueScale) {
  s.Krawedzie.SzukanieKrawedzi = true;
  Kalibracja k(s, zestaw, d);
  ASSERT_TRUE(k.ZPliku(plik).ok());
  const double rozrzut[] = {-4, 3, -2, 5, 1};
  for (double o : rozrzut) {
    k.Kliknij({100 + o, 140});
    k.Kliknij({300 - o, 140});
    k.Kliknij({200, 80 - o});
    k.Kliknij({200, 200 + o});
  }
  ASSERT_TRUE(k.UstawWymiar(1, "10"));
  ASSERT_TRUE(k.UstawWymiar(2, "6"));
  ASSERT_TRUE(k.Zapisz().ok());
  EXPECT_NEAR(s.SkalaX, 10.0 / 200, 10.0 / 200 - 10.0 / 201);
  EXPECT_NEAR(s.SkalaY, 6.0 / 120, 6.0 / 120 - 6.0 / 121);
  EXPECT_FLOAT_EQ(*zapisany().SkalaD, 1.0f);
}

// A filter changes the picture the points are taken on without touching the measurements;
// "Oryginalny obraz" brings back the file's picture at zoom 1, even after the zoom was changed.
TEST_F(KalibracjaT, FilterAndOriginalPicture) {
  Kalibracja k(s, zestaw, d);
  k.ZastosujFiltr(Filtr::OdwrocKolory); // no picture yet: nothing happens
  ASSERT_TRUE(k.ZPliku(plik).ok());
  const QImage wczytany = k.sesja().obrazRoboczy();
  k.ZoomPlus();
  k.ZoomPlus();
  ASSERT_DOUBLE_EQ(k.Zoom(), 1.2);
  pomiar(k, 100, 50);
  k.ZastosujFiltr(Filtr::OdwrocKolory);
  EXPECT_EQ(k.sesja().obrazRoboczy().pixel(0, 0) & 0xffffff, ~wczytany.pixel(0, 0) & 0xffffff);
  EXPECT_EQ(k.NrPomiaru(), 2);
  EXPECT_EQ(k.wyniki().tekst(1, 1), formula::formatNumber(100, "0.000"));
  k.ZastosujFiltr(Filtr::Oryginal);
  EXPECT_DOUBLE_EQ(k.Zoom(), 1);
  EXPECT_EQ(k.sesja().obrazRoboczy(), wczytany);
}
