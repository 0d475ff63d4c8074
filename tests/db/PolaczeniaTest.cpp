/*
 * Checks the connection texts each database kind builds, the brace quoting of values that would
 * split a driver text, the masking of passwords in messages, and that a file that is not a
 * database is refused. Kinds 0 and 6 lie outside the kind table and yield empty texts in both
 * builders. Only the last test touches disk, inside its own temporary folder.
 */
#include "db/Polaczenia.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace imagomet::db;

// Kind 1 ignores the ODBC parameters and names Kova.mdb under the folder given. Kinds 2, 3 and 5
// share the DRIVER form, and 3 appends ";OPTION=3" after the closing ";", giving ";;". Kind 4 has
// no database key and braces the driver even when it is empty.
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

// Unlike TekstPolaczeniaSPC above, which keeps a blank before DATABASE, this builder drops blanks
// before keys. For the second parameter set, the server "h;  PORT =1" keeps its port key as
// "PORT=1". "{u}" holds braces, so it is wrapped and each "}" doubled: "{" + "{u}}" + "}" gives
// "{{u}}}".
TEST(Polaczenia, DriverTextTrimsKeysAndBracesValuesThatWouldSplit) {
  const ParametryODBC zwykle{"PostgreSQL Unicode", "srv", "kova", "a b", " x"};
  const ParametryODBC znaki{"M", "h;  PORT =1", "k;b", "{u}", "p;w{d}}'"};
  struct Case {
    int typ;
    ParametryODBC p;
    const char *tekst;
  } cases[] = {
      // Blanks before keys go; blanks inside values stay.
      {5, zwykle, "DRIVER=PostgreSQL Unicode;SERVER=srv;DATABASE=kova;UID=a b;PWD= x;"},
      {2, zwykle, "DRIVER=PostgreSQL Unicode;SERVER=srv;DATABASE=kova;UID=a b;PWD= x;"},
      {3, zwykle, "DRIVER=PostgreSQL Unicode;SERVER=srv;DATABASE=kova;UID=a b;PWD= x;;OPTION=3"},
      {4, zwykle, "Driver={PostgreSQL Unicode};Server=srv;Uid=a b;Pwd= x;"},
      // ";", "{" or "}" in a value: braced, "}" doubled. The server keeps its port key.
      {5, znaki, "DRIVER=M;SERVER=h;PORT=1;DATABASE={k;b};UID={{u}}};PWD={p;w{d}}}}'};"},
      {3, znaki, "DRIVER=M;SERVER=h;PORT=1;DATABASE={k;b};UID={{u}}};PWD={p;w{d}}}}'};;OPTION=3"},
      {4, {"A;B}", "s", "kova", "u", "p}"}, "Driver={A;B}}};Server=s;Uid=u;Pwd={p}}};"},
      {1, zwykle, ""},
      {0, zwykle, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TekstDlaSterownika(c.typ, c.p), QString::fromUtf8(c.tekst)) << c.typ;
}

// Any occurrence of the password becomes "****". An empty password leaves the text unchanged.
TEST(Polaczenia, PasswordNeverInMessages) {
  EXPECT_EQ(BezHasla("login failed for PWD=s3cret", "s3cret"), "login failed for PWD=****");
  EXPECT_EQ(BezHasla("x", ""), "x");
}

// 4096 bytes of 'x' under the database name. Opening must fail with a description, and rereading
// the whole file proves not a byte was altered.
TEST(Polaczenia, AFileThatIsNotADatabaseIsRefusedAndKept) {
  imagomet::test::TempFolder t;
  QFile f(t.file("Imagomet.MDB"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  QString blad;
  const auto otwarcie = OtworzSQLite(t.file("Imagomet.MDB"), "nie-baza");
  blad = otwarcie.opis;
  EXPECT_FALSE(otwarcie->isValid());
  EXPECT_FALSE(blad.isEmpty());
  QFile g(t.file("Imagomet.MDB"));
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), QByteArray(4096, 'x'));
}
