// The image operations on a 4000 x 3000 picture, each beside its reference measured in the same
// run: memcpy of the picture's bytes and the closest OpenCV operation (single-threaded, like
// ours). Ratios (counters x_<reference>) are of the mean thread CPU time per run; the columns
// of the table are Google Benchmark's own wall and process CPU times.
#include "imaging/Filtry.h"
#include "imaging/Porownanie.h"
#include "imaging/SzukanieKrawedzi.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QImage>

#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>

using namespace imagomet::imaging;

namespace {

constexpr int W = 4000;
constexpr int H = 3000;
constexpr std::size_t Bajty = std::size_t(W) * H * 4;

// A picture with a part on a background, some texture and noise, so edges exist everywhere.
const QImage &obraz() {
  static const QImage o = [] {
    QImage p(W, H, QImage::Format_RGB32);
    std::mt19937 los(7);
    for (int v = 0; v < H; ++v) {
      auto *r = reinterpret_cast<std::uint32_t *>(p.scanLine(v));
      for (int u = 0; u < W; ++u) {
        const bool czesc = u > 1200 && u < 2800 && v > 900 && v < 2100;
        const int g = (czesc ? 60 : 190) + int((u / 50 + v / 50) % 2) * 20 + int(los() % 16);
        r[u] = qRgb(g, g + 3, g - 5);
      }
    }
    return p;
  }();
  return o;
}

// Mean seconds per run of each finished benchmark, for the ratios of later ones.
std::map<std::string, double> &czasy() {
  static std::map<std::string, double> c;
  return c;
}

// CPU time of this thread: the machine is shared, and wall time would count the others' work.
double czasWatku() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long long bledyStron() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_minflt;
}

// Runs body once per iteration, timing it (setup outside the timed part), and records the mean.
void mierz(benchmark::State &state, const std::string &nazwa, const std::function<void()> &body,
           const std::function<void()> &przygotuj = {},
           const std::vector<std::string> &odniesienia = {}) {
  double suma = 0;
  long long n = 0;
  const long long bledyPrzed = bledyStron();
  for (auto _ : state) {
    if (przygotuj) {
      state.PauseTiming();
      przygotuj();
      state.ResumeTiming();
    }
    const double t0 = czasWatku();
    body();
    const double t1 = czasWatku();
    benchmark::ClobberMemory();
    suma += t1 - t0;
    ++n;
  }
  const double sredni = n ? suma / n : 0;
  czasy()[nazwa] = sredni;
  state.counters["thread_ms"] = sredni * 1000;
  state.counters["page_faults"] = n ? double(bledyStron() - bledyPrzed) / double(n) : 0;
  for (const std::string &o : odniesienia) {
    const auto it = czasy().find(o);
    if (it != czasy().end() && it->second > 0)
      state.counters["x_" + o] = sredni / it->second;
  }
}

cv::Mat matBGRA(QImage &p) {
  return cv::Mat(p.height(), p.width(), CV_8UC4, p.bits());
}

// --- references ---------------------------------------------------------------------------

void BM_memcpy(benchmark::State &state) {
  std::vector<unsigned char> a(Bajty, 1), b(Bajty);
  mierz(state, "memcpy", [&] {
    std::memcpy(b.data(), a.data(), Bajty);
    benchmark::DoNotOptimize(b.data());
  });
}

void BM_cv(benchmark::State &state, const std::string &nazwa,
           const std::function<void(cv::Mat &)> &op) {
  cv::setNumThreads(1);
  QImage p = obraz().copy();
  cv::Mat m = matBGRA(p);
  mierz(state, nazwa, [&] { op(m); }, {}, {"memcpy"});
}

// --- filters: with both transfers, and the in-buffer step alone ---------------------------

void BM_filtr(benchmark::State &state, const std::string &nazwa,
              void (*filtr)(QImage &, KontekstObrazu &), const std::string &cv) {
  QImage p = obraz().copy();
  KontekstObrazu k;
  filtr(p, k); // the context's buffer exists, as it does in a window after the first filter
  mierz(state, nazwa, [&] { filtr(p, k); }, {}, {"memcpy", cv});
}

void BM_krok(benchmark::State &state, const std::string &nazwa, void (*krok)(BuforPikseli &),
             const std::string &cv) {
  BuforPikseli b;
  PobierzPiksele(obraz(), b);
  mierz(state, nazwa, [&] { krok(b); }, {}, {"memcpy", cv});
}

void naCzarnoBialy127(QImage &s, KontekstObrazu &k) {
  NaCzarnoBialy(s, k, 127);
}
void naCzarnoBialy127Bufor(BuforPikseli &b) {
  NaCzarnoBialyBufor(b, 127);
}

// --- edge search, outline, comparison -----------------------------------------------------

void BM_krawedzieCalosc(benchmark::State &state, const std::string &nazwa, int metoda) {
  StanKrawedzi stan;
  stan.MetodaPodglad = metoda;
  KontekstObrazu k;
  PowierzchnieRobocze r;
  SzukajKrawedzi(obraz(), r, false, ProstokatSzukania{}, stan, k);
  mierz(state, nazwa, [&] { SzukajKrawedzi(obraz(), r, false, ProstokatSzukania{}, stan, k); }, {},
        {"memcpy", "cv_sobel_magnitude"});
}

void BM_krawedzLokalna(benchmark::State &state) {
  StanKrawedzi stan;
  KontekstObrazu k;
  PowierzchnieRobocze r;
  // The part's left side runs through x = 1200; the cursor is 8 pixels away from it.
  const ProstokatSzukania prostokat{1192 - 25, 1500 - 25, 50, 50};
  mierz(
      state, "local_edge_search_50", [&] { SzukajKrawedzi(obraz(), r, true, prostokat, stan, k); },
      [&] {
        stan.KursorX = 1192;
        stan.KursorY = 1500;
      },
      {"memcpy"});
  state.counters["moved_x"] = stan.KursorX - 1192;
}

void BM_obrys(benchmark::State &state) {
  KontekstObrazu k;
  mierz(state, "ObrysObiektu", [&] { ObrysObiektu(obraz(), k); }, {}, {"memcpy"});
}

void BM_porownaj(benchmark::State &state) {
  KontekstObrazu k;
  StanKrawedzi stan;
  PowierzchnieRobocze a, b;
  QImage roznice;
  const QImage wzorzec = obraz().copy();
  mierz(state, "PorownajObszar_50",
        [&] {
          PorownajObszar(obraz(), a, wzorzec, b, roznice, ProstokatSzukania{1175, 1475, 50, 50},
                         stan, k);
        },
        {}, {"memcpy"});
}

// Peak memory of one whole-picture Sobel run from a cold context and empty work surfaces,
// measured as the growth of the process's resident peak (reset before the run).
long long kB(const char *pole) {
  std::ifstream f("/proc/self/status");
  std::string linia;
  const std::string klucz = std::string(pole) + ":";
  while (std::getline(f, linia))
    if (linia.rfind(klucz, 0) == 0)
      return std::stoll(linia.substr(klucz.size()));
  return -1;
}

void BM_pamiecKrawedzi(benchmark::State &state) {
  double kopie = 0, mib = 0;
  for (auto _ : state) {
    const QImage &zrodlo = obraz();
    { std::ofstream("/proc/self/clear_refs") << "5"; } // reset the resident peak
    const long long przed = kB("VmRSS");
    {
      StanKrawedzi stan;
      KontekstObrazu k;
      PowierzchnieRobocze r;
      SzukajKrawedzi(zrodlo, r, false, ProstokatSzukania{}, stan, k);
      const long long szczyt = kB("VmHWM");
      mib = double(szczyt - przed) / 1024;
      kopie = double(szczyt - przed) * 1024 / double(Bajty);
    }
  }
  state.counters["peak_growth_MiB"] = mib;
  state.counters["picture_copies"] = kopie;
}

} // namespace

BENCHMARK(BM_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_cv, add, "cv_add", [](cv::Mat &m) {
  cv::add(m, cv::Scalar(25, 25, 25, 0), m);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_cv, subtract, "cv_subtract", [](cv::Mat &m) {
  cv::subtract(m, cv::Scalar(25, 25, 25, 0), m);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_cv, bitwise_not, "cv_not", [](cv::Mat &m) {
  cv::bitwise_not(m, m);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_cv, grey, "cv_grey", [](cv::Mat &m) {
  static cv::Mat g;
  cv::cvtColor(m, g, cv::COLOR_BGRA2GRAY);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_cv, threshold, "cv_threshold", [](cv::Mat &m) {
  cv::threshold(m, m, 127, 255, cv::THRESH_BINARY);
})->Unit(benchmark::kMillisecond);
// Grey conversion, both 3x3 derivatives and their L1 magnitude: an edge picture from the same
// 32-bit input, as the whole-picture run makes one.
BENCHMARK_CAPTURE(BM_cv, sobel_magnitude, "cv_sobel_magnitude", [](cv::Mat &m) {
  static cv::Mat g, dx, dy, ax, ay, wynik;
  cv::cvtColor(m, g, cv::COLOR_BGRA2GRAY);
  cv::Sobel(g, dx, CV_16S, 1, 0, 3);
  cv::Sobel(g, dy, CV_16S, 0, 1, 3);
  cv::convertScaleAbs(dx, ax);
  cv::convertScaleAbs(dy, ay);
  cv::add(ax, ay, wynik);
})->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_krok, Rozjasnij_step, "Rozjasnij_step", RozjasnijBufor, "cv_add")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krok, Przyciemnij_step, "Przyciemnij_step", PrzyciemnijBufor, "cv_subtract")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krok, OdwrocKolory_step, "OdwrocKolory_step", OdwrocKoloryBufor, "cv_not")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krok, NaSzarosc_step, "NaSzarosc_step", NaSzaroscBufor, "cv_grey")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krok, NaCzarnoBialy_step, "NaCzarnoBialy_step", naCzarnoBialy127Bufor,
                  "cv_threshold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krok, Wyostrz_step, "Wyostrz_step", WyostrzBufor, "cv_sobel_magnitude")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_filtr, Rozjasnij, "Rozjasnij", Rozjasnij, "cv_add")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_filtr, Przyciemnij, "Przyciemnij", Przyciemnij, "cv_subtract")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_filtr, OdwrocKolory, "OdwrocKolory", OdwrocKolory, "cv_not")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_filtr, NaSzarosc, "NaSzarosc", NaSzarosc, "cv_grey")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_filtr, NaCzarnoBialy, "NaCzarnoBialy", naCzarnoBialy127, "cv_threshold")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_filtr, Wyostrz, "Wyostrz", Wyostrz, "cv_sobel_magnitude")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_krawedzieCalosc, Laplace, "whole_Laplace", Laplace)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krawedzieCalosc, Sobel, "whole_Sobel", Sobel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krawedzieCalosc, BW, "whole_BW", CzarnoBiale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_krawedzLokalna)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_obrys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_porownaj)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pamiecKrawedzi)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
