// Redrawing the main window's four chart frames against the bare newest-rows queries, on the
// real PostgreSQL server of scripts/test-servers (IMAGOMET_PG_* variables), in one run.
// SPC_Baza holds 1,000,000 rows over 200 control-program parameters; each frame shows
// Gestosc 100 samples with statistics over IleCp 100.
//
//   source scripts/test-servers; test_servers_start; build/bench/bench_glowne
//
// BM_Odswiezenie: for four parameters the whole frame: its rows read (control program,
// parameter, the newest 100 samples as typed rows), statistics, Cp/Cpk, and the frame painted
// into a 1700 x 250 picture. BM_ZapytaniaGole: the same four newest-rows queries alone, every
// value of every row fetched. The ratio of the two is printed at the end.
#include "app/PoleceniaGlowne.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"
#include "spc/ZapytanieOstatnie.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

using namespace imagomet;

namespace {

constexpr int LiczbaParametrow = 200;
constexpr int LiczbaWierszy = 1000000;

class DialogiCiche final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &tekst, int, const QString &, bool) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(tekst));
    return platform::Odpowiedz::Tak;
  }
};

struct Srodowisko {
  QTemporaryDir konfiguracja, program;
  DialogiCiche d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
  bool gotowe = false;
};

Srodowisko *srodowisko = nullptr;

bool wykonaj(QSqlDatabase &db, const QString &sql) {
  QSqlQuery q(db);
  if (q.exec(sql))
    return true;
  std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
  return false;
}

// The shared database: the tool's tables, one control program, 200 parameters and a million
// samples generated on the server.
bool przygotujSerwer(const kova::CelKova &cel) {
  QString blad;
  kova::OpcjeKova o;
  o.force = true;
  if (!kova::utworzBazeKova(cel, o, &blad) || !kova::zapiszRejestrKova(cel, &blad)) {
    std::fprintf(stderr, "%s\n", qPrintable(blad));
    return false;
  }
  return true;
}

bool wypelnij(QSqlDatabase db) {
  bool ok = wykonaj(db, "Insert into SPC_Programy (ID, NrP, Lx, ArchP, Kontrola) Values "
                        "(1, 1, 1, 0, 0)") &&
            wykonaj(db, "Insert into SPC_Setap (ID, IDP, LP, Nazwa, TypKarty, Probka, Gestosc, "
                        "IleCp, Hist, Format, OG, OD, GLK, DLK, LS, LR, LO, Cp1, Cp2, Cp3, PxG, "
                        "PxD, PxS) Select g, 1, g, 'P' || g, 0, 5, 100, 100, 10, '0.000', 10.05, "
                        "9.95, 10.03, 9.97, 10, 0.05, 0.02, 1, 1.33, 1.67, 1, 1, 1 "
                        "From generate_series(1, 200) g") &&
            // Five values per sample around 10; three samples a day per parameter.
            wykonaj(db, QStringLiteral(
                            "Insert into SPC_Baza (ID, IDP, IDPK, CzyOb, Data, Czas, Lp, W1, W2, "
                            "W3, W4, W5, Srednia, Rozstep, Odchylenie, Mini, Maxi, GX, DX, SX, "
                            "GR, GS) Select g, 1, 1 + g % %1, -1, "
                            "to_char(date '2000-01-01' + (g / %1 / 3), 'YYYY-MM-DD'), "
                            "lpad(((g / %1) % 3 * 8 + 6)::text, 2, '0') || ':10', 5, "
                            "10 + sin(g) * 0.01, 10 + cos(g) * 0.01, 10 + sin(g * 3) * 0.01, "
                            "10 + cos(g * 7) * 0.01, 10.001, 10.001, 0.02, 0.008, 9.99, "
                            "10.01, 10.03, 9.97, 10, 0.05, 0.02 "
                            "From generate_series(1, %2) g")
                            .arg(LiczbaParametrow)
                            .arg(LiczbaWierszy)) &&
            wykonaj(db, "Select setval(pg_get_serial_sequence('spc_baza', 'id'), 1000001)") &&
            wykonaj(db, "Analyze SPC_Baza");
  return ok;
}

bool przygotuj(Srodowisko &e) {
  kova::CelKova cel;
  cel.typBazy = 5;
  cel.driver = qEnvironmentVariable("IMAGOMET_PG_DRIVER");
  cel.server = qEnvironmentVariable("IMAGOMET_PG_SERVER");
  cel.database = qEnvironmentVariable("IMAGOMET_PG_DATABASE");
  cel.uid = qEnvironmentVariable("IMAGOMET_PG_UID");
  cel.pwd = qEnvironmentVariable("IMAGOMET_PG_PWD");
  if (cel.server.isEmpty()) {
    std::fprintf(stderr, "No IMAGOMET_PG_* variables: start scripts/test-servers first.\n");
    return false;
  }
  qputenv("XDG_CONFIG_HOME", e.konfiguracja.path().toLocal8Bit());
  if (!przygotujSerwer(cel))
    return false;
  if (app::UruchomStart(e.s, e.d, e.program.path()) != app::WynikStartu::Dalej)
    return false;
  QSqlDatabase spc = QSqlDatabase::database(e.s.NazwaPolaczeniaSPC);
  std::fprintf(stderr, "Filling SPC_Baza with %d rows...\n", LiczbaWierszy);
  if (!wypelnij(spc))
    return false;

  // A set of four parameters linked to four control-program parameters spread over the table.
  QSqlDatabase moja = QSqlDatabase::database(e.s.NazwaPolaczeniaMoje);
  if (!wykonaj(moja, "Insert into Imagomet_Zestaw (ID, Nazwa, LiczbaP, LiczbaO) "
                     "Values (1, 'Wałek', 5, 1)"))
    return false;
  for (int i = 1; i <= 4; ++i)
    if (!wykonaj(moja, QStringLiteral("Insert into Imagomet_Setap (ID, IDP, Lp, Nazwa, IDPK, "
                                      "IDPP) Values (100 + %1, 1, %1, 'P%2', 1, %2)")
                           .arg(i)
                           .arg(i * 47)))
      return false;
  e.zestaw = e.s.BazaMoja.Zawartosc(e.s.BazaMoja.Zestawy().wartosc.front());
  return e.zestaw.ParametryZestawu.size() == 4;
}

void BM_Odswiezenie(benchmark::State &state) {
  if (!srodowisko || !srodowisko->gotowe) {
    state.SkipWithError("no database");
    return;
  }
  auto &e = *srodowisko;
  QImage obraz(1700, 250, QImage::Format_RGB32);
  std::array<spc::PanelCp, 4> cp{}, cpk{};
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      const auto o =
          app::DaneRamki(e.s, e.zestaw.ParametryZestawu[size_t(i)], i + 1, cp[i], cpk[i]);
      if (o.wiersze.size() != 100) {
        state.SkipWithError("wrong row count");
        return;
      }
      QPainter p(&obraz);
      p.scale(1.0 / 15, 1.0 / 15);
      spc::RysujRamke(p, obraz.width() * 15.0, obraz.height() * 15.0, o);
      cp[i] = o.cp;
      cpk[i] = o.cpk;
    }
  }
}

void BM_ZapytaniaGole(benchmark::State &state) {
  if (!srodowisko || !srodowisko->gotowe) {
    state.SkipWithError("no database");
    return;
  }
  auto &e = *srodowisko;
  QSqlDatabase spc = QSqlDatabase::database(e.s.NazwaPolaczeniaSPC);
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      QSqlQuery q(spc);
      q.setForwardOnly(true);
      q.exec(spc::ZapytanieOstatnie(e.s.BazaSPC.dialekt(), 0, 100,
                                    *e.zestaw.ParametryZestawu[size_t(i)].IDPP, QString(), true));
      int n = 0;
      while (q.next()) {
        const int kolumny = q.record().count();
        for (int k = 0; k < kolumny; ++k)
          benchmark::DoNotOptimize(q.value(k));
        ++n;
      }
      if (n != 100) {
        state.SkipWithError("wrong row count");
        return;
      }
    }
  }
}

// The parts of a redraw: the typed newest rows alone, and the painting alone.
void BM_WierszeTypowane(benchmark::State &state) {
  if (!srodowisko || !srodowisko->gotowe) {
    state.SkipWithError("no database");
    return;
  }
  auto &e = *srodowisko;
  for (auto _ : state)
    for (int i = 0; i < 4; ++i)
      benchmark::DoNotOptimize(
          e.s.BazaSPC.OstatnieDoRamki(0, 100, *e.zestaw.ParametryZestawu[size_t(i)].IDPP, true));
}

void BM_Rysowanie(benchmark::State &state) {
  if (!srodowisko || !srodowisko->gotowe) {
    state.SkipWithError("no database");
    return;
  }
  auto &e = *srodowisko;
  std::array<spc::ObrazRamki, 4> ramki;
  for (int i = 0; i < 4; ++i)
    ramki[i] = app::DaneRamki(e.s, e.zestaw.ParametryZestawu[size_t(i)], i + 1, {}, {});
  QImage obraz(1700, 250, QImage::Format_RGB32);
  for (auto _ : state)
    for (const auto &o : ramki) {
      QPainter p(&obraz);
      p.scale(1.0 / 15, 1.0 / 15);
      spc::RysujRamke(p, obraz.width() * 15.0, obraz.height() * 15.0, o);
    }
}

BENCHMARK(BM_WierszeTypowane)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rysowanie)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZapytaniaGole)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Odswiezenie)->Unit(benchmark::kMillisecond)->UseRealTime();

class Iloraz final : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const auto &r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration)
        czasy_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto a = czasy_.find("BM_Odswiezenie/real_time");
    const auto b = czasy_.find("BM_ZapytaniaGole/real_time");
    if (a != czasy_.end() && b != czasy_.end() && b->second > 0)
      std::printf("redraw / bare queries = %.2f (goal <= 1.5); redraw %.2f ms (goal < 100)\n",
                  a->second / b->second, a->second);
  }

private:
  std::map<std::string, double> czasy_;
};

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikacja(argc, argv);
  Srodowisko e;
  e.gotowe = przygotuj(e);
  srodowisko = &e;
  benchmark::Initialize(&argc, argv);
  Iloraz raport;
  benchmark::RunSpecifiedBenchmarks(&raport);
  benchmark::Shutdown();
  return e.gotowe ? 0 : 1;
}
