// The teaching session without its window: rows follow their images, compare-area windows
// stay rectangles, the save writes the click descriptions (creating missing ones) and the
// taught sequence, and the measurement session reads the taught positions back.
#include "session/Nauczanie.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/SchematMoj.h"
#include "platform/PlikObrazu.h"
#include "session/ModeleTabel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::session;

namespace {

class NauczanieT : public ::testing::Test {
protected:
  void SetUp() override {
    auto b = db::PrzygotujBazeMoja(program.path(), "nauczanie", d);
    ASSERT_TRUE(b.polaczenie.isValid()) << b.blad.toStdString();
    s.BazaMoja = sets::MagazynZestawow(b.polaczenie);
    s.KatalogProgramu = program.path();
    QDir(program.path()).mkdir("Obrazy wzorcowe");
    sets::WierszZestawu z;
    z.ID = 5;
    z.Nazwa = "Tuleja";
    z.LiczbaO = 2;
    z.LiczbaP = 1;
    z.SkalaD = 1.5f;
    z.Celownik = 20;
    ASSERT_TRUE(s.BazaMoja.DodajZestaw(z).ok());
    int lp = 0;
    for (const char *plik : {"a.bmp", "b.bmp"}) {
      QImage i(200, 100, QImage::Format_RGB32);
      i.fill(Qt::white);
      ASSERT_TRUE(platform::ZapiszBMP(i, program.file(QString("Obrazy wzorcowe/") + plik)).ok());
      sets::WierszObrazu o;
      o.IDP = 5;
      o.Lp = ++lp;
      o.Nazwa = QString("Widok ") + QString::number(lp);
      o.Plik = plik;
      ASSERT_TRUE(s.BazaMoja.Dodaj(o).ok());
    }
    // Points 1 and 2 on the first image, point 3 and compare area 1 on the second.
    for (auto [f, nr] : {std::pair{"Abs(X1 - X2)", 1}, {"X3 * 2", 2}, {"COMPARE1", 2}}) {
      sets::WierszParametru p;
      p.IDP = 5;
      p.Lp = ++lp;
      p.Formula = f;
      p.Format = "0.00";
      p.NrObraz = nr;
      ASSERT_TRUE(s.BazaMoja.DodajParametr(p).ok());
    }
    // Three descriptions for four rows; the first one already taught.
    for (auto [nr, obraz] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
      sets::WierszKlikniecia k;
      k.IDP = 5;
      k.Nr = nr;
      k.NrObraz = obraz;
      k.Opis = QString("Krawędź ") + QString::number(nr);
      if (nr == 1)
        k.PozX = k.PozY = 5;
      ASSERT_TRUE(s.BazaMoja.Dodaj(k).ok());
    }
    zestaw = s.BazaMoja.Zawartosc(*s.BazaMoja.Zestaw(5));
  }
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
};

} // namespace

TEST_F(NauczanieT, TaughtRowsFollowTheirImagesAndReloadIntoTheMeasurement) {
  Nauczanie n(s, zestaw, d);
  ASSERT_EQ(n.liczbaWierszy(), 4);
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith("Zestaw ma mniej opisów kliknięć (3) niż punktów pomiarowych (4)"));
  // The first row's image is shown at the set's zoom.
  EXPECT_EQ(n.obraz(), 1);
  EXPECT_EQ(n.sesja().obrazRoboczy().size(), QSize(300, 150));
  EXPECT_EQ(n.Opis(), "Krawędź 1");

  n.Kliknij({30, 40}); // row 1 was taught before: it is replaced and stays selected
  EXPECT_EQ(n.wiersz(), 1);
  n.WybierzWiersz(2);
  n.Kliknij({30, 45}); // then row 3, which lies on the second image
  EXPECT_EQ(n.wiersz(), 3);
  EXPECT_EQ(n.obraz(), 2);
  EXPECT_FALSE(n.NaBiezacymObrazie(1));
  n.Kliknij({60, 70});
  EXPECT_EQ(n.etykieta(n.wiersz()), "C1");
  EXPECT_FALSE(n.PokazZapisz());
  n.ZmienOkno(RozmiarOkna::WDol); // a compare area widens only
  EXPECT_EQ(n.Okno(), QSize(21, 20));
  n.Kliknij({90, 100});
  n.Kliknij({91, 101}); // a re-click replaces and keeps the row
  EXPECT_EQ(n.wiersz(), 4);
  ASSERT_TRUE(n.PokazZapisz());
  EXPECT_EQ(n.Podpowiedz(), "Zapisz wyniki nauczania.");
  ASSERT_TRUE(n.Zapisz().ok());
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Utworzono brakujące opisy kliknięć: 1."});

  const auto z = s.BazaMoja.Zawartosc(*s.BazaMoja.Zestaw(5));
  ASSERT_EQ(z.KliknieciaZestawu.size(), 4u);
  EXPECT_FLOAT_EQ(*z.KliknieciaZestawu[0].PozX, 30);
  EXPECT_FLOAT_EQ(*z.KliknieciaZestawu[2].PozY, 70);
  EXPECT_EQ(z.KliknieciaZestawu[2].NrObraz, 2); // the image number is the editor's
  EXPECT_EQ(z.KliknieciaZestawu[3].Nr, 4);
  EXPECT_EQ(z.RekordZestawu->Celownik, 20);
  ASSERT_EQ(z.SekwencjaZestawu.size(), 4u);
  EXPECT_FLOAT_EQ(*z.SekwencjaZestawu[3].PozX, 91);
  EXPECT_FLOAT_EQ(*z.SekwencjaZestawu[3].S_X, 21);

  // The measurement window places its points from what was taught.
  test::DialogiSkryptowe d2;
  SesjaPomiarowa pomiar(s, z, d2);
  EXPECT_FLOAT_EQ(*pomiar.OpisKlikniecia(2)->PozY, 45);
  EXPECT_EQ(pomiar.OknoSzukania(4), QSize(21, 20));
}

TEST_F(NauczanieT, ClearThenRestoreTheStoredPositionsOnce) {
  Nauczanie n(s, zestaw, d);
  d.odbierz();
  n.Kliknij({30, 40});
  EXPECT_DOUBLE_EQ(*n(1).X, 30);
  n.Wyczysc();
  EXPECT_FALSE(n(1).X.has_value());
  EXPECT_EQ(n.wiersz(), 1);
  ASSERT_TRUE(n.PrzywrocDostepne());
  n.Przywroc();
  EXPECT_DOUBLE_EQ(*n(1).X, 5);
  EXPECT_FALSE(n.PrzywrocDostepne());
  EXPECT_FALSE(n.Zapisz().ok()); // not every row is taught
}

// Grid2 of the teaching window shows the rows through the model: positions and sizes as the
// number's shortest text, the image number, empty cells for what is not taught.
TEST_F(NauczanieT, TheTeachingModelShowsTheRows) {
  Nauczanie n(s, zestaw, d);
  d.odbierz();
  ModelNauczania m(n);
  QAbstractItemModelTester t(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(m.rowCount(), 4);
  ASSERT_EQ(m.columnCount(), 5);
  const QStringList naglowki{"X", "Y", "SX", "SY", "Obraz"};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(m.headerData(c, Qt::Horizontal).toString(), naglowki[c]) << c;
  EXPECT_EQ(m.headerData(0, Qt::Vertical).toString(), "1");
  EXPECT_EQ(m.headerData(3, Qt::Vertical).toString(), "C1");
  const auto tekst = [&](int r, int c) { return m.index(r, c).data().toString(); };
  EXPECT_EQ(tekst(0, 0), "5"); // the stored position
  EXPECT_EQ(tekst(0, 4), "1");
  EXPECT_EQ(tekst(1, 0), "");
  EXPECT_EQ(tekst(1, 1), "");

  QSignalSpy zmiany(&m, &QAbstractItemModel::dataChanged);
  n.Kliknij({30.5, 40.25});
  m.odswiez();
  ASSERT_EQ(zmiany.size(), 1);
  EXPECT_EQ(tekst(0, 0), "30.5");
  EXPECT_EQ(tekst(0, 1), "40.25");
  EXPECT_EQ(tekst(0, 2), QString::number(n.Okno().width()));
  n.Wyczysc();
  EXPECT_EQ(tekst(0, 0), "");
  EXPECT_EQ(tekst(0, 4), "1"); // the image stays
}

// A set whose reference picture cannot be read says why and takes a picture from a file; a PNG
// copied under a ".bmp" name is read by its content.
TEST_F(NauczanieT, AnUnreadableReferenceSaysWhyAndAFileCanBeLoaded) {
  QFile zly(program.file("Obrazy wzorcowe/a.bmp"));
  ASSERT_TRUE(zly.open(QIODevice::WriteOnly | QIODevice::Truncate));
  zly.write("to nie obraz");
  zly.close();
  Nauczanie n(s, zestaw, d);
  d.odbierz();
  EXPECT_FALSE(n.sesja().jestObraz());
  EXPECT_TRUE(n.PowodBrakuObrazu().contains("a.bmp: nieobsługiwany format"))
      << n.PowodBrakuObrazu().toStdString();

  const auto w = n.ZPliku(program.file("brak.png"));
  EXPECT_FALSE(w.ok());
  EXPECT_TRUE(w.opis.contains("plik nie istnieje")) << w.opis.toStdString();

  QImage png(200, 100, QImage::Format_RGB32);
  png.fill(Qt::white);
  ASSERT_TRUE(png.save(program.file("detal.bmp"), "PNG"));
  ASSERT_TRUE(n.ZPliku(program.file("detal.bmp")).ok());
  EXPECT_TRUE(n.sesja().jestObraz());
  EXPECT_TRUE(n.PowodBrakuObrazu().isEmpty());
  EXPECT_EQ(n.obraz(), 1);
  EXPECT_EQ(n.sesja().obrazRoboczy().size(), QSize(300, 150)); // at the set's zoom
  n.Kliknij({30, 40});
  EXPECT_DOUBLE_EQ(*n(1).X, 30);
}
