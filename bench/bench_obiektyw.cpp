// Lens calibration at the click: the sub-pixel click on a part picture and the computation of a
// many-point circle over the clicked points, with the set's lens map (every point undistorted and
// mapped onto the table) against the same with one scale per axis, measured in the same run.
// Each iteration runs a batch of clicks both ways, alternating, so the ratio x_skala (goal
// <= 1.2) compares thread CPU times taken under the same load.
#include "imaging/Obiektyw.h"
#include "imaging/Subpiksel.h"
#include "session/Obliczenia.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <ctime>
#include <random>
#include <vector>

using namespace imagomet;
using namespace imagomet::imaging;

namespace {

constexpr int W = 1600;
constexpr int H = 1200;

// A dark hole on a lit plate, anti-aliased, with a little noise.
const QImage &obraz() {
  static const QImage o = [] {
    QImage p(W, H, QImage::Format_RGB32);
    std::mt19937 los(5);
    std::normal_distribution<double> szum(0, 3);
    for (int v = 0; v < H; ++v)
      for (int u = 0; u < W; ++u) {
        const double d = std::hypot(u - 1200.3, v - 900.6) - 150;
        const double jasny = std::clamp(d + 0.5, 0.0, 1.0);
        const int g = int(std::clamp(30 + 170 * jasny + szum(los), 0.0, 255.0));
        p.setPixel(u, v, qRgb(g, g, g));
      }
    return p;
  }();
  return o;
}

// A lens like the tests' fitted one: barrel distortion and a slightly tilted plane.
ModelObiektywu model() {
  ModelObiektywu m;
  m.fx = m.fy = 1800;
  m.cx = 799.5;
  m.cy = 599.5;
  m.k1 = -0.03;
  m.k2 = 0.004;
  m.H = {45, 0.8, 20, -0.7, 45.2, 15, 0.05, -0.04, 1};
  m.obraz = QSize(W, H);
  return m;
}

double czasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// 16 clicks round the hole, each followed by the pass over a 16-point circle, as the session
// recomputes after every click.
void kliknijWszystkie(const std::optional<ModelObiektywu> &m, PowierzchnieRobocze &r,
                      KontekstObrazu &k) {
  UstawieniaKrawedzi u;
  u.Subpiksel = true;
  sets::WierszParametru p;
  p.Formula = QStringLiteral("ŚREDNICAN(1-16)");
  p.Format = QStringLiteral("0.000");
  p.NrObraz = 1;
  const std::vector<sets::WierszParametru> par{p};
  session::TabelaPunktow t;
  t.zbuduj(16, 0);
  session::TabelaWynikow wyn;
  wyn.zbuduj(1, 1);
  session::DaneObliczen d;
  d.parametry = &par;
  d.punkty = &t;
  d.SkalaX = d.SkalaY = 0.025f;
  d.obiektyw = m;
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * 3.14159265358979 / 16;
    const QPoint klik(int(std::lround(1200.3 + 153 * std::cos(a))),
                      int(std::lround(900.6 + 153 * std::sin(a))));
    const WynikSzukania w = SzukajKrawedziKlikniecia(obraz(), klik, QSize(50, 50), u, r, k);
    t(i + 1).X = w.punkt.x();
    t(i + 1).Y = w.punkt.y();
    benchmark::DoNotOptimize(session::RysPoint(d, wyn));
  }
  benchmark::DoNotOptimize(wyn.liczba(1, 1));
}

void BM_KlikZObiektywem(benchmark::State &state) {
  PowierzchnieRobocze r;
  KontekstObrazu k;
  const std::optional<ModelObiektywu> m = model();
  kliknijWszystkie(m, r, k); // warm: tables, surfaces, caches
  double skala = 0, obiektyw = 0;
  for (auto _ : state) {
    double t0 = czasWatku();
    kliknijWszystkie(std::nullopt, r, k);
    skala += czasWatku() - t0;
    t0 = czasWatku();
    kliknijWszystkie(m, r, k);
    obiektyw += czasWatku() - t0;
  }
  const double n = double(state.iterations()) * 16;
  state.counters["skala_us"] = skala / n * 1e6;
  state.counters["obiektyw_us"] = obiektyw / n * 1e6;
  state.counters["x_skala"] = obiektyw / skala;
}
BENCHMARK(BM_KlikZObiektywem)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The mapping alone, per point.
void BM_NaStol(benchmark::State &state) {
  const ModelObiektywu m = model();
  double x = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NaStol(m, QPointF(x, 1190 - x)));
    x = x > 1590 ? 3 : x + 7;
  }
}
BENCHMARK(BM_NaStol);

} // namespace
