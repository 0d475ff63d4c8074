// Sub-pixel edges: one click with the setting on (the whole-pixel chain, the nearest crest and
// the sub-pixel fit) against the whole-pixel snap of the same click, measured in the same run.
// Each iteration clicks a batch of points around a part's outline both ways, alternating, so the
// ratio x_snap (goal <= 1.2) compares thread CPU times taken under the same load.
#include "imaging/Subpiksel.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <ctime>
#include <random>
#include <vector>

using namespace imagomet::imaging;

namespace {

constexpr int W = 1600;
constexpr int H = 1200;
constexpr int Okno = 50; // the default search window

// A dark disc on a lit background, anti-aliased, with a little noise, as a camera gives it.
const QImage &obraz() {
  static const QImage o = [] {
    QImage p(W, H, QImage::Format_RGB32);
    std::mt19937 los(3);
    std::normal_distribution<double> szum(0, 4);
    for (int v = 0; v < H; ++v)
      for (int u = 0; u < W; ++u) {
        const double d = std::hypot(u - 800.3, v - 600.6) - 400;
        const double jasny = std::clamp(d + 0.5, 0.0, 1.0);
        const int g = int(std::clamp(60 + 140 * jasny + szum(los), 0.0, 255.0));
        p.setPixel(u, v, qRgb(g, g + 2, g - 3 < 0 ? 0 : g - 3));
      }
    return p;
  }();
  return o;
}

// Clicks 1 to 4 pixels off the outline all round.
const std::vector<QPoint> &klikniecia() {
  static const std::vector<QPoint> k = [] {
    std::vector<QPoint> w;
    for (int i = 0; i < 64; ++i) {
      const double a = i * 2 * 3.14159265358979 / 64;
      const double r = 400 + (i % 8) - 4 + (i % 8 >= 4 ? 1 : 0);
      w.emplace_back(int(std::lround(800.3 + r * std::cos(a))),
                     int(std::lround(600.6 + r * std::sin(a))));
    }
    return w;
  }();
  return k;
}

double czasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void kliknijWszystkie(bool subpiksel, UstawieniaKrawedzi &u, PowierzchnieRobocze &r,
                      KontekstObrazu &k) {
  u.Subpiksel = subpiksel;
  for (const QPoint &p : klikniecia()) {
    const WynikSzukania w = SzukajKrawedziKlikniecia(obraz(), p, QSize(Okno, Okno), u, r, k);
    benchmark::DoNotOptimize(w.punkt);
  }
}

void BM_SubpikselPrzeciwSnap(benchmark::State &state) {
  UstawieniaKrawedzi stan;
  stan.MetodaKrawedzie = int(state.range(0));
  PowierzchnieRobocze r;
  KontekstObrazu k;
  kliknijWszystkie(true, stan, r, k); // warm: tables, surfaces, caches
  double snap = 0, sub = 0;
  for (auto _ : state) {
    double t0 = czasWatku();
    kliknijWszystkie(false, stan, r, k);
    snap += czasWatku() - t0;
    t0 = czasWatku();
    kliknijWszystkie(true, stan, r, k);
    sub += czasWatku() - t0;
  }
  const double n = double(state.iterations()) * double(klikniecia().size());
  state.counters["snap_us"] = snap / n * 1e6;
  state.counters["subpixel_us"] = sub / n * 1e6;
  state.counters["x_snap"] = sub / snap;
}
BENCHMARK(BM_SubpikselPrzeciwSnap)
    ->Arg(Laplace)
    ->Arg(Sobel)
    ->Arg(CzarnoBiale)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
