#include "sets/Zestawy.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/Polaczenia.h"
#include "db/SchematMoj.h"

#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::sets;

namespace {
WierszZestawu zestaw(int id, const QString &nazwa) {
  WierszZestawu z;
  z.ID = id;
  z.Nazwa = nazwa;
  return z;
}

template <class W> QSet<QString> nazwyKolumn() {
  QSet<QString> n;
  for (const auto &k : W::Kolumny())
    n << QString::fromLatin1(k.nazwa);
  return n;
}
} // namespace

TEST(Zestawy, ListEntriesCarryTheIdOnlyWithoutSpc) {
  const std::vector<WierszZestawu> z{zestaw(4, "Wałek"), zestaw(11, "Tuleja")};
  EXPECT_EQ(WpisyListyZestawow(z, true), (QStringList{"1. Wałek", "2. Tuleja"}));
  EXPECT_EQ(WpisyListyZestawow(z, false), (QStringList{"1. Wałek/4", "2. Tuleja/11"}));
  EXPECT_TRUE(WpisyListyZestawow({}, true).isEmpty());
}

TEST(Zestawy, RememberedEntryOrTheLast) {
  EXPECT_EQ(WpisDoWybrania(2, 5), 2);
  EXPECT_EQ(WpisDoWybrania(2, 2), 1);
  EXPECT_EQ(WpisDoWybrania(0, 0), -1);
}

// Every typed row names exactly the columns of its table, so nothing can be read or written
// under a name the schema does not have.
TEST(WierszeMoje, EachRowListsExactlyItsTablesColumns) {
  const std::pair<QString, QSet<QString>> wiersze[] = {
      {WierszUstawien::Tabela, nazwyKolumn<WierszUstawien>()},
      {WierszZestawu::Tabela, nazwyKolumn<WierszZestawu>()},
      {WierszParametru::Tabela, nazwyKolumn<WierszParametru>()},
      {WierszKalibracji::Tabela, nazwyKolumn<WierszKalibracji>()},
      {WierszSekwencji::Tabela, nazwyKolumn<WierszSekwencji>()},
      {WierszObrazu::Tabela, nazwyKolumn<WierszObrazu>()},
      {WierszKlikniecia::Tabela, nazwyKolumn<WierszKlikniecia>()},
      {WierszBadaniaMiernika::Tabela, nazwyKolumn<WierszBadaniaMiernika>()},
      {WierszWartosciBadania::Tabela, nazwyKolumn<WierszWartosciBadania>()},
      {WierszZdjeciaProbki::Tabela, nazwyKolumn<WierszZdjeciaProbki>()},
      {WierszObiektywu::Tabela, nazwyKolumn<WierszObiektywu>()},
  };
  ASSERT_EQ(std::size(wiersze), db::TabeleMoje().size());
  for (const auto &t : db::TabeleMoje()) {
    QSet<QString> schemat{"ID"};
    for (const auto &k : t.kolumny)
      schemat << QString::fromLatin1(k.nazwa);
    const auto *w = std::find_if(std::begin(wiersze), std::end(wiersze),
                                 [&](const auto &p) { return p.first == t.nazwa; });
    ASSERT_NE(w, std::end(wiersze)) << t.nazwa;
    EXPECT_EQ(w->second, schemat) << t.nazwa;
  }
}

// The storage writes and reads rows through the typed lists: Null stays Null, flags go in as
// -1, texts with apostrophes are stored as typed, and a column an upgrade could not add is left
// out of the write instead of failing it.
TEST(MagazynZestawow, TypedRowsRoundTripThroughTheFile) {
  test::TempFolder t;
  test::DialogiSkryptowe d;
  auto schemat = db::PrzygotujBazeMoja(t.path(), "magazyn", d);
  ASSERT_TRUE(schemat.polaczenie.isValid());
  MagazynZestawow m(schemat.polaczenie);

  WierszParametru p;
  p.IDP = 4;
  p.Lp = 1;
  p.Nazwa = "Średnica 'D'";
  p.WN = 12.5f;
  p.CzyWysW = true;
  ASSERT_TRUE(m.DodajParametr(p).ok());
  EXPECT_EQ(p.ID, 1);
  const auto odczyt = *m.Parametry(4);
  ASSERT_EQ(odczyt.size(), 1u);
  EXPECT_EQ(odczyt[0].Nazwa, p.Nazwa);
  EXPECT_EQ(odczyt[0].WN, 12.5f);
  EXPECT_FALSE(odczyt[0].OG); // Null stays Null
  EXPECT_TRUE(odczyt[0].CzyWysW);
  QSqlDatabase db = test::PolaczenieTestowe(t.file("Imagomet.MDB"));
  {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("Select CzyWysW, OG is Null from Imagomet_Setap") && q.next());
    EXPECT_EQ(q.value(0).toInt(), -1);
    EXPECT_EQ(q.value(1).toInt(), 1);
  }

  WierszUstawien u;
  u.ProgBW = 100;
  ASSERT_TRUE(m.DodajUstawienia(u).ok());
  WierszUstawien zmieniony = **m.Ustawienia();
  zmieniony.ProgBW = 90;
  zmieniony.ZdjeciaAC = "/srv/zdjęcia";
  ASSERT_TRUE(m.ZapiszUstawienia(zmieniony, u).ok());
  EXPECT_EQ((*m.Ustawienia())->ProgBW, 90);
  EXPECT_EQ((*m.Ustawienia())->ZdjeciaAC, "/srv/zdjęcia");

  // An older file whose calibration table lacks a column still takes new rows.
  ASSERT_TRUE(
      QSqlQuery(db).exec("Create Table Imagomet_Kalibracja2 (ID INTEGER PRIMARY KEY, ZG real)"));
  ASSERT_TRUE(QSqlQuery(db).exec("Drop Table Imagomet_Kalibracja"));
  ASSERT_TRUE(QSqlQuery(db).exec("Alter Table Imagomet_Kalibracja2 Rename To Imagomet_Kalibracja"));
  std::vector<WierszKalibracji> k(2);
  k[0].ZG = 10;
  k[1].ZG = 11;
  ASSERT_TRUE(m.DodajKalibracje(k).ok());
  const auto kal = *m.Kalibracja();
  ASSERT_EQ(kal.size(), 2u);
  EXPECT_EQ(kal[1].ZG, 11.f);
  EXPECT_EQ(kal[1].ID, 2);
}

// A set's lens calibration: a save replaces the earlier one and writes the centre scale into
// K_X, K_Y in the same step; the mapping's numbers keep their full precision (a float would move
// a corner point by hundredths of a pixel); the set's content carries it; deleting the set or
// the calibration removes it.
TEST(MagazynZestawow, LensCalibrationReplacesKeepsDoublesAndGoesWithTheSet) {
  test::TempFolder t;
  test::DialogiSkryptowe d;
  auto schemat = db::PrzygotujBazeMoja(t.path(), "obiektyw", d);
  ASSERT_TRUE(schemat.polaczenie.isValid());
  MagazynZestawow m(schemat.polaczenie);
  ASSERT_TRUE(m.DodajZestaw(zestaw(3, "Płytka")).ok());

  WierszObiektywu a;
  a.IDP = 3;
  a.H13 = -20.123456789012345;
  a.H31 = 1.2345678901234e-7;
  a.K1 = -0.0312345678912;
  ASSERT_TRUE(m.ZapiszObiektyw(a, 0.025f, 0.026f).ok());
  WierszObiektywu b = a;
  b.K1 = 0.01;
  ASSERT_TRUE(m.ZapiszObiektyw(b, 0.02f, 0.021f).ok());
  const auto z = m.Zawartosc(*m.Zestaw(3));
  ASSERT_TRUE(z.Obiektyw.has_value());
  EXPECT_EQ(z.Obiektyw->ID, b.ID);
  EXPECT_EQ(z.Obiektyw->K1, 0.01);
  EXPECT_EQ(z.Obiektyw->H13, a.H13);
  EXPECT_EQ(z.Obiektyw->H31, a.H31);
  EXPECT_EQ(z.RekordZestawu->K_X, 0.02f);
  EXPECT_EQ(z.RekordZestawu->K_Y, 0.021f);
  QSqlQuery q(schemat.polaczenie);
  ASSERT_TRUE(q.exec("Select count(*) from Imagomet_Obiektyw"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);

  ASSERT_TRUE(m.UsunObiektyw(3).ok());
  EXPECT_FALSE(m.Zawartosc(*m.Zestaw(3)).Obiektyw.has_value());
  EXPECT_EQ(m.Zestaw(3)->K_X, 0.02f); // the scale stays for the set without it
  ASSERT_TRUE(m.ZapiszObiektyw(a, 0.025f, 0.026f).ok());
  ASSERT_TRUE(m.UsunZestaw(3).ok());
  ASSERT_TRUE(q.exec("Select count(*) from Imagomet_Obiektyw"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
  // No such set: nothing is stored.
  WierszObiektywu c;
  c.IDP = 99;
  EXPECT_FALSE(m.ZapiszObiektyw(c, 1, 1).ok());
}
