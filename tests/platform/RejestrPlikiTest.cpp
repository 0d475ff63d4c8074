#include "TestSupport.h"
#include "DialogiSkryptowe.h"
#include "platform/Pliki.h"
#include "platform/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace imagomet::platform;
using imagomet::test::DialogiSkryptowe;
using imagomet::test::ScopedConfigHome;
using imagomet::test::TempFolder;

TEST(Rejestr, ValuesLiveInTheKovaFileOfTheUsersConfigFolder) {
  ScopedConfigHome home;
  EXPECT_EQ(CzytajRejestr("Baza", "TypBazy"), QString()); // missing reads as ""
  ZapiszRejestr("Baza", "TypBazy", "5");
  ZapiszRejestr("ODBC", "Server", "127.0.0.1;Port=55432");
  EXPECT_EQ(CzytajRejestr("Baza", "TypBazy"), "5");
  EXPECT_EQ(CzytajRejestr("ODBC", "Server"), "127.0.0.1;Port=55432");
  EXPECT_TRUE(QFileInfo::exists(home.path() + "/KOVA_SPC.conf"));
  UsunRejestr("Baza");
  EXPECT_EQ(CzytajRejestr("Baza", "TypBazy"), QString());
}

TEST(Pliki, NamesMatchWithoutRegardToCaseInsideTheirFolder) {
  TempFolder t;
  QFile f(t.file("KOVA.MDB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QDir(t.path()).mkdir("Obrazy wzorcowe");

  EXPECT_TRUE(JestPlik(t.file("Kova.MDB")));
  EXPECT_TRUE(JestPlik(t.file("kova.mdb")));
  EXPECT_EQ(PlikNaDysku(t.file("Kova.mdb")), t.file("KOVA.MDB"));
  EXPECT_FALSE(JestPlik(t.file("Kova.MDB.bak")));
  EXPECT_FALSE(JestKatalog(t.file("Kova.MDB"))); // a file is not a folder
  EXPECT_TRUE(JestKatalog(t.file("OBRAZY WZORCOWE")));
  EXPECT_FALSE(JestPlik(t.file("Obrazy wzorcowe"))); // a folder is not a file
  EXPECT_FALSE(JestPlik(""));
  EXPECT_FALSE(JestKatalog(""));
  EXPECT_FALSE(JestPlik(t.file("brak/Kova.MDB")));
  // Stored Windows-style names still resolve.
  EXPECT_TRUE(JestPlik(t.path() + "\\kova.mdb"));
}

TEST(Komunikat, ScriptedStandInRecordsInOrderAndFailsOnSurprises) {
  {
    DialogiSkryptowe d;
    d.odpowiedz(Odpowiedz::Nie);
    d.Komunikat("a\rb", 16, "UWAGA !!!");
    EXPECT_FALSE(d.PytanieTakNie("Czy?", "UWAGA !!!"));
    const auto w = d.odbierz();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].tekst, "a\rb");
    EXPECT_TRUE(w[0].dzwiek);
    EXPECT_EQ(w[1].przyciski, 20);
    EXPECT_FALSE(w[1].dzwiek); // questions do not beep
    EXPECT_TRUE(d.zapis().empty());
  }
  // A question nobody scripted, a box nobody looked at and an answer never asked for all fail.
  EXPECT_NONFATAL_FAILURE(
      {
        DialogiSkryptowe d;
        EXPECT_FALSE(d.PytanieTakNie("Czy znowu?", "UWAGA !!!"));
        d.odbierz();
      },
      "unexpected question: Czy znowu?");
  EXPECT_NONFATAL_FAILURE({ DialogiSkryptowe d; d.Komunikat("Niespodzianka", 16, "UWAGA !!!"); },
                          "never checked: Niespodzianka");
  EXPECT_NONFATAL_FAILURE({ DialogiSkryptowe d; d.odpowiedz(Odpowiedz::Tak); },
                          "never asked for");
}
