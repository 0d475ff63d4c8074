// Station processes on one PostgreSQL or MariaDB database: killed in the middle of saves, and eight
// of them saving at once. Every sample must be whole (a row for each linked parameter) or absent,
// and the values read back must be those sent. Loopback servers only; each wait is bounded.
#include "BazaKova.h"
#include "DialogiSkryptowe.h"
#include "Stacja.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "spc/Probka.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace imagomet;

namespace {

const QString Stacja = QStringLiteral(IMAGOMET_BINARY_DIR "/tests/imagomet_stacja");

class Stacje : public ::testing::TestWithParam<test::SerwerSesji> {
protected:
  void SetUp() override {
    const kova::CelKova cel = test::CelKova(GetParam().typBazy, GetParam().prefiks, QString());
    if (cel.server.isEmpty())
      GTEST_SKIP() << "no test server (scripts/test starts them)";
    QString blad;
    ASSERT_TRUE(test::NowaBazaKova(cel, &blad)) << blad.toStdString();
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    QSqlQuery q(QSqlDatabase::database(s.NazwaPolaczeniaSPC));
    ASSERT_TRUE(q.exec("Delete from SPC_Baza"));
  }

  // Starts a station in a program folder of its own.
  std::unique_ptr<QProcess> stacja(int nr, int liczba) {
    foldery.push_back(std::make_unique<test::TempFolder>());
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(Stacja, {foldery.back()->path(), QString::number(nr), QString::number(liczba)});
    return p;
  }

  // Samples by identification (station, number): which parameters have a row.
  std::map<std::pair<QString, QString>, std::vector<spc::WierszBazySPC>> probki() {
    std::map<std::pair<QString, QString>, std::vector<spc::WierszBazySPC>> m;
    for (int idpk : {1, 2})
      for (auto &w : s.BazaSPC.Ostatnie(idpk - 1, 100000, idpk, false).wartosc)
        m[{w.IDn[0].value_or(""), w.IDn[1].value_or("")}].push_back(w);
    return m;
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  std::vector<std::unique_ptr<test::TempFolder>> foldery;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
};

} // namespace

TEST_P(Stacje, KilledInTheMiddleOfSavesLeavesOnlyWholeSamples) {
  constexpr int Zabicia = 12;
  int zapisane = 0;
  for (int i = 0; i < Zabicia; ++i) {
    auto p = stacja(i, 100000);
    // Once it is saving, kill it at a random moment of the following saves.
    ASSERT_TRUE(p->waitForReadyRead(60000)) << p->readAllStandardError().toStdString();
    QThread::msleep(QRandomGenerator::global()->bounded(0, 250));
    p->kill();
    ASSERT_TRUE(p->waitForFinished(10000));
    zapisane += static_cast<int>(p->readAllStandardOutput().count("zapisano"));
  }
  const auto m = probki();
  EXPECT_GE(static_cast<int>(m.size()), zapisane); // every reported commit is there
  for (const auto &[klucz, wiersze] : m) {
    ASSERT_EQ(static_cast<int>(wiersze.size()), test::WierszyProbkiStacji)
        << klucz.first.toStdString() << " " << klucz.second.toStdString();
    EXPECT_EQ(
        std::count_if(wiersze.begin(), wiersze.end(), [](const auto &w) { return w.IDPK == 1; }),
        1);
  }
}

TEST_P(Stacje, EightStationsSavingAtOnceLoseNothing) {
  constexpr int Liczba = 8, Probek = 100;
  std::vector<std::unique_ptr<QProcess>> p;
  for (int nr = 0; nr < Liczba; ++nr)
    p.push_back(stacja(nr, Probek));
  for (int nr = 0; nr < Liczba; ++nr) {
    ASSERT_TRUE(p[nr]->waitForFinished(300000)) << nr;
    EXPECT_EQ(p[nr]->exitCode(), 0) << nr << ": " << p[nr]->readAllStandardError().toStdString();
  }
  const auto m = probki();
  ASSERT_EQ(static_cast<int>(m.size()), Liczba * Probek);
  std::set<qint64> id;
  for (auto [klucz, wiersze] : m) {
    ASSERT_EQ(static_cast<int>(wiersze.size()), test::WierszyProbkiStacji);
    std::sort(wiersze.begin(), wiersze.end(),
              [](const auto &a, const auto &b) { return a.ID.value_or(0) < b.ID.value_or(0); });
    int czesc = 0;
    const int nr = klucz.first.mid(1).toInt(), k = klucz.second.toInt();
    std::vector<float> x;
    for (int c = 1; c <= test::CzesciStacji; ++c)
      x.push_back(test::WartoscStacji(nr, k, c).toFloat());
    const auto st = spc::ObliczProbke(x);
    for (const auto &w : wiersze) {
      id.insert(w.ID.value_or(0));
      if (w.IDPK == 1) { // means and ranges: every value and the statistics
        for (int c = 0; c < test::CzesciStacji; ++c)
          EXPECT_FLOAT_EQ(w.W[c].value_or(0), x[c]);
        EXPECT_NEAR(w.Srednia.value_or(0), st.srednia, 1e-5);
        EXPECT_NEAR(w.Rozstep.value_or(0), st.rozstep, 1e-5);
        EXPECT_NEAR(w.Odchylenie.value_or(0), st.odchylenie, 1e-5);
        EXPECT_NEAR(w.Mediana.value_or(0), st.mediana, 1e-5);
      } else { // individual values: a row per part, in part order
        ASSERT_LT(czesc, test::CzesciStacji);
        EXPECT_FLOAT_EQ(w.W[0].value_or(0), x[czesc++]);
      }
    }
  }
  EXPECT_EQ(static_cast<int>(id.size()),
            test::WierszyProbkiStacji * Liczba * Probek); // no row twice
}

INSTANTIATE_TEST_SUITE_P(Serwery, Stacje, ::testing::ValuesIn(test::SerweryTestoweSesji),
                         test::NazwaSerweraSesji);

// Table mode: stations killed during saves, one after another, into the same results files.
// A kill may leave a sample in the first file only, but never a half line nor a line twice.
TEST(StacjeTabel, KilledInTheMiddleOfSavesLeavesNoHalfLineNorDuplicate) {
  test::TempFolder program;
  constexpr int Zabicia = 30;
  for (int i = 0; i < Zabicia; ++i) {
    QProcess p;
    p.start(Stacja, {program.path(), QString::number(i), "100000", "tabele"});
    ASSERT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
    QThread::msleep(QRandomGenerator::global()->bounded(0, 40));
    p.kill();
    ASSERT_TRUE(p.waitForFinished(10000));
  }
  const QRegularExpression wzor(
      R"(^\d{4}-\d\d-\d\d;\d\d:\d\d;(\d+)/(\d+)/1;\1/\2/2;\1/\2/3;\1/\2/4;\1/\2/5$)");
  std::set<std::pair<int, int>> probki[2];
  for (int f = 0; f < 2; ++f) {
    QFile plik(program.file(QString("Pliki/1_%1.csv").arg(f + 1)));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray tresc = plik.readAll();
    ASSERT_TRUE(tresc.endsWith("\r\n")) << f; // no half line at the end
    for (const QByteArray &l : tresc.split('\n')) {
      if (l.isEmpty())
        continue;
      const auto m = wzor.match(QString::fromUtf8(l.chopped(1)));
      ASSERT_TRUE(l.endsWith('\r') && m.hasMatch()) << f << ": " << l.toStdString();
      EXPECT_TRUE(probki[f].insert({m.captured(1).toInt(), m.captured(2).toInt()}).second)
          << "twice: " << l.toStdString();
    }
  }
  EXPECT_GE(probki[0].size(), static_cast<std::size_t>(Zabicia));
  // The first file takes each line first: the second never holds a sample the first lacks.
  for (const auto &p : probki[1])
    EXPECT_TRUE(probki[0].count(p)) << p.first << "/" << p.second;
}
