// Fault drills on the real servers: the server restarted between two saves and during saves,
// and a station frozen (SIGSTOP) inside its save while another station saves. Whatever
// happens, every sample is stored exactly once (a row for each linked parameter) once its
// station saves again, and no save waits long behind a frozen station. Loopback servers only;
// each wait is bounded.
#include "BazaKova.h"
#include "DialogiSkryptowe.h"
#include "Stacja.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>

using namespace imagomet;

namespace {

const QString Stacja = QStringLiteral(IMAGOMET_BINARY_DIR "/tests/imagomet_stacja");

class Awarie : public ::testing::TestWithParam<test::SerwerSesji> {
protected:
  void SetUp() override {
    const kova::CelKova cel = test::CelKova(GetParam().typBazy, GetParam().prefiks, QString());
    restart = test::env(GetParam().restart);
    if (cel.server.isEmpty() || restart.isEmpty())
      GTEST_SKIP() << "no test server (scripts/test starts them)";
    QString blad;
    ASSERT_TRUE(test::NowaBazaKova(cel, &blad)) << blad.toStdString();
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej)
        << d.odbierzTeksty().join("|").toStdString();
    wykonaj("Delete from SPC_Baza");
    s.RekordUstawien.CzyEndPom = false;
    s.RekordUstawien.ArchiwumP = program.path();
    auto &r = zestaw.RekordZestawu.emplace();
    r.ID = 1;
    r.LiczbaP = test::CzesciStacji;
    r.LiczbaO = 1;
    zestaw.ParametryZestawu = {test::ParametrStacji(1, 1), test::ParametrStacji(2, 2)};
    obraz = program.file("czesc.bmp");
    QImage o(32, 24, QImage::Format_RGB32);
    o.fill(Qt::white);
    ASSERT_TRUE(platform::ZapiszBMP(o, obraz).ok());
  }

  QSqlDatabase spc() const { return QSqlDatabase::database(s.NazwaPolaczeniaSPC); }
  void wykonaj(const QString &sql) {
    QSqlQuery q(spc());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // Sample k of this test's own station (number 99) put into the session's results.
  void zmierz(session::SesjaPomiarowa &sesja, int k) {
    sesja.PrzyjmijPlikObrazu(0, obraz);
    for (int c = 1; c <= test::CzesciStacji; ++c)
      for (int w = 1; w <= 2; ++w)
        sesja.WpiszWynik(w, c, test::WartoscStacji(99, k, c));
  }
  static session::IDDanych id(int nr, int k) {
    return {{QStringLiteral("S%1").arg(nr), QString::number(k)}};
  }

  void restartuj() {
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(QProcess::execute(restart, {}), 0) << restart.toStdString();
    std::printf("[ drill    ] %s restarted in %lld ms\n", GetParam().nazwa,
                static_cast<long long>(t.elapsed()));
  }

  // Rows by sample (station, number), read afresh through the storage (which re-opens a
  // connection a restart left dead, as the program's reads do).
  std::map<std::pair<QString, QString>, int> wiersze() {
    std::map<std::pair<QString, QString>, int> m;
    for (int idpk : {1, 2}) {
      const auto w = s.BazaSPC.Ostatnie(idpk - 1, 100000, idpk, false, 0);
      for (const auto &r : w.wartosc)
        ++m[{r.IDn[0].value_or(""), r.IDn[1].value_or("")}];
      EXPECT_TRUE(w.ok()) << w.opis.toStdString();
    }
    return m;
  }

  std::unique_ptr<QProcess> stacja(int nr, int liczbaProbek) {
    foldery.push_back(std::make_unique<test::TempFolder>());
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(Stacja, {foldery.back()->path(), QString::number(nr), QString::number(liczbaProbek),
                      QStringLiteral("ponawiaj")});
    return p;
  }

  // Whether another connection holds the samples table's save lock right now: taking the same
  // lock without waiting fails.
  bool zablokowana() {
    QSqlDatabase db = spc();
    if (!db.transaction())
      return false;
    QSqlQuery q(db);
    const bool wolna = q.exec(s.BazaSPC.dialekt().blokadaZapisu() + " Nowait");
    q.finish();
    db.rollback();
    return !wolna;
  }

  QString restart;
  test::ScopedConfigHome home;
  test::TempFolder program;
  std::vector<std::unique_ptr<test::TempFolder>> foldery;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
  QString obraz;
};

} // namespace

TEST_P(Awarie, RestartBetweenTwoSavesTheSecondSucceedsOnce) {
  session::SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja, 1);
  ASSERT_TRUE(sesja.Zapisz(id(99, 1), QDateTime::currentDateTime()).ok())
      << d.odbierzTeksty().join("|").toStdString();
  restartuj();
  zmierz(sesja, 2);
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(sesja.Zapisz(id(99, 2), QDateTime::currentDateTime()).ok())
      << d.odbierzTeksty().join("|").toStdString();
  std::printf("[ drill    ] %s: the save after the restart (re-opening the connection) took %lld "
              "ms\n",
              GetParam().nazwa, static_cast<long long>(t.elapsed()));
  EXPECT_TRUE(d.odbierzTeksty().isEmpty());
  const auto m = wiersze();
  ASSERT_EQ(m.size(), 2u);
  for (const auto &[probka, n] : m)
    EXPECT_EQ(n, test::WierszyProbkiStacji) << probka.second.toStdString();

  // The charts read again after a restart too, without a word to the operator.
  restartuj();
  const auto w = s.BazaSPC.Ostatnie(0, 10, 1, false, 0);
  EXPECT_EQ(w.wartosc.size(), 2u);
  EXPECT_TRUE(w.ok()) << w.opis.toStdString();
}

TEST_P(Awarie, RestartDuringSavesStoresEverySampleExactlyOnce) {
  constexpr int Probek = 40;
  auto p = stacja(1, Probek);
  // Once it has stored a few, restart the server under it, twice.
  for (int i = 0; i < 2; ++i) {
    for (int n = 0; n < 5; ++n)
      ASSERT_TRUE(p->waitForReadyRead(60000)) << p->readAllStandardError().toStdString();
    restartuj();
  }
  ASSERT_TRUE(p->waitForFinished(120000));
  const QByteArray out = p->readAllStandardOutput();
  EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  std::printf("[ drill    ] %s: %lld failed tries while the server restarted\n", GetParam().nazwa,
              static_cast<long long>(out.count("blad")));
  const auto m = wiersze();
  QStringList brak;
  for (int k = 0; k < Probek; ++k)
    if (!m.count({QStringLiteral("S1"), QString::number(k)}))
      brak << QString::number(k);
  EXPECT_EQ(static_cast<int>(m.size()), Probek)
      << "missing: " << brak.join(' ').toStdString() << "\nstation said:\n"
      << out.toStdString();
  for (const auto &[probka, n] : m)
    EXPECT_EQ(n, test::WierszyProbkiStacji)
        << probka.first.toStdString() << " " << probka.second.toStdString();
}

TEST_P(Awarie, AStationFrozenInItsSaveHoldsNoOtherSaveLong) {
  auto p = stacja(1, 100000);
  ASSERT_TRUE(p->waitForReadyRead(60000)) << p->readAllStandardError().toStdString();
  // Freeze it at random moments until it is caught holding the save's lock.
  const auto pid = static_cast<pid_t>(p->processId());
  bool zlapana = false;
  for (int i = 0; i < 2000 && !zlapana; ++i) {
    ::kill(pid, SIGSTOP);
    QThread::msleep(20);
    zlapana = zablokowana();
    if (!zlapana) {
      ::kill(pid, SIGCONT);
      QThread::usleep(static_cast<unsigned long>(500 + 137 * (i % 23)));
    }
  }
  ASSERT_TRUE(zlapana) << "the station was never caught inside its save";

  session::SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja, 1);
  QElapsedTimer t;
  t.start();
  const bool zapisana = sesja.Zapisz(id(99, 1), QDateTime::currentDateTime()).ok();
  const qint64 czekanie = t.elapsed();
  std::printf("[ drill    ] %s: a save behind a frozen station returned after %lld ms\n",
              GetParam().nazwa, static_cast<long long>(czekanie));
  EXPECT_LT(czekanie, 10000);
  EXPECT_FALSE(zapisana);
  const QStringList teksty = d.odbierzTeksty();
  ASSERT_EQ(teksty.size(), 1);
  EXPECT_TRUE(teksty[0].contains("inna stacja pomiarowa")) << teksty[0].toStdString();

  // The frozen station is killed (the cable pulled for good): the next save goes through.
  ::kill(pid, SIGKILL);
  ::kill(pid, SIGCONT);
  ASSERT_TRUE(p->waitForFinished(10000));
  t.restart();
  bool zapisano = false;
  // The server notices the dead client when its socket closes; that may take a moment.
  for (int i = 0; i < 50 && !zapisano; ++i) {
    zapisano = sesja.Zapisz(id(99, 1), QDateTime::currentDateTime()).ok();
    if (!zapisano) {
      d.odbierz();
      QThread::msleep(200);
    }
  }
  EXPECT_TRUE(zapisano);
  std::printf("[ drill    ] %s: saved %lld ms after the frozen station was killed\n",
              GetParam().nazwa, static_cast<long long>(t.elapsed()));
  const auto m = wiersze();
  const auto nasza = m.find({QStringLiteral("S99"), QStringLiteral("1")});
  ASSERT_NE(nasza, m.end());
  EXPECT_EQ(nasza->second, test::WierszyProbkiStacji);
}

INSTANTIATE_TEST_SUITE_P(Serwery, Awarie, ::testing::ValuesIn(test::SerweryTestoweSesji),
                         test::NazwaSerweraSesji);
