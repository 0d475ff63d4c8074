// The measurement session: a click's recomputation and repaint of a 20-parameter set on a
// 12-megapixel picture at SkalaD 1, beside one plain full repaint of that picture measured in the
// same iteration (counter x_repaint = ours / plain). With the test servers' variables set, also
// the save of a 5-part sample of 20 linked parameters on PostgreSQL (reported, no reference).
#include "app/Start.h"
#include "kova/KovaBaza.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

using namespace imagomet;

namespace {

constexpr int W = 4000, H = 3000;

double czasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class Cisza final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &, int, const QString &, bool) override {
    return platform::Odpowiedz::Nie;
  }
};

// Twenty parameters over 20 points: distances, circles, angles and an area.
sets::WybranyZestaw zestaw20() {
  sets::WybranyZestaw z;
  auto &r = z.RekordZestawu.emplace();
  r.ID = 1;
  r.LiczbaP = 5;
  r.LiczbaO = 1;
  r.SkalaD = 1;
  const char *f[] = {"Abs(X1 - X2)",
                     "Abs(Y3 - Y4)",
                     "Sqr((X5-X6)^2+(Y5-Y6)^2)",
                     "(X7-X8)*(Y7-Y8)",
                     "ŚREDNICA3(9;10;11)",
                     "OŚX3(9;10;11)",
                     "OŚY3(9;10;11)",
                     "KĄT3(12;13;14)",
                     "Abs(X15 - X16)",
                     "Abs(Y17 - Y18)",
                     "ŚREDNICA3(18;19;20)",
                     "KĄT3(1;3;5)",
                     "P1 + P2",
                     "Abs(X2 - X9)",
                     "Abs(Y4 - Y12)",
                     "Sqr((X1-X20)^2+(Y1-Y20)^2)",
                     "Abs(X13 - X14)",
                     "Abs(Y15 - Y16)",
                     "P5 / 2",
                     "Abs(X19 - X20)"};
  int i = 0;
  for (const char *t : f) {
    sets::WierszParametru p;
    p.ID = ++i;
    p.Formula = QString::fromUtf8(t);
    p.Format = "0.000";
    p.NrObraz = 1;
    p.OG = 100;
    p.OD = 0;
    p.IDPK = 1;
    p.IDPP = 1 + (i % 2);
    z.ParametryZestawu.push_back(p);
  }
  return z;
}

struct Stanowisko {
  QTemporaryDir katalog;
  Cisza d;
  app::StanProgramu s;
  sets::WybranyZestaw z = zestaw20();
  std::unique_ptr<session::SesjaPomiarowa> sesja;
};

void BM_KlikniecieIPrzerysowanie(benchmark::State &state) {
  Stanowisko st;
  st.s.KatalogProgramu = st.katalog.path();
  st.s.SkalaX = st.s.SkalaY = 0.01f;
  st.s.Krawedzie.SzukanieKrawedzi = false;
  QImage obraz(W, H, QImage::Format_RGB32);
  obraz.fill(QColor(200, 200, 200));
  QPainter(&obraz).fillRect(1000, 800, 2000, 1400, QColor(50, 50, 50));
  const QString plik = st.katalog.filePath("obraz.bmp");
  platform::ZapiszBMP(obraz, plik);
  st.sesja = std::make_unique<session::SesjaPomiarowa>(st.s, st.z, st.d);
  st.sesja->ZPliku(plik);
  // The points lie on the part's outline, as clicks snapped to its edge do.
  for (int r = 1; r <= 20; ++r)
    st.sesja->UstawPunkt(r, {2000 + 1000 * std::cos(r * 0.314), 1500 + 700 * std::sin(r * 0.314)});
  QImage ekran(W, H, QImage::Format_RGB32); // the window's surface
  // Sums give the means; the fastest of each side is what the shared machine let through
  // undisturbed, and their ratio is the steadier figure.
  double nasz = 0, plain = 0, liczenie = 0, naszMin = 1e9, plainMin = 1e9;
  const auto naszPrzebieg = [&] {
    const double t0 = czasWatku();
    st.sesja->RysPoint(false);
    liczenie += czasWatku() - t0;
    QPainter p(&ekran);
    p.drawImage(0, 0, st.sesja->obrazRoboczy());
    st.sesja->Nakladki(p);
    p.end();
    const double t = czasWatku() - t0;
    nasz += t;
    naszMin = std::min(naszMin, t);
  };
  const auto zwykly = [&] {
    const double t0 = czasWatku();
    QPainter p(&ekran);
    p.drawImage(0, 0, st.sesja->obrazRoboczy());
    p.end();
    const double t = czasWatku() - t0;
    plain += t;
    plainMin = std::min(plainMin, t);
  };
  // The second copy of a picture finds part of it in the cache: the order alternates so that
  // neither side always gets that advantage.
  bool naprzemian = false;
  for (auto _ : state) {
    if ((naprzemian = !naprzemian)) {
      naszPrzebieg();
      zwykly();
    } else {
      zwykly();
      naszPrzebieg();
    }
    benchmark::DoNotOptimize(ekran.constBits());
  }
  state.counters["ours_ms"] = 1e3 * nasz / double(state.iterations());
  state.counters["repaint_ms"] = 1e3 * plain / double(state.iterations());
  state.counters["x_repaint"] = nasz / plain;
  state.counters["ours_min_ms"] = 1e3 * naszMin;
  state.counters["repaint_min_ms"] = 1e3 * plainMin;
  state.counters["x_repaint_min"] = naszMin / plainMin;
  state.counters["compute_ms"] = 1e3 * liczenie / double(state.iterations());
}
BENCHMARK(BM_KlikniecieIPrzerysowanie)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh session's first clicks against its later ones: each iteration opens a new session on
// the 12-megapixel picture, scales it to the window and paints it, as the window does with a new
// picture (not timed), then clicks five points of the part's outline with the edge search on,
// each click followed by the window's paint: the scaled picture and the overlays over it.
// first_ms is a session's first click, later_ms the mean of the other four, first_process_ms
// the very first click of the process (nothing warmed by an earlier session).
void BM_PierwszeKlikniecia(benchmark::State &state) {
  Stanowisko st;
  st.s.KatalogProgramu = st.katalog.path();
  st.s.SkalaX = st.s.SkalaY = 0.01f;
  st.s.Krawedzie.SzukanieKrawedzi = true;
  QImage obraz(W, H, QImage::Format_RGB32);
  obraz.fill(QColor(200, 200, 200));
  QPainter(&obraz).fillRect(1000, 800, 2000, 1400, QColor(50, 50, 50));
  const QString plik = st.katalog.filePath("obraz.bmp");
  platform::ZapiszBMP(obraz, plik);
  constexpr double skala = 0.25;
  QImage ekran(W * skala, H * skala, QImage::Format_RGB32); // the window's surface
  QImage pomniejszony;
  double pierwsze = 0, pozniejsze = 0, pierwszeProcesu = -1;
  const auto maluj = [&] {
    QPainter p(&ekran);
    p.drawImage(0, 0, pomniejszony);
    p.scale(skala, skala);
    st.sesja->Nakladki(p);
  };
  const auto klik = [&](int r) {
    const double t0 = czasWatku();
    st.sesja->WybierzWiersz(r);
    st.sesja->Kliknij(QPointF(1000 + 3 * r, 800 + 200 * r)); // near the part's left edge
    maluj();
    return czasWatku() - t0;
  };
  for (auto _ : state) {
    state.PauseTiming();
    st.sesja.reset();
    st.sesja = std::make_unique<session::SesjaPomiarowa>(st.s, st.z, st.d);
    st.sesja->ZPliku(plik);
    pomniejszony = st.sesja->obrazRoboczy().scaled(ekran.size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    maluj(); // the new picture is shown before it is clicked
    state.ResumeTiming();
    const double t = klik(1);
    pierwsze += t;
    if (pierwszeProcesu < 0)
      pierwszeProcesu = t;
    for (int r = 2; r <= 5; ++r)
      pozniejsze += klik(r) / 4;
    benchmark::DoNotOptimize(ekran.constBits());
  }
  state.counters["first_ms"] = 1e3 * pierwsze / double(state.iterations());
  state.counters["later_ms"] = 1e3 * pozniejsze / double(state.iterations());
  state.counters["first_process_ms"] = 1e3 * pierwszeProcesu;
}
BENCHMARK(BM_PierwszeKlikniecia)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ZapisPostgreSQL(benchmark::State &state) {
  const QString serwer = qEnvironmentVariable("IMAGOMET_PG_SERVER");
  if (serwer.isEmpty()) {
    state.SkipWithError("no test server (source scripts/test-servers; test_servers_start)");
    return;
  }
  QTemporaryDir konfiguracja;
  qputenv("XDG_CONFIG_HOME", konfiguracja.path().toLocal8Bit());
  kova::CelKova cel;
  cel.typBazy = 5;
  cel.driver = qEnvironmentVariable("IMAGOMET_PG_DRIVER");
  cel.server = serwer;
  cel.database = qEnvironmentVariable("IMAGOMET_PG_DATABASE");
  cel.uid = qEnvironmentVariable("IMAGOMET_PG_UID");
  cel.pwd = qEnvironmentVariable("IMAGOMET_PG_PWD");
  kova::OpcjeKova o;
  o.demo = true;
  o.force = true;
  QString blad;
  Stanowisko st;
  if (!kova::utworzBazeKova(cel, o, &blad) || !kova::zapiszRejestrKova(cel, &blad) ||
      app::UruchomStart(st.s, st.d, st.katalog.path()) != app::WynikStartu::Dalej) {
    state.SkipWithError(qPrintable(blad));
    return;
  }
  st.s.RekordUstawien.CzyEndPom = false;
  st.sesja = std::make_unique<session::SesjaPomiarowa>(st.s, st.z, st.d);
  const QString plik = st.katalog.filePath("czesc.bmp");
  QImage obraz(640, 480, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  platform::ZapiszBMP(obraz, plik);
  for (auto _ : state) {
    st.sesja->PrzyjmijPlikObrazu(0, plik); // the picture taken, so every parameter is stored
    for (int w = 1; w <= 20; ++w)
      for (int c = 1; c <= 5; ++c)
        st.sesja->WpiszWynik(w, c, QString::number(25 + 0.01 * c, 'f', 3));
    if (!st.sesja->Zapisz(session::IDDanych{{"Bench", "I"}}, QDateTime::currentDateTime()))
      state.SkipWithError("save failed");
  }
  QSqlQuery q(QSqlDatabase::database(st.s.NazwaPolaczeniaSPC));
  q.exec("Select count(*) from SPC_Baza Where ID1='Bench'");
  state.counters["rows_per_save"] =
      q.next() ? q.value(0).toDouble() / double(state.iterations()) : 0;
}
BENCHMARK(BM_ZapisPostgreSQL)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

} // namespace
