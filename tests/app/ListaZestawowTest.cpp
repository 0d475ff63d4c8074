/*
 * Tests ListaZestawow with no window involved: the list's entries, its selection by step and by
 * number, each set's typed rows, and the flags deciding what may be done with a set. Further tests
 * cover a read that fails and two program states in one process. Test data goes into the program
 * folder's Imagomet.MDB through a separate test connection, then `Laduj` reads it back.
 */
#include "app/ListaZestawow.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "app/Start.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

class Lista : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    d.odbierz(); // table mode's one warning
  }
  // Opens its own connection to the file instead of using the state's connection.
  void wykonaj(const QString &sql) {
    QSqlQuery q(test::PolaczenieTestowe(program.file("Imagomet.MDB")));
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
};

} // namespace

TEST_F(Lista, EntriesSelectionAndSteps) {
  wykonaj("Insert into Imagomet_Zestaw (ID, Nazwa, K_X) Values (3, 'Wałek', 0.01)");
  wykonaj("Insert into Imagomet_Zestaw (ID, Nazwa) Values (7, 'Tuleja')");
  wykonaj("Insert into Imagomet_Zestaw (ID, Nazwa, K_X) Values (9, 'Kołnierz', 0.01)");
  // The picture and both Setap rows belong to set 9. The Setap rows are inserted with Lp 2 before
  // Lp 1, to show the list returns them by Lp.
  wykonaj("Insert into Imagomet_Obrazy (ID, IDP, Lp, Nazwa) Values (1, 9, 1, 'Widok')");
  wykonaj("Insert into Imagomet_Setap (ID, IDP, Lp, Nazwa) Values (5, 9, 2, 'B')");
  wykonaj("Insert into Imagomet_Setap (ID, IDP, Lp, Nazwa) Values (6, 9, 1, 'A')");
  app::ListaZestawow l(s);
  l.Laduj();
  EXPECT_EQ(l.wpisy(), (QStringList{"1. Wałek/3", "2. Tuleja/7", "3. Kołnierz/9"}));
  EXPECT_EQ(l.wybrany(), 0);
  // Set 3 has K_X, so measuring is allowed.
  EXPECT_TRUE(l.MoznaMierzyc());
  EXPECT_FALSE(l.MoznaUczyc()); // no images

  // A non-zero `przesun` calls Przesun, otherwise WybierzNumer. The selection runs 0 → 1 (ID 7) →
  // 2 (9 beyond the end) → 2 → 0 (number 1) → 0.
  struct Krok {
    int przesun, numer, wybrany, id;
  } kroki[] = {
      {+1, 0, 1, 7}, {0, 9, 2, 9},  // key 9 past the end: the last set
      {+1, 0, 2, 9},                // nothing after the last
      {0, 1, 0, 3},  {-1, 0, 0, 3}, // nothing before the first
  };
  for (const auto &k : kroki) {
    if (k.przesun)
      l.Przesun(k.przesun);
    else
      l.WybierzNumer(k.numer);
    EXPECT_EQ(l.wybrany(), k.wybrany);
    EXPECT_EQ(l.zestaw().id(), k.id);
  }

  // The set's rows come typed and in their order.
  l.WybierzNumer(3);
  // Lp 1 ("A") comes first, although it was inserted second.
  ASSERT_EQ(l.zestaw().ParametryZestawu.size(), 2u);
  EXPECT_EQ(l.zestaw().ParametryZestawu[0].Nazwa, "A");
  EXPECT_EQ(l.zestaw().ObrazyZestawu.size(), 1u);
  EXPECT_FALSE(l.MoznaUczyc()); // the setting is off in a new settings row
  s.RekordUstawien.CzyNauczanie = true;
  EXPECT_TRUE(l.MoznaUczyc());
  EXPECT_FALSE(l.MoznaAutomat()); // no StartX, no main picture

  // The remembered entry survives a rebuild; a shorter list selects its last entry.
  wykonaj("Delete from Imagomet_Zestaw Where ID=9");
  l.Laduj();
  EXPECT_EQ(l.wybrany(), 1);
  EXPECT_EQ(l.zestaw().id(), 7);
  // An empty table gives no selection (-1) and no set.
  wykonaj("Delete from Imagomet_Zestaw");
  l.Laduj();
  EXPECT_EQ(l.wybrany(), -1);
  EXPECT_FALSE(l.zestaw().jest());
}

TEST_F(Lista, AFailedReadGivesItsReasonNotAnEmptyList) {
  wykonaj("Insert into Imagomet_Zestaw (ID, Nazwa) Values (3, 'Wałek')");
  // The table is dropped after a row is written, so an empty list here could only come from the
  // failure.
  wykonaj("Drop Table Imagomet_Zestaw");
  app::ListaZestawow l(s);
  const platform::Wynik w = l.Laduj();
  EXPECT_FALSE(w);
  EXPECT_TRUE(w.opis.contains("Imagomet_Zestaw", Qt::CaseInsensitive)) << w.opis.toStdString();
  // BladOdczytuMojej puts its own prefix in front of the reason.
  EXPECT_TRUE(sets::BladOdczytuMojej(w).startsWith("Błąd odczytu bazy danych programu: "));
  EXPECT_TRUE(l.wpisy().isEmpty());
  EXPECT_FALSE(l.zestaw().jest());
}

// Each state reads only its own folder's database: a row written to A's file is invisible to B.
TEST(DwaStany, TwoProgramStatesLiveInOneProcess) {
  test::ScopedConfigHome home;
  test::TempFolder a, b;
  test::DialogiSkryptowe d;
  app::StanProgramu sa, sb;
  ASSERT_EQ(app::UruchomStart(sa, d, a.path()), app::WynikStartu::Dalej);
  ASSERT_EQ(app::UruchomStart(sb, d, b.path()), app::WynikStartu::Dalej);
  // Discards the warnings from both starts.
  d.odbierz();
  {
    QSqlQuery q(test::PolaczenieTestowe(a.file("Imagomet.MDB")));
    ASSERT_TRUE(q.exec("Insert into Imagomet_Zestaw (ID, Nazwa) Values (1, 'tylko A')"));
  }
  EXPECT_EQ(sa.BazaMoja.Zestawy()->size(), 1u);
  EXPECT_TRUE(sb.BazaMoja.Zestawy()->empty());
}
