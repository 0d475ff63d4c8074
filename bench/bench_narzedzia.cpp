// The one-click tools on a 12-megapixel picture (4000 x 3000): the circle tool's one click inside
// a hole against the three sub-pixel clicks on its rim that the three-point circle takes, both
// measured in the same run as thread CPU time (counter x_trzy = circle tool / three clicks; goal: a
// click under 5 ms), for holes of several radii; and the corner point against one sub-pixel edge
// click.
#include "imaging/Subpiksel.h"
#include "imaging/SubpikselNarzedzia.h"
#include "session/Geometria.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <ctime>
#include <random>

using namespace imagomet::imaging;

namespace {

// Thread CPU time in milliseconds: the two ways are compared under the same load, whatever else
// the machine runs.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr int W = 4000;
constexpr int H = 3000;
constexpr double Pi = 3.14159265358979323846;

struct Otwor {
  double x, y, r;
};
// Holes of radius 15, 60 and 250 px.
constexpr Otwor Otwory[] = {{700.3, 800.6, 15}, {1800.7, 1200.2, 60}, {3000.4, 1800.8, 250}};
// A bright part with a dark square notch whose corner is at (1000.4, 2200.7).
constexpr double NarX = 1000.4, NarY = 2200.7;

// A lit part with dark holes, edges anti-aliased by distance, camera-like noise.
const QImage &obraz() {
  static const QImage o = [] {
    QImage p(W, H, QImage::Format_RGB32);
    std::mt19937 los(3);
    std::normal_distribution<double> szum(0, 3);
    for (int v = 0; v < H; ++v) {
      auto *linia = reinterpret_cast<QRgb *>(p.scanLine(v));
      for (int u = 0; u < W; ++u) {
        double jasny = 1;
        for (const Otwor &o : Otwory) {
          const double d = std::hypot(u - o.x, v - o.y) - o.r;
          if (d < 1)
            jasny = std::min(jasny, std::clamp(d + 0.5, 0.0, 1.0));
        }
        if (u < NarX + 1 && v < NarY + 1 && u > NarX - 400 && v > NarY - 400)
          jasny = std::min(jasny, 1 - std::clamp(NarX - u + 0.5, 0.0, 1.0) *
                                          std::clamp(NarY - v + 0.5, 0.0, 1.0));
        const int g = int(std::clamp(60 + 140 * jasny + szum(los), 0.0, 255.0));
        linia[u] = qRgb(g, g, g);
      }
    }
    return p;
  }();
  return o;
}

// The tool's click a third of the radius off the centre against three rim clicks, each 2 px
// inside the rim, timed one after the other in every iteration.
void BM_OkragJednymKliknieciem(benchmark::State &state) {
  const Otwor &o = Otwory[state.range(0)];
  const QImage &p = obraz();
  UstawieniaKrawedzi u;
  u.Subpiksel = true;
  PowierzchnieRobocze r;
  KontekstObrazu k;
  double narzedzie = 0, trzy = 0, blad = 0, blad3 = 0;
  for (auto _ : state) {
    const auto t0 = cpuMs();
    const auto w = SzukajOkregu(p, QPointF(o.x + o.r / 3, o.y - o.r / 4));
    benchmark::DoNotOptimize(w);
    const auto t1 = cpuMs();
    QPointF rant[3];
    for (int i = 0; i < 3; ++i) {
      const double a = 2 * Pi * i / 3 + 0.3;
      const QPointF klik(o.x + (o.r - 2) * std::cos(a), o.y + (o.r - 2) * std::sin(a));
      rant[i] = SzukajKrawedziKlikniecia(p, klik, QSize(50, 50), u, r, k).punkt;
    }
    const auto o3 = imagomet::session::OkragTrzechPunktow(rant[0], rant[1], rant[2]);
    benchmark::DoNotOptimize(o3);
    const auto t2 = cpuMs();
    narzedzie += (t1 - t0);
    trzy += (t2 - t1);
    blad = w.znaleziono ? std::abs(w.okrag.r - o.r) : -1;
    blad3 = o3 ? std::abs(o3->r - o.r) : -1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["radius"] = o.r;
  state.counters["tool_ms"] = narzedzie / n;
  state.counters["three_clicks_ms"] = trzy / n;
  state.counters["x_trzy"] = narzedzie / trzy;
  state.counters["radius_error_px"] = blad;
  state.counters["three_point_radius_error_px"] = blad3;
}
BENCHMARK(BM_OkragJednymKliknieciem)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The corner point (two fitted edges in the 50 px window) against one sub-pixel edge click.
void BM_Naroznik(benchmark::State &state) {
  const QImage &p = obraz();
  UstawieniaKrawedzi u;
  u.Subpiksel = true;
  PowierzchnieRobocze r;
  KontekstObrazu k;
  double naroznik = 0, krawedz = 0, blad = 0;
  for (auto _ : state) {
    const auto t0 = cpuMs();
    const auto w = SzukajNaroznika(p, QPointF(NarX - 2, NarY - 1), QSize(50, 50));
    benchmark::DoNotOptimize(w);
    const auto t1 = cpuMs();
    const auto e =
        SzukajKrawedziKlikniecia(p, QPointF(NarX - 2, NarY - 20), QSize(50, 50), u, r, k);
    benchmark::DoNotOptimize(e);
    const auto t2 = cpuMs();
    naroznik += (t1 - t0);
    krawedz += (t2 - t1);
    blad = w.znaleziono ? std::hypot(w.punkt.x() - NarX, w.punkt.y() - NarY) : -1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["corner_ms"] = naroznik / n;
  state.counters["edge_click_ms"] = krawedz / n;
  state.counters["x_klik"] = naroznik / krawedz;
  state.counters["corner_error_px"] = blad;
}
BENCHMARK(BM_Naroznik)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
