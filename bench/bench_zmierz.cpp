// imagomet-zmierz on the demo washer's photos: a batch of 100 pictures (ten samples of its five
// parts, two photos each) measured in-process without storing, start-up of the station included,
// against decoding the same 100 pictures alone, the floor no measurement goes under; both in the
// same iteration. Counters: obrazy_na_s (pictures per second) and x_odczyt (batch / decode).
#include "ZestawDemo.h"
#include "Zmierz.h"
#include "app/Start.h"
#include "platform/PlikObrazu.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace imagomet;

namespace {

class Cisza final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &, int, const QString &, bool) override {
    return platform::Odpowiedz::Nie;
  }
};

void BM_ZmierzDemo(benchmark::State &state) {
  // A table-mode demo station in a private folder, with a private (empty) KOVA configuration.
  QTemporaryDir konfiguracja, katalog;
  qputenv("XDG_CONFIG_HOME", konfiguracja.path().toLocal8Bit());
  {
    Cisza d;
    app::StanProgramu s;
    QString blad;
    if (app::UruchomStart(s, d, katalog.path()) != app::WynikStartu::Dalej ||
        !demo::DodajZestawDemo(s, &blad)) {
      state.SkipWithError("the demo station could not be made");
      return;
    }
  }
  QStringList zdjecia;
  for (int probka = 0; probka < 10; ++probka)
    for (int czesc = 1; czesc <= 5; ++czesc)
      for (int nr = 1; nr <= 2; ++nr)
        zdjecia << demo::KatalogZdjec(katalog.path()) +
                       QStringLiteral("/1_%1_%2.jpg").arg(czesc, 2, 10, QLatin1Char('0')).arg(nr);
  const QStringList argumenty =
      QStringList{"imagomet-zmierz", "--folder", katalog.path(), "--zestaw", "1"} + zdjecia;
  double pomiar = 0, odczyt = 0;
  for (auto _ : state) {
    QString wyjscie, bledy;
    QTextStream w(&wyjscie), b(&bledy);
    zmierz::Srodowisko sr{w, b};
    QElapsedTimer t;
    t.start();
    const int kod = zmierz::Uruchom(argumenty, sr);
    const qint64 t1 = t.nsecsElapsed();
    for (const QString &z : zdjecia)
      benchmark::DoNotOptimize(platform::WczytajObraz(z).obraz.constBits());
    const qint64 t2 = t.nsecsElapsed();
    if (kod != zmierz::Zmierzono) {
      state.SkipWithError(bledy.toStdString().c_str());
      return;
    }
    pomiar += double(t1);
    odczyt += double(t2 - t1);
  }
  const double n = double(zdjecia.size()) * double(state.iterations());
  state.counters["obrazy_na_s"] = n / (pomiar / 1e9);
  state.counters["x_odczyt"] = pomiar / odczyt;
  state.counters["obraz_ms"] = pomiar / n / 1e6;
}
BENCHMARK(BM_ZmierzDemo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
