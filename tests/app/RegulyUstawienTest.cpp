// The run rules' settings: an own database from before the rules gains their columns at start-up
// with rule 1 alone on, keeps its row, and the settings logic saves and reloads every rule.
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "app/LogikaUstawien.h"
#include "app/PoleceniaGlowne.h"
#include "app/Start.h"
#include "db/SchematMoj.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

// The settings table as it was before the rules, holding one row.
void StaraBaza(const QString &plik) {
  {
    QSqlDatabase db = test::PolaczenieTestowe(plik);
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("Create Table Imagomet_Ustawienia (ID INTEGER PRIMARY KEY)"));
    for (const auto &k : db::TabeleMoje()[0].kolumny) {
      if (QString::fromLatin1(k.nazwa).startsWith("CzyRegula"))
        continue;
      ASSERT_TRUE(q.exec(db::DodanieKolumny("Imagomet_Ustawienia", k)));
    }
    ASSERT_TRUE(q.exec("Insert into Imagomet_Ustawienia (ID, OznaczenieS, CzyKalibracja) "
                       "Values (1, 'ST-9', -1)"));
  }
}

} // namespace

TEST(RegulyUstawien, AnOlderDatabaseGainsTheRuleColumnsAndEveryRuleRoundTrips) {
  test::ScopedConfigHome home;
  test::TempFolder program;
  StaraBaza(program.file("Imagomet.MDB"));
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
  d.odbierz(); // the "no KOVA program" warning
  const auto &u = s.RekordUstawien;
  EXPECT_EQ(u.OznaczenieS, "ST-9");
  EXPECT_TRUE(u.CzyKalibracja);
  spc::WyborRegul tylkoPierwsza{true};
  EXPECT_EQ(app::WybraneReguly(u), tylkoPierwsza);

  const spc::WyborRegul wybrane{false, true, true, false, true, false, true, true};
  {
    app::LogikaUstawien l(s, d);
    EXPECT_EQ(l.f.Reguly, tylkoPierwsza);
    l.f.Reguly = wybrane;
    l.f.Combo4 = "DejaVu Sans";
    l.f.Text1 = "10";
    ASSERT_FALSE(l.Zapisz());
    EXPECT_FALSE(l.Zakoncz());
  }
  EXPECT_EQ(app::WybraneReguly(s.RekordUstawien), wybrane);
  const auto zapisany = *s.BazaMoja.Ustawienia();
  ASSERT_TRUE(zapisany);
  EXPECT_EQ(app::WybraneReguly(*zapisany), wybrane);
  EXPECT_EQ(zapisany->OznaczenieS, "ST-9");
  // A reload of the form shows what was saved.
  app::LogikaUstawien ponownie(s, d);
  EXPECT_EQ(ponownie.f.Reguly, wybrane);
  ponownie.Anuluj();
  ponownie.Zakoncz();
}
