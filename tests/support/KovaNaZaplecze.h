#pragma once
// A started program state on a fresh demo KOVA database of one kind: the SQLite file, or one
// of the real servers that scripts/test-servers starts (skipped only when their variables are
// absent). Shared by the login and quality-record tests.

#include "DialogiSkryptowe.h"
#include "SerweryTestowe.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace imagomet::test {

inline constexpr Serwer BazaSQLite{"SQLite", 1, ""};

class KovaNaZaplecze : public ::testing::TestWithParam<Serwer> {
protected:
  // Creates the database with `opcje` (demo content) and starts the program on it.
  void uruchom(kova::OpcjeKova opcje = {}) {
    kova::CelKova cel;
    cel.typBazy = GetParam().typBazy;
    if (cel.typBazy == 1) {
      cel.katalog = spc.path() + "/KOVA";
      QDir().mkpath(cel.katalog);
    } else {
      const auto dane = DaneSerweraTestowego(GetParam());
      if (!dane.jest())
        GTEST_SKIP() << "no test server (scripts/test starts them)";
      cel.driver = dane.driver;
      cel.server = dane.server;
      cel.database = dane.database;
      cel.uid = dane.uid;
      cel.pwd = dane.pwd;
    }
    opcje.demo = true;
    opcje.force = true;
    QString blad;
    ASSERT_TRUE(kova::utworzBazeKova(cel, opcje, &blad)) << blad.toStdString();
    ASSERT_TRUE(kova::zapiszRejestrKova(cel, &blad)) << blad.toStdString();
    s = std::make_unique<app::StanProgramu>();
    ASSERT_EQ(app::UruchomStart(*s, d, program.path()), app::WynikStartu::Dalej)
        << d.odbierzTeksty().join("|").toStdString();
    ASSERT_TRUE(s->AnalitykaSPC);
  }

  ScopedConfigHome home;
  TempFolder program;
  TempFolder spc;
  DialogiSkryptowe d;
  std::unique_ptr<app::StanProgramu> s;
};

inline std::string NazwaZaplecza(const ::testing::TestParamInfo<Serwer> &info) {
  return info.param.nazwa;
}

#define IMAGOMET_NA_ZAPLECZACH(Zestaw)                                                             \
  INSTANTIATE_TEST_SUITE_P(Bazy, Zestaw,                                                           \
                           ::testing::Values(::imagomet::test::BazaSQLite,                         \
                                             ::imagomet::test::SerwerPG,                           \
                                             ::imagomet::test::SerwerMariaDB),                     \
                           ::imagomet::test::NazwaZaplecza)

} // namespace imagomet::test
