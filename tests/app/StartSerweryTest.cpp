// Start-up against the real PostgreSQL (kind 5) and MariaDB (kind 3) servers that the test
// command starts; the database tool creates the shared tables first.
#include "DialogiSkryptowe.h"
#include "SerweryTestowe.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"
#include "platform/Rejestr.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>

using namespace imagomet;

namespace {

// Parametrised over the four test servers. SetUp fills `cel` with the chosen server's target, or
// skips the test when that server is not running, so a run without servers still passes.
class StartSerwery : public ::testing::TestWithParam<test::Serwer> {
protected:
  void SetUp() override {
    if (!test::CelNaSerwerze(GetParam(), cel))
      GTEST_SKIP() << "no test server (scripts/test starts them)";
  }
  test::ScopedConfigHome home;
  test::TempFolder program;
  kova::CelKova cel;
};

} // namespace

// The database tool creates and registers a demo database on the server. Start-up must then load
// it as an SQL-kind database with SPC analysis on.
TEST_P(StartSerwery, ToolCreatedDatabaseLoadsAtStartUp) {
  kova::OpcjeKova o;
  o.demo = true;
  o.force = true;
  QString blad;
  ASSERT_TRUE(kova::utworzBazeKova(cel, o, &blad)) << blad.toStdString();
  // Written after the database exists, so start-up finds it already filled.
  ASSERT_TRUE(kova::zapiszRejestrKova(cel, &blad)) << blad.toStdString();

  test::DialogiSkryptowe d;
  app::StanProgramu s;
  // On failure the shown messages are joined with '|' into the assertion output.
  ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej)
      << d.odbierzTeksty().join("|").toStdString();
  EXPECT_EQ(s.TypBazy, cel.typBazy);
  EXPECT_EQ(s.RodzajBazy, "SQL");
  EXPECT_TRUE(s.AnalitykaSPC);
  // With SPC linked, set management waits for a login.
  EXPECT_FALSE(s.Prawa.ZarzadzanieZestawami());
  EXPECT_GT(s.LiczbaOpisBaz, 0);
  EXPECT_GT(s.LiczbaOpisId, 0);
  EXPECT_FALSE(s.ParametrySPC.empty());
  EXPECT_TRUE(s.UstawieniaSPC.has_value());
  // All 40 rows of the constants table must be present, and R and S2 must match the defaults
  // within 1e-5.
  for (int lp = 1; lp <= 40; ++lp) {
    const auto w = s.TabliceSPC.wiersz(lp);
    ASSERT_TRUE(w) << lp;
    EXPECT_NEAR(w->R, spc::TabliceSPCDomyslne()[lp - 1].R, 1e-5) << lp;
    EXPECT_NEAR(w->S2, spc::TabliceSPCDomyslne()[lp - 1].S2, 1e-5) << lp;
  }

  // A typed sample row goes in and comes back whole, then the quality-record windows' field
  // updates: a link number, a flag, an exact-width date text, a text with an apostrophe, Null.
  spc::WierszBazySPC w;
  w.IDP = 1;
  w.IDPK = 1;
  w.CzyOb = true;
  w.Data = "2026-12-13";
  w.Czas = "10:05";
  w.IDn[0] = "Operator";
  w.W[0] = 12.5f;
  w.W[1] = -25.00137f; // seven significant digits: MariaDB's driver would give back six
  w.W[39] = 3.0f;
  w.Srednia = 4.0833335f;
  w.GX = 13.f;
  // Adding the row must assign its ID, which the read-back comparisons below depend on.
  ASSERT_TRUE(s.BazaSPC.DodajProbke(w).ok());
  ASSERT_TRUE(w.ID);
  const auto czytane = s.BazaSPC.Ostatnie(0, 1, 1, false, 0);
  // Viewed as platform::Wynik for ok() and opis, while `wartosc` holds the rows.
  platform::Wynik wynik = czytane;
  auto wiersze = czytane.wartosc;
  ASSERT_TRUE(wynik.ok()) << wynik.opis.toStdString();
  ASSERT_EQ(wiersze.size(), 1u);
  EXPECT_EQ(wiersze[0].ID, w.ID);
  EXPECT_EQ(wiersze[0].Data, w.Data);
  EXPECT_EQ(wiersze[0].Czas, w.Czas);
  EXPECT_EQ(wiersze[0].IDn, w.IDn);
  // Compared exactly, so every one of the W values must come back bit for bit, set or unset.
  EXPECT_EQ(wiersze[0].W, w.W);
  EXPECT_EQ(wiersze[0].Srednia, w.Srednia);
  EXPECT_EQ(wiersze[0].CzyOb, std::optional<bool>(true));
  // DX was never set, so it must come back empty rather than as a zero.
  EXPECT_FALSE(wiersze[0].DX);
  // Every read of single-precision columns gives back what was written: the whole history and
  // a chart parameter's limits too.
  const auto czytanaHistoria = s.BazaSPC.Probki(1);
  wynik = czytanaHistoria;
  const auto &historia = czytanaHistoria.wartosc;
  ASSERT_TRUE(wynik.ok()) << wynik.opis.toStdString();
  // The history also holds the demo rows, so the added row is found by its ID.
  const auto nasza = std::find_if(historia.begin(), historia.end(),
                                  [&](const spc::WierszBazySPC &h) { return h.ID == w.ID; });
  ASSERT_NE(nasza, historia.end());
  EXPECT_EQ(nasza->W, w.W);
  EXPECT_EQ(nasza->Srednia, w.Srednia);
  {
    // Writes a seven-digit limit into setup row 1 directly over the SPC connection, so the
    // parameter read must give back the same single-precision value.
    QSqlQuery q(QSqlDatabase::database(s.NazwaPolaczeniaSPC));
    ASSERT_TRUE(q.exec("Update SPC_Setap Set OG=25.00137 Where ID=1"))
        << q.lastError().text().toStdString();
  }
  const auto czytanyParametr = s.BazaSPC.Parametr(1);
  wynik = czytanyParametr;
  const auto &parametr = czytanyParametr.wartosc;
  ASSERT_TRUE(parametr && wynik.ok()) << wynik.opis.toStdString();
  EXPECT_EQ(parametr->OG, 25.00137f);

  const int id = int(*w.ID);
  // Each update names the table, column, new value and row ID, and a failure reports the column.
  for (const auto &[pole, wartosc] :
       std::initializer_list<std::pair<const char *, QVariant>>{{"IDNot", 5},
                                                                {"CzyOb", false},
                                                                {"Data", "2026-12-14"},
                                                                {"P", "O'Neil 1"},
                                                                {"GX", QVariant()}})
    ASSERT_TRUE(s.BazaSPC.AktualizujPole("SPC_Baza", pole, wartosc, id).ok()) << pole;
  wiersze = s.BazaSPC.Ostatnie(0, 1, 1, false).wartosc;
  ASSERT_EQ(wiersze.size(), 1u);
  EXPECT_EQ(wiersze[0].IDNot, 5);
  EXPECT_EQ(wiersze[0].CzyOb, std::optional<bool>(false));
  EXPECT_EQ(wiersze[0].Data, "2026-12-14");
  EXPECT_EQ(wiersze[0].P, "O'Neil 1");
  // The null QVariant written to GX reads back as an empty value.
  EXPECT_FALSE(wiersze[0].GX);
}

TEST_P(StartSerwery, WrongPasswordStopsWithoutShowingIt) {
  // Only the registry's password differs from the working target.
  kova::CelKova zly = cel;
  zly.pwd = "Zle-Haslo-1234";
  ASSERT_TRUE(kova::zapiszRejestrKova(zly));
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  EXPECT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Koniec);
  const QStringList pokazane = d.odbierzTeksty();
  ASSERT_EQ(pokazane.size(), 1);
  // A wrong password ends start-up with exactly one message, which names neither the wrong nor the
  // real password.
  EXPECT_TRUE(pokazane[0].startsWith("Nie można otworzyć bazy danych programu KOVA"));
  EXPECT_FALSE(pokazane[0].contains("Zle-Haslo-1234"));
  EXPECT_FALSE(pokazane[0].contains(cel.pwd));
}

INSTANTIATE_TEST_SUITE_P(Serwery, StartSerwery,
                         ::testing::Values(test::SerwerPG, test::SerwerMariaDB, test::SerwerPGZnaki,
                                           test::SerwerMariaDBZnaki),
                         test::NazwaSerwera);
