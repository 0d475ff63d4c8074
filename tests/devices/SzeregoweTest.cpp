// Rulers and start sensor on real pseudo-terminals, with a multiplexer simulated by the test.

#include "LocaleScope.h"
#include "Pty.h"
#include "TestSupport.h"
#include "UrzadzeniaSkryptowe.h"
#include "devices/CzujnikSzeregowy.h"
#include "devices/StolSzeregowy.h"
#include "platform/PortyCOM.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <map>

using namespace imagomet;
using namespace imagomet::platform;
using imagomet::test::ParaPty;
using imagomet::test::Rozmowca;
using imagomet::test::ScopedConfigHome;

namespace {

// How the simulated multiplexer answers one input: pieces written after a delay each.
struct Kawalek {
  int poMs;
  QByteArray dane;
};
using Skrypt = std::map<QByteArray, std::vector<Kawalek>>;

class Linia : public ::testing::Test {
protected:
  void SetUp() override {
    QDir().mkpath(KatalogPortowCOM());
    pty_ = std::make_unique<ParaPty>(KatalogPortowCOM() + "/COM3", home_.path() + "/mux");
    ASSERT_TRUE(pty_->ok()) << "socat did not make the pseudo-terminals";
  }
  std::unique_ptr<Rozmowca> multiplekser(Skrypt skrypt) {
    return std::make_unique<Rozmowca>(home_.path() + "/mux",
                                      [skrypt](const QByteArray &zadanie, Rozmowca::Pisz pisz) {
                                        const auto it = skrypt.find(zadanie);
                                        if (it == skrypt.end())
                                          return;
                                        for (const Kawalek &k : it->second) {
                                          QThread::msleep(k.poMs);
                                          pisz(k.dane);
                                        }
                                      });
  }

  ScopedConfigHome home_;
  std::unique_ptr<ParaPty> pty_;
};

} // namespace

TEST(PortyCOM, NumberMapsToTheUsersLinkElseToTheMatchingTtyS) {
  ScopedConfigHome home;
  EXPECT_EQ(SciezkaPortuCOM(1), "/dev/ttyS0");
  EXPECT_EQ(SciezkaPortuCOM(12), "/dev/ttyS11");
  EXPECT_EQ(SciezkaPortuCOM(0), "");
  EXPECT_EQ(SciezkaPortuCOM(-3), "");
  ASSERT_TRUE(QDir().mkpath(home.path() + "/Imagomet/porty"));
  const QString link = home.path() + "/Imagomet/porty/COM12";
  // A link to an adapter that is not plugged in is still the port asked for.
  ASSERT_TRUE(QFile::link("/dev/serial/by-id/brak", link));
  EXPECT_EQ(SciezkaPortuCOM(12), link);
  EXPECT_EQ(SciezkaPortuCOM(2), "/dev/ttyS1");
}

TEST(Linialy, ReplyValueIsTheNumberAfterTheFirstA) {
  for (const char *loc : test::kLocales) {
    test::LocaleScope l(loc);
    EXPECT_FLOAT_EQ(devices::WartoscOdpowiedzi("A12,345\r"), 12.345f);
    EXPECT_FLOAT_EQ(devices::WartoscOdpowiedzi("+12.5\r"), 12.5f);
    EXPECT_FLOAT_EQ(devices::WartoscOdpowiedzi("X:A-0,75\r"), -0.75f);
    EXPECT_FLOAT_EQ(devices::WartoscOdpowiedzi("A"), 0.f);
    EXPECT_FLOAT_EQ(devices::WartoscOdpowiedzi(""), 0.f);
  }
}

TEST(Linialy, StatusTextShowsSinglePrecisionWithTheLocaleSeparator) {
  const PolozenieStolu p{12.345f, 0.f, -1.5f};
  {
    test::LocaleScope l("C");
    EXPECT_EQ(TekstPolozenia(p), "X=12.345   Y=0   Z=-1.5");
  }
  test::LocaleScope l("pl_PL");
  EXPECT_EQ(TekstPolozenia({1234.5f, 0.1f, 0.f}), "X=1234,5   Y=0,1   Z=0");
}

TEST_F(Linia, RulersRepliesAreReadWithinTheWindowAndLeaveNothingForTheNextAxis) {
  // X gets the case under test; Y and Z answer at once, so whatever X leaves behind on the line
  // would show up in their readings.
  struct Przypadek {
    const char *nazwa;
    std::vector<Kawalek> x;
    float oczekiwane;
    int minMs, maxMs; // the whole GetXYZPom
  };
  const Przypadek przypadki[] = {
      {"A12,345 CR", {{0, "A12,345\r"}}, 12.345f, 200, 450},
      {"no A", {{0, "+12.5\r"}}, 12.5f, 200, 450},
      {"silence", {}, 0.f, 700, 1000},
      {"garbage", {{0, "#?!\r"}}, 0.f, 200, 450},
      {"split over reads", {{0, "A1"}, {60, "2,3"}, {60, "45\r"}}, 12.345f, 300, 600},
      {"text after CR is drained", {{0, "A3\rA99\rA98"}}, 3.f, 200, 450},
      {"no CR: window ends it", {{0, "A4,5"}}, 4.5f, 700, 1000},
      // Arrives after the 500 ms window but inside the 100 ms pause: thrown away.
      {"slow reply", {{550, "A7\r"}}, 0.f, 700, 1000},
  };
  for (const Przypadek &p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    auto mux = multiplekser({{"1", p.x}, {"2", {{0, "A1\r"}}}, {"3", {{0, "A2\r"}}}});
    devices::StolSzeregowy stol;
    ASSERT_TRUE(stol.otworz(3, {1, 2, 3}));
    QElapsedTimer t;
    t.start();
    const PolozenieStolu w = stol.GetXYZPom();
    const qint64 ms = t.elapsed();
    EXPECT_FLOAT_EQ(w.X, p.oczekiwane);
    EXPECT_FLOAT_EQ(w.Y, 1.f);
    EXPECT_FLOAT_EQ(w.Z, 2.f);
    EXPECT_GE(ms, p.minMs);
    EXPECT_LE(ms, p.maxMs);
    stol.zamknij();
    EXPECT_EQ(mux->zadania(), (std::vector<QByteArray>{"1", "2", "3"}));
  }
}

TEST_F(Linia, OnlyConfiguredAxesAreAskedButBothPausesHappen) {
  auto mux = multiplekser({{"2", {{0, "A8,25\r"}}}});
  devices::StolSzeregowy stol;
  const OtwarcieStolu o = OtworzStol(stol, 3, {std::nullopt, 2, std::nullopt});
  ASSERT_TRUE(o.StolDostepny);
  EXPECT_TRUE(o.komunikat.isEmpty());
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(stol.GetXYZPom(), (PolozenieStolu{0.f, 8.25f, 0.f}));
  EXPECT_GE(t.elapsed(), 200);
  EXPECT_EQ(mux->zadania(), (std::vector<QByteArray>{"2"}));
}

TEST_F(Linia, PortsThatCannotOpenDisableTheRulersAndTheSensor) {
  devices::StolSzeregowy stol;
  const OtwarcieStolu o = OtworzStol(stol, 250, {1, 2, 3}); // no link, no /dev/ttyS249
  EXPECT_FALSE(o.StolDostepny);
  EXPECT_EQ(o.komunikat, "Próba otwarcia portu COM numer 250 nie powiodła się. Odczyt wartości "
                         "liniałów pomiarowych niemożliwy !");
  EXPECT_EQ(stol.GetXYZPom(), PolozenieStolu{});
  EXPECT_FALSE(OtworzStol(stol, std::nullopt, {1, 2, 3}).StolDostepny);
  EXPECT_TRUE(OtworzStol(stol, std::nullopt, {}).komunikat.isEmpty());

  devices::CzujnikSzeregowy czujnik;
  EXPECT_FALSE(czujnik.otworz(250));
  EXPECT_FALSE(czujnik.DSR());
  // A pseudo-terminal opens although its modem lines cannot be set, and reads as low.
  ASSERT_TRUE(czujnik.otworz(3));
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(czujnik.DSR());
}

TEST(StraznikStartu, PollsEveryTenMillisecondsUntilTheLineReachesTheAwaitedState) {
  test::CzujnikSkryptowy czujnik;
  ASSERT_TRUE(czujnik.otworz(4));
  StraznikStartu straznik(czujnik);
  QSignalSpy osiagnieto(&straznik, &StraznikStartu::osiagnieto);
  straznik.czekajNa(true);
  QTimer::singleShot(100, [&] { czujnik.linia = true; });
  ASSERT_TRUE(osiagnieto.wait(1000));
  EXPECT_GE(czujnik.odczyty, 5); // about ten in 100 ms
  EXPECT_FALSE(straznik.czeka());

  // Held high: waiting for the part to go only ends once the line drops.
  straznik.czekajNa(false);
  QTest::qWait(50);
  EXPECT_EQ(osiagnieto.count(), 1);
  czujnik.linia = false;
  ASSERT_TRUE(osiagnieto.wait(200));

  // Stopped by the operator: no signal however the line moves.
  straznik.czekajNa(true);
  straznik.przerwij();
  czujnik.linia = true;
  QTest::qWait(50);
  EXPECT_EQ(osiagnieto.count(), 2);
}
