#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "app/Start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace imagomet;
using test::DialogiSkryptowe;

namespace {
const char *ZmiennaTrzymaj = "IMAGOMET_TEST_TRZYMAJ_STACJE";
}

// Not a test of its own: the holder process the tests below start (this executable again).
TEST(BlokadaStacji, TrzymajWInnymProcesie) {
  const QString katalog = qEnvironmentVariable(ZmiennaTrzymaj);
  if (katalog.isEmpty())
    GTEST_SKIP() << "only as the holder process";
  DialogiSkryptowe d;
  const auto blokada = app::ZablokujStacje(katalog, d);
  std::puts(blokada ? "zablokowano" : "nie zablokowano");
  std::fflush(stdout);
  QThread::sleep(120);
}

// A second program on one folder is warned (and goes on); once the first is killed, its lock
// is stale and the next start takes it silently.
TEST(BlokadaStacji, DrugaKopiaOstrzezonaPoZabiciuPierwszejStartujeCicho) {
  test::TempFolder t;
  const QString katalog = t.file(QStringLiteral("Stacja ąę"));
  QProcess trzymajacy;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(ZmiennaTrzymaj), katalog);
  trzymajacy.setProcessEnvironment(env);
  trzymajacy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=BlokadaStacji.TrzymajWInnymProcesie")});
  ASSERT_TRUE(trzymajacy.waitForStarted());
  QByteArray wyjscie;
  while (!wyjscie.contains("zablokowano") && trzymajacy.waitForReadyRead(10000))
    wyjscie += trzymajacy.readAllStandardOutput();
  ASSERT_TRUE(wyjscie.contains("\nzablokowano") || wyjscie.startsWith("zablokowano"))
      << wyjscie.toStdString();

  DialogiSkryptowe d;
  EXPECT_EQ(app::ZablokujStacje(katalog, d), nullptr);
  const auto w = d.odbierz();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_TRUE(w[0].tekst.contains(QStringLiteral("pracuje już inna kopia programu Imagomet")))
      << w[0].tekst.toStdString();
  EXPECT_TRUE(w[0].tekst.contains(QStringLiteral("proces %1").arg(trzymajacy.processId())));
  EXPECT_TRUE(
      w[0].tekst.contains(QStringLiteral("pojawią się w tym oknie dopiero po odświeżeniu")));
  EXPECT_EQ(w[0].przyciski, 48);

  // Killed without any chance to remove its lock file: the file stays, the lock does not.
  ::kill(pid_t(trzymajacy.processId()), SIGKILL);
  ASSERT_TRUE(trzymajacy.waitForFinished(10000));
  ASSERT_TRUE(QFileInfo::exists(app::PlikBlokadyStacji(katalog)));
  auto blokada = app::ZablokujStacje(katalog, d);
  ASSERT_NE(blokada, nullptr);
  EXPECT_TRUE(d.odbierz().empty());
  EXPECT_TRUE(blokada->isLocked());
}
