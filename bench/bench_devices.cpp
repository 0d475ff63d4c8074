// Devices, each against its reference in the same run:
// - a camera grab, from the request to the BMP on disk (1920 x 1080 from GStreamer's test
//   picture), against writing the same-sized BMP from memory (x_zapisBMP; goal <= 2);
// - the rulers' three axes read from a multiplexer that answers at once (socat pseudo-terminals),
//   against the 200 ms of pauses between the axes (ponad_przerwy_ms: the rest, goal < 10 ms).
// Wall-clock time: both sides wait on files and lines, not on this thread's CPU alone.
#include "Pty.h"
#include "devices/KameraGStreamer.h"
#include "devices/StolSzeregowy.h"
#include "platform/PlikObrazu.h"
#include "platform/PortyCOM.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>

using namespace imagomet;

namespace {

double teraz() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QTemporaryDir &katalog() {
  static QTemporaryDir k;
  return k;
}

void BM_zapisKlatki(benchmark::State &state) {
  qputenv(devices::ZmiennaKameryTestowej, "smpte");
  devices::KameraGStreamer kamera;
  const int n = int(kamera.sterowniki().size()) - 1;
  if (n < 0 || !kamera.ustawFormat({1920, 1080, "BGRA"}) || !kamera.wybierzSterownik(n)) {
    state.SkipWithError("no test picture source");
    return;
  }
  const QString plik = katalog().filePath("klatka.bmp");
  const QString wzor = katalog().filePath("wzor.bmp");
  const QImage zPamieci = kamera.ostatniaKlatka();
  double nasz = 0, odniesienie = 0;
  for (auto _ : state) {
    const double t0 = teraz();
    if (!kamera.zapiszKlatke(plik))
      state.SkipWithError("grab failed");
    const double t1 = teraz();
    platform::ZapiszBMP(zPamieci, wzor);
    odniesienie += teraz() - t1;
    nasz += t1 - t0;
  }
  state.counters["grab_ms"] = 1000 * nasz / double(state.iterations());
  state.counters["zapisBMP_ms"] = 1000 * odniesienie / double(state.iterations());
  state.counters["x_zapisBMP"] = nasz / odniesienie;
}
BENCHMARK(BM_zapisKlatki)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_linialyTrzyOsie(benchmark::State &state) {
  qputenv("XDG_CONFIG_HOME", katalog().path().toUtf8());
  QDir().mkpath(platform::KatalogPortowCOM());
  test::ParaPty pty(platform::KatalogPortowCOM() + "/COM1", katalog().filePath("mux"));
  if (!pty.ok()) {
    state.SkipWithError("socat did not start");
    return;
  }
  test::Rozmowca mux(katalog().filePath("mux"),
                     [](const QByteArray &, test::Rozmowca::Pisz pisz) { pisz("A12,345\r"); });
  devices::StolSzeregowy stol;
  if (!stol.otworz(1, {1, 2, 3})) {
    state.SkipWithError("port did not open");
    return;
  }
  double razem = 0;
  for (auto _ : state) {
    const double t0 = teraz();
    benchmark::DoNotOptimize(stol.GetXYZPom());
    razem += teraz() - t0;
  }
  const double srednio = razem / double(state.iterations());
  const double przerwy = 2 * devices::PrzerwaMiedzyOsiamiMs / 1000.0;
  state.counters["x_przerwy"] = srednio / przerwy;
  state.counters["ponad_przerwy_ms"] = 1000 * (srednio - przerwy);
}
BENCHMARK(BM_linialyTrzyOsie)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
