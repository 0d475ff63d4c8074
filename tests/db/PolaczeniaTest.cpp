#include "TestSupport.h"
#include "db/Polaczenia.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace imagomet::db;

TEST(Polaczenia, ConnectionTextOfEveryKind) {
  const ParametryODBC p{"PostgreSQL Unicode", "srv", "kova", "jan", "tajne"};
  const ParametryODBC pusty{};
  struct Case {
    int typ;
    ParametryODBC p;
    const char *tekst;
  } cases[] = {
      {1, p, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\KOVA\\Kova.mdb"},
      {2, p, "DRIVER=PostgreSQL Unicode;SERVER=srv; DATABASE=kova;UID=jan;PWD=tajne;"},
      {3, p, "DRIVER=PostgreSQL Unicode;SERVER=srv; DATABASE=kova;UID=jan;PWD=tajne;;OPTION=3"},
      {4, p, "Driver={PostgreSQL Unicode}; Server=srv; Uid=jan;Pwd=tajne;"},
      {5, p, "DRIVER=PostgreSQL Unicode;SERVER=srv; DATABASE=kova;UID=jan;PWD=tajne;"},
      {5, pusty, "DRIVER=;SERVER=; DATABASE=;UID=;PWD=;"},
      {3, pusty, "DRIVER=;SERVER=; DATABASE=;UID=;PWD=;;OPTION=3"},
      {4, pusty, "Driver={}; Server=; Uid=;Pwd=;"},
      {0, p, ""},
      {6, p, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TekstPolaczeniaSPC(c.typ, "C:\\KOVA", c.p), QString::fromUtf8(c.tekst)) << c.typ;
}

TEST(Polaczenia, DriverTextTrimsKeysOnly) {
  EXPECT_EQ(TekstDlaSterownika("DRIVER=PostgreSQL Unicode;SERVER=srv; DATABASE=kova;UID=a b;PWD= x;"),
            "DRIVER=PostgreSQL Unicode;SERVER=srv;DATABASE=kova;UID=a b;PWD= x;");
  EXPECT_EQ(TekstDlaSterownika("DRIVER=M;SERVER=h;PORT=1; DATABASE=k;UID=;PWD=;;OPTION=3"),
            "DRIVER=M;SERVER=h;PORT=1;DATABASE=k;UID=;PWD=;;OPTION=3");
  EXPECT_EQ(TekstDlaSterownika("Driver={A;B}; Server=s; Uid=u;Pwd=p;"),
            "Driver={A;B};Server=s;Uid=u;Pwd=p;");
}

TEST(Polaczenia, PasswordNeverInMessages) {
  EXPECT_EQ(BezHasla("login failed for PWD=s3cret", "s3cret"), "login failed for PWD=****");
  EXPECT_EQ(BezHasla("x", ""), "x");
}

TEST(Polaczenia, AFileThatIsNotADatabaseIsRefusedAndKept) {
  imagomet::test::TempFolder t;
  QFile f(t.file("Imagomet.MDB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  QString blad;
  EXPECT_FALSE(OtworzSQLite(t.file("Imagomet.MDB"), "nie-baza", &blad).isValid());
  EXPECT_FALSE(blad.isEmpty());
  QFile g(t.file("Imagomet.MDB"));
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), QByteArray(4096, 'x'));
}
