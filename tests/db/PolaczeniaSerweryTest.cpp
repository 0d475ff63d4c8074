// The shared-database connection against the real PostgreSQL and MariaDB servers that the test
// command starts (scripts/test-servers), with the account whose password holds ";", "{", "}"
// and an apostrophe.
#include "SerweryTestowe.h"
#include "TestSupport.h"
#include "db/Polaczenia.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

// Runs once per server in the instantiation below, with connection data from DaneSerweraTestowego
// for the server in GetParam().
class PolaczeniaSerwery : public ::testing::TestWithParam<test::Serwer> {
protected:
  // odbc is filled before the skip check. When the server variables are absent the test is skipped
  // rather than failed, so a run without the servers stays green.
  void SetUp() override {
    const auto d = test::DaneSerweraTestowego(GetParam());
    odbc = {d.driver, d.server, d.database, d.uid, d.pwd};
    if (!d.jest())
      GTEST_SKIP() << GetParam().prefiks << "_SERVER is not set (scripts/test starts the servers)";
    // Guard the fixture itself: without these characters nothing here needs braces.
    for (const char *c : {";", "{", "}", "'"})
      ASSERT_TRUE(odbc.PWD.contains(QLatin1String(c))) << c;
  }
  // TearDown runs after the test body's locals are destroyed, so no QSqlDatabase handle to the
  // named connection remains when it is removed.
  void TearDown() override { QSqlDatabase::removeDatabase(nazwa); }
  const QString nazwa = QStringLiteral("polaczenia-serwery");
  db::ParametryODBC odbc;
};

// The description is copied out before the connection is moved from the result. The inner block
// ends the handle and query before TearDown. startsWith rather than equality allows a server whose
// current_user adds more after the account name.
TEST_P(PolaczeniaSerwery, APasswordWithSeparatorsAndBracesOpens) {
  QString blad;
  {
    auto otwarcie = db::OtworzSPC(GetParam().typBazy, QString(), odbc, nazwa);
    blad = otwarcie.opis;
    QSqlDatabase db = *std::move(otwarcie);
    ASSERT_TRUE(db.isOpen()) << blad.toStdString();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("Select current_user")) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().startsWith(odbc.UID)) << q.value(0).toString().toStdString();
  }
}

// Appending "}" makes the password wrong and adds one more brace to quote. The password in zle
// begins with odbc.PWD, so checking for odbc.PWD also catches the wrong password appearing whole
// in the message.
TEST_P(PolaczeniaSerwery, AWrongPasswordFailsWithoutShowingIt) {
  db::ParametryODBC zle = odbc;
  zle.PWD += QStringLiteral("}");
  QString blad;
  const auto otwarcie = db::OtworzSPC(GetParam().typBazy, QString(), zle, nazwa);
  blad = otwarcie.opis;
  EXPECT_FALSE(otwarcie->isValid());
  EXPECT_FALSE(blad.isEmpty());
  EXPECT_FALSE(blad.contains(odbc.PWD)) << blad.toStdString();
}

// One instance per server. NazwaSerwera gives each a readable name in the test output.
INSTANTIATE_TEST_SUITE_P(Serwery, PolaczeniaSerwery,
                         ::testing::Values(test::SerwerPGZnaki, test::SerwerMariaDBZnaki),
                         test::NazwaSerwera);

} // namespace
