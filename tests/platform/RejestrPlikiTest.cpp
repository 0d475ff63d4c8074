#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "platform/Pliki.h"
#include "platform/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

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

TEST(Pliki, APrivateFileIsOwnerOnlyBeforeItHoldsAnythingAndStaysSo) {
  // An open umask would leave a plainly created file readable and writable by everyone.
  struct OtwartaMaska {
    mode_t stara = ::umask(0);
    ~OtwartaMaska() { ::umask(stara); }
  } maska;
  TempFolder t;
  auto tryb = [](const QString &plik) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(plik).constData(), &st), 0) << plik.toStdString();
    return st.st_mode & 0777;
  };
  const QString nowy = t.file("config/KOVA_SPC.conf");
  ASSERT_TRUE(PlikPrywatny(nowy));
  EXPECT_EQ(tryb(nowy), 0600u);
  EXPECT_EQ(QFileInfo(nowy).size(), 0);
  EXPECT_TRUE(JestPrywatny(nowy));

  // An existing file readable by everyone is narrowed and keeps its content.
  const QString stary = t.file("stary.conf");
  ASSERT_TRUE(imagomet::test::ZapiszPlik(stary, "[Baza]\nTypBazy=1\n"));
  EXPECT_FALSE(JestPrywatny(stary));
  ASSERT_TRUE(PlikPrywatny(stary));
  EXPECT_EQ(tryb(stary), 0600u);
  EXPECT_EQ(imagomet::test::CzytajPlik(stary), "[Baza]\nTypBazy=1\n");

  // QSettings saves through a temporary file that takes the mode of the one it replaces.
  {
    QSettings r(nowy, QSettings::NativeFormat);
    r.setValue("ODBC/PWD", "s3cret");
    r.sync();
    ASSERT_EQ(r.status(), QSettings::NoError);
  }
  EXPECT_EQ(tryb(nowy), 0600u);
  EXPECT_EQ(QDir(t.file("config")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"KOVA_SPC.conf"});

  const auto w = PlikPrywatny(t.path());
  EXPECT_FALSE(w); // a folder is no file
  EXPECT_TRUE(w.opis.contains("is not a file")) << w.opis.toStdString();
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
  EXPECT_NONFATAL_FAILURE(
      {
        DialogiSkryptowe d;
        d.Komunikat("Niespodzianka", 16, "UWAGA !!!");
      },
      "never checked: Niespodzianka");
  EXPECT_NONFATAL_FAILURE(
      {
        DialogiSkryptowe d;
        d.odpowiedz(Odpowiedz::Tak);
      },
      "never asked for");
}
