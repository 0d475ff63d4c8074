// The long work that shows progress and can be cancelled, timed on large cases:
//
//   build/bench/bench_postep
//
// BM_RaportRoku/N: the PDF report of one means-and-ranges parameter over N samples (365: a year
// of daily samples, 1095: a year at three a shift), the rows those of the demo KOVA database's
// parameter repeated day after day; BM_OdczytOkresu: reading the demo parameter's samples of a
// period from the shared database, the part that stays on the window's thread.
// BM_Skan/DPI: a 200 x 200 mm colour page from SANE's test backend at DPI (300 is near the
// largest picture the program takes). BM_Szukanie: the device search with the machine's own
// SANE configuration; SANE keeps the first configuration folder it sees for the life of the
// process, so run it alone: --benchmark_filter=Szukanie.
// BM_UlepszenieBazy/1: an own database with 200 000 click rows and 50 000 parameter rows that
// lacks the newest columns brought up to date in one transaction; /0 the same statements each
// on its own, as the upgrade ran before (the reference).
#include "app/PoleceniaGlowne.h"
#include "app/RaportRamki.h"
#include "app/Start.h"
#include "db/Polaczenia.h"
#include "db/SchematMoj.h"
#include "devices/SkanerSANE.h"
#include "kova/DemoKova.h"
#include "kova/KovaBaza.h"
#include "spc/RaportParametru.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace imagomet;

namespace {

class DialogiCiche final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &tekst, int, const QString &, bool) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(tekst));
    return platform::Odpowiedz::Nie;
  }
};

struct Kova {
  QTemporaryDir konfiguracja, program, kova;
  DialogiCiche d;
  app::StanProgramu s;
  spc::ObrazRamki ramka;
  bool gotowe = false;
};

Kova &BazaDemo() {
  static Kova *e = [] {
    auto *e = new Kova;
    qputenv("XDG_CONFIG_HOME", e->konfiguracja.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, e->konfiguracja.path());
    kova::CelKova cel;
    cel.katalog = e->kova.path();
    kova::OpcjeKova o;
    o.demo = true;
    QString blad;
    if (!kova::utworzBazeKova(cel, o, &blad) || !kova::zapiszRejestrKova(cel, &blad) ||
        app::UruchomStart(e->s, e->d, e->program.path()) != app::WynikStartu::Dalej) {
      std::fprintf(stderr, "%s\n", qPrintable(blad));
      return e;
    }
    sets::WierszParametru p;
    p.IDPK = kova::DemoKova::idProgramu;
    p.IDPP = kova::DemoKova::idParametruXR;
    e->ramka = app::DaneRamki(e->s, p, 1, {}, {});
    e->gotowe = !e->ramka.wiersze.empty();
    return e;
  }();
  return *e;
}

void BM_RaportRoku(benchmark::State &state) {
  Kova &e = BazaDemo();
  if (!e.gotowe)
    return state.SkipWithError("no demo database");
  spc::DaneRaportu d;
  d.zestaw = QStringLiteral("Wałek");
  d.ramka = e.ramka;
  d.ramka.wiersze.clear();
  const QDate od(2025, 1, 1);
  const int n = int(state.range(0)), naDzien = n > 365 ? 3 : 1;
  for (int i = 0; i < n; ++i) {
    spc::WierszBazySPC w = e.ramka.wiersze[size_t(i) % e.ramka.wiersze.size()];
    w.Data = od.addDays(i / naDzien).toString(Qt::ISODate);
    d.ramka.wiersze.push_back(w);
  }
  d.od = od;
  d.do_ = od.addDays((n - 1) / naDzien);
  d.utworzono = QDateTime::currentDateTime();
  const QString plik = e.program.filePath(QStringLiteral("raport.pdf"));
  for (auto _ : state) {
    platform::Postep postep;
    if (!spc::ZapiszRaportParametru(plik, d, &postep))
      state.SkipWithError("report not written");
  }
  state.counters["kB"] = double(QFile(plik).size()) / 1024;
}
BENCHMARK(BM_RaportRoku)->Arg(365)->Arg(1095)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OdczytOkresu(benchmark::State &state) {
  Kova &e = BazaDemo();
  if (!e.gotowe)
    return state.SkipWithError("no demo database");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        app::DaneRaportuRamki(e.s, QString(), e.ramka, QDate(2020, 1, 1), QDate(2030, 1, 1)));
}
BENCHMARK(BM_OdczytOkresu)->Unit(benchmark::kMillisecond);

void BM_Skan(benchmark::State &state) {
  QTemporaryDir sane, wynik;
  for (const auto &[nazwa, tresc] :
       {std::pair{"dll.conf", QByteArray("test\n")},
        std::pair{"test.conf", "mode Color\ntest-picture \"Color pattern\"\nresolution " +
                                   QByteArray::number(state.range(0)) +
                                   "\ntl_x 0\ntl_y 0\nbr_x 200\nbr_y 200\n"}}) {
    QFile f(sane.filePath(QString::fromLatin1(nazwa)));
    if (f.open(QIODevice::WriteOnly))
      f.write(tresc);
  }
  qputenv("SANE_CONFIG_DIR", sane.path().toUtf8());
  for (auto _ : state) {
    platform::Postep postep;
    if (devices::SkanujDoPliku("test:0", wynik.filePath(QStringLiteral("s.bmp")), &postep) != 0)
      state.SkipWithError("scan failed");
  }
  state.counters["MB"] = double(QFile(wynik.filePath(QStringLiteral("s.bmp"))).size()) / 1e6;
}
BENCHMARK(BM_Skan)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Szukanie(benchmark::State &state) {
  for (auto _ : state) {
    devices::SkanerSANE s;
    while (s.szuka())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    state.counters["urzadzenia"] = double(s.zrodla().size());
  }
}
BENCHMARK(BM_Szukanie)->Unit(benchmark::kMillisecond)->Iterations(2);

// An own database of an older program: every table, the newest columns missing, many rows.
void StaraBaza(const QString &katalog) {
  DialogiCiche d;
  {
    auto w = db::PrzygotujBazeMoja(katalog, QStringLiteral("stara"), d);
    QSqlQuery q(w.polaczenie);
    w.polaczenie.transaction();
    for (int i = 0; i < 200000; ++i)
      q.exec(QStringLiteral("Insert into Imagomet_Klikniecia (IDP, Nr, Opis, PozX, PozY) "
                            "Values (%1, %2, 'punkt', 1.5, 2.5)")
                 .arg(i / 20)
                 .arg(i % 20));
    for (int i = 0; i < 50000; ++i)
      q.exec(QStringLiteral("Insert into Imagomet_Setap (IDP, Lp, Nazwa, WN) "
                            "Values (%1, %2, 'wymiar', 10.0)")
                 .arg(i / 10)
                 .arg(i % 10));
    w.polaczenie.commit();
    // SQLite drops a column as a whole-table rewrite: the newest columns of every table go.
    for (const auto &t : db::TabeleMoje())
      for (size_t k = t.kolumny.size() > 3 ? t.kolumny.size() - 3 : 0; k < t.kolumny.size(); ++k)
        q.exec(QStringLiteral("Alter Table %1 Drop Column %2")
                   .arg(QString::fromLatin1(t.nazwa), QString::fromLatin1(t.kolumny[k].nazwa)));
    q = QSqlQuery();
    w.polaczenie.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("stara"));
}

void BM_UlepszenieBazy(benchmark::State &state) {
  QTemporaryDir wzor;
  StaraBaza(wzor.path());
  const bool transakcja = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir katalog;
    QFile::copy(wzor.filePath(QStringLiteral("Imagomet.MDB")),
                katalog.filePath(QStringLiteral("Imagomet.MDB")));
    state.ResumeTiming();
    if (transakcja) {
      DialogiCiche d;
      platform::Postep postep;
      auto w = db::PrzygotujBazeMoja(katalog.path(), QStringLiteral("nowa"), d, &postep);
      state.counters["polecenia"] = double(postep.stan().calosc);
      w.polaczenie.close();
    } else {
      auto otwarcie = db::OtworzSQLite(katalog.filePath(QStringLiteral("Imagomet.MDB")),
                                       QStringLiteral("nowa"));
      QSqlDatabase db = *otwarcie;
      QSqlQuery q(db);
      for (const auto &t : db::TabeleMoje())
        for (const auto &k : t.kolumny)
          if (!db::JestKolumna(db, QString::fromLatin1(t.nazwa), QString::fromLatin1(k.nazwa)))
            q.exec(db::DodanieKolumny(QString::fromLatin1(t.nazwa), k));
      q = QSqlQuery();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("nowa"));
  }
}
BENCHMARK(BM_UlepszenieBazy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
