// The image operations on a 4000 x 3000 picture, each beside its reference measured in the same
// run: memcpy of the picture's bytes and the closest OpenCV operation (single-threaded, like
// ours). Each iteration runs ours and then its references, so ratios (counters x_<reference>)
// compare thread CPU times taken under the same load; the table's own columns include the
// references' time and are not ours alone.
#include "imaging/Filtry.h"
#include "imaging/Porownanie.h"
#include "imaging/SzukanieKrawedzi.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QImage>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <sys/resource.h>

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

// The references, each a run on its own data, by name.
std::map<std::string, std::function<void()>> &odniesienia();

// Runs body once per iteration, each time followed by one run of every named reference, so
// that a change in the machine's load reaches both sides of a ratio alike. Counters: our thread
// CPU time per run, each reference's, their ratios x_<name>, and page faults per run of ours.
void mierz(benchmark::State &state, const std::function<void()> &body,
           const std::vector<std::string> &nazwy = {},
           const std::function<void()> &przygotuj = {}) {
  odniesienia(); // built and warmed up before anything is timed
  double suma = 0;
  std::vector<double> sumy(nazwy.size(), 0);
  long long n = 0, bledy = 0;
  for (auto _ : state) {
    if (przygotuj)
      przygotuj();
    const long long b0 = bledyStron();
    const double t0 = czasWatku();
    body();
    suma += czasWatku() - t0;
    bledy += bledyStron() - b0;
    benchmark::ClobberMemory();
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
      const auto &ref = odniesienia().at(nazwy[i]);
      const double t1 = czasWatku();
      ref();
      sumy[i] += czasWatku() - t1;
    }
    ++n;
  }
  if (n == 0)
    return;
  state.counters["thread_ms"] = suma / n * 1000;
  state.counters["page_faults"] = double(bledy) / n;
  for (std::size_t i = 0; i < nazwy.size(); ++i) {
    state.counters[nazwy[i] + "_ms"] = sumy[i] / n * 1000;
    state.counters["x_" + nazwy[i]] = suma / sumy[i];
  }
}

cv::Mat matBGRA(QImage &p) {
  return cv::Mat(p.height(), p.width(), CV_8UC4, p.bits());
}

// --- references ---------------------------------------------------------------------------

std::map<std::string, std::function<void()>> &odniesienia() {
  static std::map<std::string, std::function<void()>> r = [] {
    cv::setNumThreads(1);
    std::map<std::string, std::function<void()>> m;
    static std::vector<unsigned char> a(Bajty, 1), b(Bajty);
    m["memcpy"] = [] {
      std::memcpy(b.data(), a.data(), Bajty);
      benchmark::DoNotOptimize(b.data());
    };
    static QImage p = obraz().copy();
    static cv::Mat bgra = matBGRA(p);
    static cv::Mat g, dx, dy, ax, ay, wynik;
    m["cv_add"] = [] { cv::add(bgra, cv::Scalar(25, 25, 25, 0), bgra); };
    m["cv_subtract"] = [] { cv::subtract(bgra, cv::Scalar(25, 25, 25, 0), bgra); };
    m["cv_not"] = [] { cv::bitwise_not(bgra, bgra); };
    m["cv_grey"] = [] { cv::cvtColor(bgra, g, cv::COLOR_BGRA2GRAY); };
    m["cv_threshold"] = [] { cv::threshold(bgra, bgra, 127, 255, cv::THRESH_BINARY); };
    // The black-and-white filter judges the mean of three channels: OpenCV's nearest whole
    // operation is a grey conversion followed by a threshold.
    m["cv_grey_threshold"] = [] {
      cv::cvtColor(bgra, g, cv::COLOR_BGRA2GRAY);
      cv::threshold(g, g, 127, 255, cv::THRESH_BINARY);
    };
    // Grey conversion, both 3x3 derivatives and their L1 magnitude: an edge picture from the
    // same 32-bit input, as the whole-picture run makes one.
    m["cv_sobel_magnitude"] = [] {
      cv::cvtColor(bgra, g, cv::COLOR_BGRA2GRAY);
      cv::Sobel(g, dx, CV_16S, 1, 0, 3);
      cv::Sobel(g, dy, CV_16S, 0, 1, 3);
      cv::convertScaleAbs(dx, ax);
      cv::convertScaleAbs(dy, ay);
      cv::add(ax, ay, wynik);
    };
    for (auto &[nazwa, ref] : m) // first runs allocate and fault in their pages
      ref();
    return m;
  }();
  return r;
}

void BM_odniesienie(benchmark::State &state, const std::string &nazwa) {
  mierz(state, odniesienia().at(nazwa),
        nazwa == "memcpy" ? std::vector<std::string>{} : std::vector<std::string>{"memcpy"});
}

// --- filters: with both transfers, and the in-buffer step alone ---------------------------

void BM_filtr(benchmark::State &state, void (*filtr)(QImage &, KontekstObrazu &),
              const std::string &cv) {
  QImage p = obraz().copy();
  KontekstObrazu k;
  filtr(p, k); // the context's buffer exists, as it does in a window after the first filter
  mierz(state, [&] { filtr(p, k); }, {"memcpy", cv});
}

void BM_krok(benchmark::State &state, void (*krok)(BuforPikseli &), const std::string &cv) {
  BuforPikseli b;
  PobierzPiksele(obraz(), b);
  mierz(state, [&] { krok(b); }, {"memcpy", cv});
}

void BM_krok2(benchmark::State &state, void (*krok)(BuforPikseli &), const std::string &cv1,
              const std::string &cv2) {
  BuforPikseli b;
  PobierzPiksele(obraz(), b);
  mierz(state, [&] { krok(b); }, {"memcpy", cv1, cv2});
}

void naCzarnoBialy127(QImage &s, KontekstObrazu &k) {
  NaCzarnoBialy(s, k, 127);
}
void naCzarnoBialy127Bufor(BuforPikseli &b) {
  NaCzarnoBialyBufor(b, 127);
}

// --- edge search, outline, comparison -----------------------------------------------------

void BM_krawedzieCalosc(benchmark::State &state, int metoda) {
  UstawieniaKrawedzi u;
  u.MetodaKrawedzie = metoda;
  KontekstObrazu k;
  PowierzchnieRobocze r;
  PodgladKrawedzi(obraz(), u, r, k);
  mierz(state, [&] { PodgladKrawedzi(obraz(), u, r, k); }, {"memcpy", "cv_sobel_magnitude"});
}

void BM_krawedzLokalna(benchmark::State &state) {
  const UstawieniaKrawedzi u;
  KontekstObrazu k;
  PowierzchnieRobocze r;
  // The part's left side runs through x = 1200; the cursor is 8 pixels away from it.
  const ProstokatSzukania prostokat{1192 - 25, 1500 - 25, 50, 50};
  WynikSzukania w;
  mierz(state,
        [&] {
          w = SzukajKrawedziPikselowo(obraz(), {1192, 1500}, prostokat, u, r, k);
        },
        {"memcpy"});
  state.counters["moved_x"] = w.punkt.x() - 1192;
}

void BM_obrys(benchmark::State &state) {
  KontekstObrazu k;
  mierz(state, [&] { ObrysObiektu(obraz(), k); }, {"memcpy"});
  state.counters["box_width"] = k.obrys.szerokosc();
}

void BM_porownaj(benchmark::State &state) {
  KontekstObrazu k;
  const UstawieniaKrawedzi stan;
  PowierzchnieRobocze a, b;
  QImage roznice;
  const QImage wzorzec = obraz().copy();
  mierz(state,
        [&] {
          PorownajObszar(obraz(), a, wzorzec, b, roznice, ProstokatSzukania{1175, 1475, 50, 50},
                         stan, k);
        },
        {"memcpy"});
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
      KontekstObrazu k;
      PowierzchnieRobocze r;
      PodgladKrawedzi(zrodlo, UstawieniaKrawedzi{}, r, k);
      const long long szczyt = kB("VmHWM");
      mib = double(szczyt - przed) / 1024;
      kopie = double(szczyt - przed) * 1024 / double(Bajty);
    }
  }
  state.counters["peak_growth_MiB"] = mib;
  state.counters["picture_copies"] = kopie;
}

} // namespace

#define ODNIESIENIE(n) BENCHMARK_CAPTURE(BM_odniesienie, n, #n)->Unit(benchmark::kMillisecond)
ODNIESIENIE(memcpy);
ODNIESIENIE(cv_add);
ODNIESIENIE(cv_subtract);
ODNIESIENIE(cv_not);
ODNIESIENIE(cv_grey);
ODNIESIENIE(cv_threshold);
ODNIESIENIE(cv_grey_threshold);
ODNIESIENIE(cv_sobel_magnitude);

#define KROK(n, f, cv) BENCHMARK_CAPTURE(BM_krok, n, f, cv)->Unit(benchmark::kMillisecond)
KROK(Rozjasnij_step, RozjasnijBufor, "cv_add");
KROK(Przyciemnij_step, PrzyciemnijBufor, "cv_subtract");
KROK(OdwrocKolory_step, OdwrocKoloryBufor, "cv_not");
KROK(NaSzarosc_step, NaSzaroscBufor, "cv_grey");
BENCHMARK_CAPTURE(BM_krok2, NaCzarnoBialy_step, naCzarnoBialy127Bufor, "cv_threshold",
                  "cv_grey_threshold")
    ->Unit(benchmark::kMillisecond);
KROK(Wyostrz_step, WyostrzBufor, "cv_sobel_magnitude");

#define FILTR(n, f, cv) BENCHMARK_CAPTURE(BM_filtr, n, f, cv)->Unit(benchmark::kMillisecond)
FILTR(Rozjasnij, Rozjasnij, "cv_add");
FILTR(Przyciemnij, Przyciemnij, "cv_subtract");
FILTR(OdwrocKolory, OdwrocKolory, "cv_not");
FILTR(NaSzarosc, NaSzarosc, "cv_grey");
FILTR(NaCzarnoBialy, naCzarnoBialy127, "cv_threshold");
FILTR(Wyostrz, Wyostrz, "cv_sobel_magnitude");

BENCHMARK_CAPTURE(BM_krawedzieCalosc, Laplace, Laplace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krawedzieCalosc, Sobel, Sobel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krawedzieCalosc, BW, CzarnoBiale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_krawedzieCalosc, none, -1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_krawedzLokalna)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_obrys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_porownaj)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_pamiecKrawedzi)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
