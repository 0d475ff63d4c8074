// The main window's logic without a window: geometry, frames, the parameter table, table mode,
// the session checks, and the commands that read or change the shared database (SQLite here;
// deleting the last measurement on every database kind is in UsunPomiarTest.cpp).
#include "app/OknoGlowne.h"
#include "ProgramZKova.h"
#include "app/PoleceniaGlowne.h"
#include "app/TabelaWynikow.h"
#include "kova/DemoKova.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace imagomet;
using app::ParametryRamek;
using sets::WierszParametru;
using spc::WierszSetapSPC;

namespace {

WierszParametru Parametr(int id, int idpp, bool ukryty = false, QString formula = "X1-X2") {
  WierszParametru p;
  p.ID = id;
  p.IDPP = idpp;
  p.IDPK = 1;
  p.Nazwa = QStringLiteral("P%1").arg(id);
  p.Formula = formula;
  p.CzyWysW = ukryty;
  return p;
}

std::vector<WierszSetapSPC> Setapy(std::initializer_list<int> ids) {
  std::vector<WierszSetapSPC> v;
  for (int id : ids) {
    WierszSetapSPC s;
    s.ID = id;
    v.push_back(s);
  }
  return v;
}

} // namespace

TEST(OknoGlowne, FrameRuleForNoneFewAndManyParameters) {
  const int pion = 6000, okno = 20000;
  struct Przypadek {
    int wyswietlane, wysokosc, pionMax;
  } przypadki[] = {{0, 6510, 0}, {1, 6510, 1}, {4, 6510 / 4, 1}, {5, 1500, 2}, {9, 1500, 6}};
  for (const auto &p : przypadki) {
    const auto w = app::SetWymiary(p.wyswietlane, pion, okno);
    EXPECT_EQ(w.wysokosc, p.wysokosc) << p.wyswietlane;
    EXPECT_EQ(w.pionMax, p.pionMax) << p.wyswietlane;
    EXPECT_EQ(w.szerokosc, okno - 255 - 1260 - 200);
  }
  // Frames stack: each starts where the previous ends, on one left edge.
  const auto r = app::ProstokatyRamek(app::SetWymiary(4, pion, okno));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(r[i].y(), r[i - 1].y() + r[i - 1].height());
    EXPECT_EQ(r[i].x(), r[0].x());
  }
}

TEST(OknoGlowne, ResizeRuleFollowsTheWindow) {
  const int W = 28800, H = 16200, status = 345;
  const auto u = app::RozmiescOkno(W, H, status);
  EXPECT_EQ(u.pion.height(), H - u.pion.y() - status - 400 - 390);
  EXPECT_EQ(u.command8.y(), u.pion.y() + u.pion.height() + 15);
  EXPECT_EQ(u.combo1.width(), 2 * W / 5 - u.combo1.x() - 60);
  EXPECT_EQ(u.przyciskiPaska[0].x(), u.combo1.x() + u.combo1.width() + 120);
  EXPECT_EQ(u.przyciskiPaska[1].x(), u.przyciskiPaska[0].x() + u.przyciskiPaska[0].width() + 30);
  EXPECT_EQ(u.przyciskiPaska[5].x() + u.przyciskiPaska[5].width(), W - 300);
  EXPECT_EQ(u.przyciskiPaska[4].x() + u.przyciskiPaska[4].width() + 120, u.przyciskiPaska[5].x());
  EXPECT_EQ(u.panel4.x(), u.przyciskiPaska[4].x());
  EXPECT_EQ(u.panel4.width(), u.przyciskiPaska[4].width());
  EXPECT_EQ(u.przyciskiKolumny[11].y(), H - status - 2000); // Koniec
  EXPECT_EQ(u.przyciskiKolumny[10].y(), u.przyciskiKolumny[11].y() - 705 - 60);
  EXPECT_EQ(u.przyciskiKolumny[8].y(), u.przyciskiKolumny[9].y() - 705 - 60);
  // The panel is half of Pion while its table fits, else Pion + 500.
  EXPECT_EQ(app::WysokoscPanelu4(6000, 3, 300), 3000);
  EXPECT_EQ(app::WysokoscPanelu4(6000, 30, 300), 6500);
}

TEST(OknoGlowne, FramesSkipHiddenAndUnlinkedParametersInSpcMode) {
  const std::vector<WierszParametru> p = {Parametr(1, 11), Parametr(2, 0),  Parametr(3, 12, true),
                                          Parametr(4, 99), Parametr(5, 11), Parametr(6, 12),
                                          Parametr(7, 11)};
  const auto spc = Setapy({11, 12});
  EXPECT_EQ(app::LiczbaWyswietlanych(p, true, spc), 4);
  EXPECT_EQ(app::LiczbaWyswietlanych(p, false, spc), 7);
  EXPECT_EQ(ParametryRamek(p, true, spc, 1), (std::vector<int>{0, 4, 5, 6}));
  // Skipped parameters still count for the scroll position.
  EXPECT_EQ(ParametryRamek(p, true, spc, 2), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(ParametryRamek(p, false, spc, 2), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(ParametryRamek(p, true, spc, 8).empty());
  EXPECT_EQ(app::PodpisRamki(5, p[4]), "5. P5/5");
}

TEST(OknoGlowne, ParameterTableRows) {
  std::vector<WierszParametru> p = {Parametr(1, 11, false, "Sqr((X2-X1)^2+(Y2-Y1)^2)"),
                                    Parametr(2, 0, false, "ŚREDNICA(1;2;3)"),
                                    Parametr(3, 99, false, "X1 +* 2"), Parametr(4, -3)};
  p[1].IDPP.reset();
  const auto w = app::WypGrid1(p, Setapy({11}));
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].lp, "1");
  EXPECT_EQ(w[0].nazwa, "P1");
  EXPECT_EQ(w[0].zmienne, "X2;X1;Y2;Y1");
  EXPECT_EQ(w[0].spc, "TAK");
  EXPECT_EQ(w[1].zmienne, "ŚREDNICA");
  EXPECT_EQ(w[1].spc, "NIE");
  EXPECT_EQ(w[2].zmienne, ""); // does not parse
  EXPECT_EQ(w[2].spc, "BRAK");
  EXPECT_EQ(w[3].spc, "TAK"); // not 0, so linked as far as the table says
  EXPECT_EQ(app::SzerokosciGrid1(9000), (std::array<int, 4>{400, 5700, 2000, 500}));
}

TEST(OknoGlowne, ResultsTableAndCopyText) {
  test::TempFolder f;
  QFile plik(app::PlikWynikow(f.path(), 3, 17));
  ASSERT_TRUE(QDir().mkpath(f.path() + "/Pliki"));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.write("2026-03-02;06:10;10,020;9,990\r\n"
             "2026-03-02;14:10;10,120;10,000;9,5\r\n"
             "2026-03-03;06:10;9,880;10,010\r\n");
  plik.close();
  WierszParametru p = Parametr(17, 0);
  p.OG = 10.1f;
  p.OD = 9.9f;
  const auto t = app::WypGrid2(app::PlikWynikow(f.path(), 3, 17), p);
  ASSERT_TRUE(t.plikIstnieje);
  ASSERT_EQ(t.wiersze.size(), 3u);
  EXPECT_EQ(t.kolumny, 6); // the longest line has five fields
  EXPECT_EQ(t.wiersze[1], (QStringList{"2", "2026-03-02", "14:10", "10,120", "10,000", "9,5"}));
  EXPECT_TRUE(t.pozaTol(1, 3)); // above OG
  EXPECT_TRUE(t.pozaTol(1, 5)); // below OD
  EXPECT_TRUE(t.pozaTol(2, 3));
  EXPECT_FALSE(t.pozaTol(0, 3));
  EXPECT_FALSE(t.pozaTol(1, 4));
  EXPECT_EQ(app::NaglowkiGrid2(6),
            (QStringList{"Lp", "Data", "Czas", "Pomiar 1", "Pomiar 2", "Pomiar 3"}));
  EXPECT_EQ(app::SzerokosciGrid2(5), (std::vector<int>{500, 900, 500, 1000, 1000}));

  // Rows 3 and 2 selected upwards; column 0 is not copied.
  EXPECT_EQ(app::TekstKopii("Wałek", "2. Średnica czopa/17", t, 2, 1),
            "Zestaw: Wałek\r\nParametr: Średnica czopa/17\r\n\r\n"
            "Data\tCzas\tPomiar 1\tPomiar 2\tPomiar 3\t\r\n"
            "2026-03-02\t14:10\t10,120\t10,000\t9,5\t\r\n"
            "2026-03-03\t06:10\t9,880\t10,010\t\t\r\n");

  // No file: an empty table that hides its frame.
  const auto brak = app::WypGrid2(app::PlikWynikow(f.path(), 3, 18), p);
  EXPECT_FALSE(brak.plikIstnieje);
  EXPECT_FALSE(brak.widoczna());
}

// A results file that an older version extended with the other separator: the table shows
// every value with the separator of the file's first decimal line, and judges each value
// whichever separator it was stored with.
TEST(OknoGlowne, ResultsTableShowsTheFilesOneSeparator) {
  test::TempFolder f;
  ASSERT_TRUE(QDir().mkpath(f.path() + "/Pliki"));
  WierszParametru p = Parametr(17, 0);
  p.OG = 30.05f;
  p.OD = 29.95f;
  const struct {
    const char *tresc;
    QStringList wiersz2; // the second line as shown
  } przypadki[] = {
      {"2026-03-02;06:10;30,031;30,060\r\n2026-03-03;06:10;30.000;29.940\r\n",
       {"2", "2026-03-03", "06:10", "30,000", "29,940"}},
      {"2026-03-02;06:10;30.031;30.060\r\n2026-03-03;06:10;30,000;29,940\r\n",
       {"2", "2026-03-03", "06:10", "30.000", "29.940"}},
  };
  for (const auto &c : przypadki) {
    SCOPED_TRACE(c.tresc);
    QFile plik(app::PlikWynikow(f.path(), 3, 17));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plik.write(c.tresc);
    plik.close();
    const auto t = app::WypGrid2(plik.fileName(), p);
    ASSERT_EQ(t.wiersze.size(), 2u);
    EXPECT_EQ(t.wiersze[1], c.wiersz2);
    EXPECT_EQ(t.pozaTolerancja, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}}));
    EXPECT_EQ(app::SeparatorPliku(plik.fileName()), c.wiersz2[3][2]);
  }
}

// ---- Against a started program on the demo KOVA database (SQLite) ----

class Polecenia : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(p.uruchom(), ""); }
  sets::WybranyZestaw zestaw(int id) {
    for (const auto &z : *p.s.BazaMoja.Zestawy())
      if (z.ID == id)
        return p.s.BazaMoja.Zawartosc(z);
    return {};
  }
  test::ProgramZKova p;
};

TEST_F(Polecenia, SessionChecksMessagesAndScale) {
  using platform::TytulUwaga;
  p.dodajZestaw(1, "Pusty");
  p.dodajZestaw(2, "Bez skali", QVariant(0.02), QVariant());
  p.dodajParametr(2, 10, 1, "Długość", 1, 1);
  p.dodajZestaw(3, "Skalibrowany", QVariant(0.02), QVariant(0.03));
  p.dodajParametr(3, 11, 1, "Długość", 1, 1);

  int kalibracje = 0;
  auto kalibruj = [&] { ++kalibracje; };
  EXPECT_FALSE(app::PrzygotujSesje(p.s, p.d, {}, kalibruj)); // no set: nothing at all
  EXPECT_FALSE(app::PrzygotujSesje(p.s, p.d, zestaw(1), kalibruj));
  EXPECT_EQ(p.d.odbierzTeksty(),
            QStringList{"Wskazany zestaw pomiarowy nie zawiera definicji pomiarów!"});

  // CzyZeroKlaw on (the default): K_Y null gives SkalaY 0, so calibration runs first and the
  // scale is still missing afterwards.
  EXPECT_FALSE(app::PrzygotujSesje(p.s, p.d, zestaw(2), kalibruj));
  const auto m = p.d.odbierz();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].tekst, "             Program nie jest SKALIBROWANY !\rPrzed wykonaniem pomiarów "
                        "musisz go skalibrować !\r\r               Uruchamiam moduł KALIBRACJI !");
  EXPECT_EQ(m[1].tekst,
            "Program wciąż nie jest SKALIBROWANY !\r\r          NIE MOGĘ KONTYNUOWAĆ !");
  EXPECT_EQ(m[1].przyciski, 16);
  EXPECT_EQ(m[1].tytul, TytulUwaga);
  EXPECT_EQ(kalibracje, 1);
  EXPECT_FLOAT_EQ(p.s.SkalaX, 0.02f);
  EXPECT_EQ(p.s.SkalaY, 0.0f);

  // A calibration that sets the scale lets the session open.
  EXPECT_TRUE(app::PrzygotujSesje(p.s, p.d, zestaw(2), [&] { p.s.SkalaY = 0.5f; }));
  EXPECT_EQ(p.d.odbierz().size(), 1u);
  EXPECT_EQ(p.s.IDZestawu, 2);
  EXPECT_EQ(p.s.LiczbaPowtorzen, 5);

  EXPECT_TRUE(app::PrzygotujSesje(p.s, p.d, zestaw(3), kalibruj));
  EXPECT_FLOAT_EQ(p.s.SkalaY, 0.03f);
  // CzyZeroKlaw off: the set's scale is not looked at, the program-wide one decides.
  p.s.RekordUstawien.CzyZeroKlaw = false;
  p.s.SkalaX = p.s.SkalaY = 0.7f;
  EXPECT_TRUE(app::PrzygotujSesje(p.s, p.d, zestaw(2), kalibruj));
  EXPECT_FLOAT_EQ(p.s.SkalaX, 0.7f);
  EXPECT_EQ(kalibracje, 1);
}

TEST_F(Polecenia, FrameDataForTheThreeMissingCasesAndRealRows) {
  using kova::DemoKova;
  p.dodajZestaw(1, "Wałek");
  p.dodajParametr(1, 10, 1, "Czop", DemoKova::idProgramu, DemoKova::idParametruXR);
  p.dodajParametr(1, 11, 2, "Bez programu", 77, DemoKova::idParametruXR);
  p.dodajParametr(1, 12, 3, "Bez parametru", DemoKova::idProgramu, 55);
  const auto z = zestaw(1);
  const spc::PanelCp cp{{1, 2}, "Cp\r9,99"}, cpk{{3, 4}, "Cpk\r9,99"};

  auto o = app::DaneRamki(p.s, z.ParametryZestawu[1], 2, cp, cpk);
  EXPECT_EQ(o.komunikat, "Brak programu kontroli");
  EXPECT_EQ(o.podpis, "Brak programu kontroli");
  o = app::DaneRamki(p.s, z.ParametryZestawu[2], 3, cp, cpk);
  EXPECT_EQ(o.komunikat, "Brak miejsca docelowego danych");

  o = app::DaneRamki(p.s, z.ParametryZestawu[0], 1, cp, cpk);
  EXPECT_EQ(o.komunikat, "");
  EXPECT_EQ(o.podpis, "1. Czop/10");
  ASSERT_EQ(int(o.wiersze.size()), DemoKova::liczbaProbek);             // fewer than Gestosc 25
  EXPECT_LT(o.wiersze.front().ID.value(), o.wiersze.back().ID.value()); // oldest first
  EXPECT_TRUE(o.cp.napis.startsWith("Cp\r"));
  EXPECT_NE(o.cp.napis, cp.napis);
  EXPECT_EQ(spc::ListaWartosci(o).size(), size_t(DemoKova::liczbaWartosciXR));

  // No rows: the caption stays, the message replaces the chart.
  const size_t n = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size();
  for (size_t i = 0; i < n; ++i)
    ASSERT_TRUE(p.s.BazaSPC.UsunOstatnie({DemoKova::idParametruXR}));
  o = app::DaneRamki(p.s, z.ParametryZestawu[0], 1, cp, cpk);
  EXPECT_EQ(o.komunikat, "Brak danych do przetwarzania");
  EXPECT_EQ(o.podpis, "1. Czop/10");

  // A read that fails says so, with the driver's reason, never that there is no data, and
  // keeps no panels of what the frame showed before.
  QSqlQuery q(test::PolaczenieTestowe(p.katalogKova.file("Kova.MDB")));
  ASSERT_TRUE(q.exec("Alter Table SPC_Baza Rename To SPC_BazaGdzieIndziej"));
  o = app::DaneRamki(p.s, z.ParametryZestawu[0], 1, cp, cpk);
  EXPECT_TRUE(o.komunikat.startsWith("Błąd odczytu bazy danych SPC: "))
      << o.komunikat.toStdString();
  EXPECT_TRUE(o.komunikat.contains("SPC_Baza")) << o.komunikat.toStdString();
  EXPECT_EQ(o.podpis, "1. Czop/10");
  EXPECT_NE(o.cp.napis, cp.napis);
  EXPECT_NE(o.cpk.napis, cpk.napis);
  EXPECT_FALSE(app::Ocena(p.s, p.d, z));
  const QStringList teksty = p.d.odbierzTeksty();
  ASSERT_EQ(teksty.size(), 1);
  EXPECT_TRUE(teksty[0].startsWith("Błąd odczytu bazy danych SPC: ")) << teksty[0].toStdString();
}

TEST_F(Polecenia, OcenaRefusesThenReportsAndKeepsTheMostFindingsKey) {
  using kova::DemoKova;
  p.dodajZestaw(1, "Pusty");
  p.dodajZestaw(2, "Bez pomiarów");
  p.dodajParametr(2, 10, 1, "Nigdzie", DemoKova::idProgramu, 0);
  p.dodajZestaw(3, "Wałek");
  p.dodajParametr(3, 20, 1, "Czop", DemoKova::idProgramu, DemoKova::idParametruXR);
  p.dodajParametr(3, 21, 2, "Długość", DemoKova::idProgramu, DemoKova::idParametruXMr);
  p.dodajParametr(3, 22, 3, "Ukryty", DemoKova::idProgramu, DemoKova::idParametruXR, true);

  EXPECT_FALSE(app::Ocena(p.s, p.d, zestaw(1)));
  EXPECT_EQ(p.d.odbierzTeksty(),
            QStringList{"Brak zdefiniowanych parametrów kontroli - Przerywam !"});
  EXPECT_FALSE(app::Ocena(p.s, p.d, zestaw(2)));
  EXPECT_EQ(p.d.odbierzTeksty(), QStringList{"Brak pomiarów dla parametru - Przerywam !"});

  // Prepared newest rows: the means parameter's mean beyond its control lines and a value out
  // of tolerance; the individual parameter's value only out of tolerance.
  const auto xr = *p.s.BazaSPC.Parametr(DemoKova::idParametruXR).wartosc;
  spc::WierszBazySPC w = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.back();
  w.Data = "2027-01-01";
  w.Srednia = *xr.GLK + 1;
  w.W[0] = *xr.OG + 1;
  ASSERT_TRUE(p.s.BazaSPC.DodajProbke(w));
  const auto xmr = *p.s.BazaSPC.Parametr(DemoKova::idParametruXMr).wartosc;
  w = p.s.BazaSPC.Probki(DemoKova::idParametruXMr).wartosc.back();
  w.Data = "2027-01-01";
  w.W[0] = *xmr.OD - 1;
  ASSERT_TRUE(p.s.BazaSPC.DodajProbke(w));
  p.s.UstawieniaSPC->CzyX2s = false;
  p.s.UstawieniaSPC->CzyP3s = false;
  p.s.UstawieniaSPC->CzySekwencja = false;
  p.s.UstawieniaSPC->CzyPoziomCp = false;

  const auto wynik = app::Ocena(p.s, p.d, zestaw(3));
  ASSERT_TRUE(wynik);
  // Run rule 1, on by default, then names the newest point of each chart (the 16th shown).
  const std::string regula1 =
      "\tReguła 1: punkt poza liniami kontrolnymi (3 sigma) (próbka 16).\r\n";
  EXPECT_EQ(wynik->raport.toStdString(),
            "Czop : \r\n\tŚrednia poza liniami kontrolnymi (3s).\r\n"
            "\tPomiar numer 1 poza tolerancją.\r\n" +
                regula1 + "Długość : \r\n\tPomiar numer 1 poza tolerancją.\r\n" + regula1);
  EXPECT_EQ(p.s.ParametrNajwiecejSygnalow, DemoKova::idParametruXR);
}

TEST_F(Polecenia, DeleteLastIsAllOrNothing) {
  using kova::DemoKova;
  // The second parameter's rows cannot be deleted: the first one's newest row must stay too.
  QSqlQuery q(test::PolaczenieTestowe(p.katalogKova.file("Kova.MDB")));
  ASSERT_TRUE(q.exec("Create Trigger blokada Before Delete On SPC_Baza When old.IDPK=2 "
                     "Begin Select Raise(Abort, 'zablokowane'); End"));
  const auto przed = p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size();
  int usuniete = -1;
  const auto w =
      p.s.BazaSPC.UsunOstatnie({DemoKova::idParametruXR, DemoKova::idParametruXMr}, &usuniete);
  EXPECT_FALSE(w);
  EXPECT_TRUE(w.opis.contains("zablokowane")) << w.opis.toStdString();
  EXPECT_EQ(usuniete, 0);
  EXPECT_EQ(p.s.BazaSPC.Probki(DemoKova::idParametruXR).wartosc.size(), przed);
}
