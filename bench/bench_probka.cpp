// From a click on a chart point to the sample window shown with its text, and on until its five
// 12-megapixel archive pictures are in as thumbnails, against decoding one such picture at full
// size, in one run.
//
//   build/bench/bench_probka
//
// The shared database is the demo KOVA SQLite file; the newest sample of its means-and-ranges
// parameter is linked to five 4000 x 3000 JPGs (quality 50, the archive's default).
// BM_KlikDoOkna: a left click on that sample's marker in a shown chart frame; the hook gathers
// the sample (rows, records, link) as the main window's does, builds the sample window, shows it
// and lets it paint: the time to the window with its text (goal: under 50 ms). It then waits
// until the thumbnails, decoded on the thread pool, are all in: miniatury_ms from the click.
// BM_PelnyDekod: one of the pictures decoded at full size. The ratios are printed at the end;
// the goal for the five thumbnails is under half of one full decode.
#include "app/DaneProbki.h"
#include "app/PoleceniaGlowne.h"
#include "app/Start.h"
#include "kova/DemoKova.h"
#include "kova/KovaBaza.h"
#include "session/Zapis.h"
#include "ui/Probka.h"
#include "ui/RamkaWykresuOkno.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

using namespace imagomet;

namespace {

class DialogiCiche final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &tekst, int, const QString &, bool) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(tekst));
    return platform::Odpowiedz::Nie;
  }
};

struct Srodowisko {
  QTemporaryDir konfiguracja, program, kova;
  DialogiCiche d;
  app::StanProgramu s;
  QStringList zdjecia;
  std::unique_ptr<ui::RamkaWykresuOkno> ramka;
  QPoint punkt;                     // the newest sample's marker in the frame
  std::unique_ptr<ui::Probka> okno; // the last one opened
  int otwarte = 0;
  bool gotowe = false;
};

Srodowisko *srodowisko = nullptr;

// A 12-megapixel picture with detail everywhere, so the encoder cannot make it trivially small.
QImage Zdjecie(int nr) {
  QImage obraz(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < obraz.height(); ++y) {
    auto *linia = reinterpret_cast<QRgb *>(obraz.scanLine(y));
    for (int x = 0; x < obraz.width(); ++x) {
      const int v = (x * 7 + y * 3 + nr * 40 + ((x ^ y) & 31)) & 255;
      linia[x] = qRgb(v, (v + x / 16) & 255, (v + y / 16) & 255);
    }
  }
  QPainter p(&obraz);
  p.setPen(QPen(Qt::red, 8));
  p.drawEllipse(QPoint(2000, 1500), 900, 900); // an overlay as the archive burns it in
  return obraz;
}

bool Przygotuj(Srodowisko &e) {
  qputenv("XDG_CONFIG_HOME", e.konfiguracja.path().toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, e.konfiguracja.path());
  kova::CelKova cel;
  cel.katalog = e.kova.path();
  kova::OpcjeKova o;
  o.demo = true;
  QString blad;
  if (!kova::utworzBazeKova(cel, o, &blad) || !kova::zapiszRejestrKova(cel, &blad)) {
    std::fprintf(stderr, "%s\n", qPrintable(blad));
    return false;
  }
  if (app::UruchomStart(e.s, e.d, e.program.path()) != app::WynikStartu::Dalej || !e.s.AnalitykaSPC)
    return false;

  sets::WierszParametru p;
  p.IDPK = kova::DemoKova::idProgramu;
  p.IDPP = kova::DemoKova::idParametruXR;
  spc::ObrazRamki obraz = app::DaneRamki(e.s, p, 1, {}, {});
  if (obraz.wiersze.empty())
    return false;
  const spc::WierszBazySPC &w = obraz.wiersze.back();
  std::vector<session::ZdjecieZapisu> zdjecia;
  for (int i = 1; i <= 5; ++i) {
    const QString plik = e.program.filePath(QStringLiteral("MP1_%1.jpg").arg(i));
    if (!Zdjecie(i).save(plik, "JPG", 50))
      return false;
    e.zdjecia << plik;
    zdjecia.push_back({i, plik});
  }
  if (!e.s.BazaMoja.ZapiszZdjeciaProbek(session::WierszeZdjec({w}, zdjecia)))
    return false;

  e.ramka = std::make_unique<ui::RamkaWykresuOkno>(0);
  e.ramka->resize(1100, 300);
  e.ramka->pokaz(obraz);
  e.ramka->show();
  QCoreApplication::processEvents();
  const auto polozenia = e.ramka->polozenia();
  if (polozenia.empty() || !polozenia.back())
    return false;
  e.punkt = polozenia.back()->toPoint();
  // The main window's hook, without its modal wait: the window is shown and painted, then kept
  // until its thumbnails are in.
  QObject::connect(e.ramka.get(), &ui::RamkaWykresuOkno::otworzProbke, [&e](int, int probka) {
    e.okno = std::make_unique<ui::Probka>(app::ZbierzProbke(e.s, e.ramka->obraz(), probka, {}));
    e.okno->show();
    e.okno->repaint();
    e.otwarte += e.okno->findChildren<QWidget *>(QStringLiteral("Zdjecie5")).size();
  });
  return true;
}

Srodowisko &Przygotowane(benchmark::State &state) {
  if (!srodowisko) {
    srodowisko = new Srodowisko;
    srodowisko->gotowe = Przygotuj(*srodowisko);
  }
  if (!srodowisko->gotowe)
    state.SkipWithError("the demo database and pictures could not be prepared");
  return *srodowisko;
}

std::map<std::string, double> czasy;

// CPU time of the whole process (every thread), in milliseconds: the thumbnails decode on
// threads of their own, which the benchmark's CPU column (this thread only) does not see.
double CzasProcesu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void Zapamietaj(benchmark::State &state, const char *nazwa, double suma) {
  if (state.iterations() > 0)
    czasy[nazwa] = suma / double(state.iterations());
}

void BM_KlikDoOkna(benchmark::State &state) {
  Srodowisko &e = Przygotowane(state);
  if (!e.gotowe)
    return;
  double suma = 0, procesor = 0, miniatury = 0;
  for (auto _ : state) {
    const int przed = e.otwarte;
    QElapsedTimer t;
    t.start();
    const double c0 = CzasProcesu();
    QTest::mouseClick(e.ramka.get(), Qt::LeftButton, {}, e.punkt);
    suma += double(t.nsecsElapsed()) / 1e6;
    if (e.otwarte != przed + 1 || !e.okno) {
      state.SkipWithError("the click did not open the sample window with five pictures");
      return;
    }
    state.PauseTiming();
    while (!e.okno->miniaturyGotowe())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    miniatury += double(t.nsecsElapsed()) / 1e6;
    procesor += CzasProcesu() - c0;
    const bool wszystkie = e.okno->findChildren<QToolButton *>().size() == 5 &&
                           std::ranges::all_of(e.okno->findChildren<QToolButton *>(),
                                               [](auto *b) { return b->isEnabled(); });
    e.okno.reset();
    state.ResumeTiming();
    if (!wszystkie) {
      state.SkipWithError("a thumbnail did not decode");
      return;
    }
  }
  Zapamietaj(state, "klik", suma);
  Zapamietaj(state, "miniatury", miniatury);
  if (state.iterations() > 0) {
    state.counters["miniatury_ms"] = miniatury / double(state.iterations());
    state.counters["cpu_all_threads_ms"] = procesor / double(state.iterations());
  }
}

void BM_PelnyDekod(benchmark::State &state) {
  Srodowisko &e = Przygotowane(state);
  if (!e.gotowe)
    return;
  double suma = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    QImageReader r(e.zdjecia.front());
    const QImage obraz = r.read();
    benchmark::DoNotOptimize(obraz.constBits());
    suma += double(t.nsecsElapsed()) / 1e6;
    if (obraz.width() != 4000) {
      state.SkipWithError("the picture did not decode");
      return;
    }
  }
  Zapamietaj(state, "dekod", suma);
}

// One thumbnail as the sample window decodes it, for the split of the click's time.
void BM_Miniatura(benchmark::State &state) {
  Srodowisko &e = Przygotowane(state);
  if (!e.gotowe)
    return;
  for (auto _ : state) {
    const QImage m = app::Miniatura(e.zdjecia.front(), app::RozmiarMiniatury);
    benchmark::DoNotOptimize(m.constBits());
  }
}

BENCHMARK(BM_KlikDoOkna)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PelnyDekod)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Miniatura)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (czasy.count("klik") && czasy.count("dekod"))
    std::printf("click to sample window shown %.1f ms (goal: under 50 ms); five thumbnails in "
                "%.1f ms, one full decode %.1f ms: ratio %.2f (goal: under 0.5)\n",
                czasy["klik"], czasy["miniatury"], czasy["dekod"],
                czasy["miniatury"] / czasy["dekod"]);
  delete srodowisko;
  return 0;
}
