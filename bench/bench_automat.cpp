// The automatic cycle: one part on a 1920x1080 frame (grab, load, align to the reference, find
// 10 taught points, compute 10 parameters, no store) against the frame grab alone, both measured
// in the same iteration (counter x_grab = cycle / grab; goal <= 3).
#include "platform/PlikObrazu.h"
#include "session/PomiarAuto.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

using namespace imagomet;

namespace {

constexpr int W = 1920, H = 1080;

class Cisza final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &, int, const QString &, bool) override {
    return platform::Odpowiedz::Nie;
  }
};

// A camera that has its frame ready: the grab is writing it as the working BMP, which is what
// the real adapter does with its newest frame.
class KameraGotowa final : public platform::Kamera {
public:
  QImage klatka;
  std::vector<platform::SterownikKamery> sterowniki() override { return {{"bench", ""}}; }
  bool wybierzSterownik(int) override { return true; }
  int wybranySterownik() const override { return 0; }
  void pokazPodglad(bool) override {}
  QImage ostatniaKlatka() override { return klatka; }
  bool zapiszKlatke(const QString &plik) override { return platform::ZapiszBMP(klatka, plik).ok(); }
  std::vector<platform::FormatKamery> formaty() override { return {}; }
  platform::FormatKamery format() const override { return {}; }
  bool ustawFormat(const platform::FormatKamery &) override { return false; }
  std::vector<platform::KontrolkaKamery> kontrolki() override { return {}; }
  bool ustawKontrolke(quint32, int) override { return false; }
};

QImage plytka(QPoint o) {
  QImage i(W, H, QImage::Format_RGB32);
  i.fill(Qt::white);
  QPainter p(&i);
  p.fillRect(QRect(QPoint(300, 200) + o, QSize(1200, 600)), Qt::black);
  return i;
}

void BM_CyklAutomatyczny(benchmark::State &state) {
  QTemporaryDir katalog;
  QDir(katalog.path()).mkdir("Obrazy wzorcowe");
  platform::ZapiszBMP(plytka({}), katalog.path() + "/Obrazy wzorcowe/wzor.bmp");
  app::StanProgramu s;
  s.KatalogProgramu = katalog.path();
  s.SkalaX = s.SkalaY = 0.01f;
  s.LiczbaPowtorzen = 5;
  s.RekordUstawien.CzestoscZapisow = 0; // no store
  sets::WybranyZestaw z;
  auto &r = z.RekordZestawu.emplace();
  r.ID = 1;
  r.LiczbaO = 1;
  r.LiczbaP = 5;
  r.SkalaD = 1;
  r.Celownik = 30;
  sets::WierszObrazu o;
  o.Plik = "wzor.bmp";
  z.ObrazyZestawu = {o};
  const QPointF taught[] = {{300, 300},  {300, 500}, {300, 700},  {1500, 300}, {1500, 500},
                            {1500, 700}, {600, 200}, {1200, 200}, {600, 800},  {1200, 800}};
  int nr = 0;
  for (QPointF p : taught) {
    sets::WierszKlikniecia k;
    k.Nr = ++nr;
    k.NrObraz = 1;
    k.PozX = static_cast<float>(p.x());
    k.PozY = static_cast<float>(p.y());
    z.KliknieciaZestawu.push_back(k);
  }
  const char *f[] = {
      "Abs(X1 - X4)", "Abs(X2 - X5)", "Abs(X3 - X6)", "Abs(Y7 - Y9)", "Abs(Y8 - Y10)",
      "X1",           "X4",           "Y7",           "Y9",           "P1 + P2"};
  int id = 0;
  for (const char *t : f) {
    sets::WierszParametru p;
    p.ID = ++id;
    p.Formula = QString::fromLatin1(t);
    p.Format = "0.000";
    p.NrObraz = 1;
    z.ParametryZestawu.push_back(p);
  }
  KameraGotowa kamera;
  kamera.klatka = plytka({20, 10});
  Cisza d;
  session::PomiarAuto a(s, z, d, &kamera, nullptr);
  a.StartStop();
  const QString plikPomiaru = katalog.path() + "/pomiar.bmp";
  double grab = 0, cykl = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    kamera.zapiszKlatke(plikPomiaru);
    const qint64 t1 = t.nsecsElapsed();
    a.Recznie();
    const qint64 t2 = t.nsecsElapsed();
    grab += double(t1);
    cykl += double(t2 - t1);
    for (int p = 1; p <= 10; ++p)
      if (a.Blad(p))
        state.SkipWithError("a taught point was not found");
  }
  state.counters["x_grab"] = cykl / grab;
  state.counters["grab_ms"] = grab / double(state.iterations()) / 1e6;
  state.counters["cycle_ms"] = cykl / double(state.iterations()) / 1e6;
}
BENCHMARK(BM_CyklAutomatyczny)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
