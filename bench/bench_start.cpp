// Start-up of the demo station, warm: the program started as a child process on a ready demo
// station (SQLite KOVA database, two sets, a month of samples) until its main window is shown
// with the four charts of the washer painted (IMAGOMET_PO_STARCIE), against the start of a
// minimal Qt Widgets program that shows one window, in the same iteration (counter
// x_minimal = ours / minimal). Both are child processes: a start-up is the loading of the
// libraries and plugins, the fonts and the first paint as much as our own work, and only a fresh
// process pays for them; in one process the reference would measure nothing of that.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QProcessEnvironment Srodowisko(const QString &stacja) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  e.insert(QStringLiteral("XDG_CONFIG_HOME"), stacja + QStringLiteral("/config"));
  e.insert(QStringLiteral("IMAGOMET_HOME"), stacja);
  e.insert(QStringLiteral("IMAGOMET_PO_STARCIE"), QStringLiteral("1"));
  return e;
}

// Runs a program to its end; the seconds until it said that its window was painted (its first
// line on stdout), or a negative value when it failed. What follows the paint (the program's
// end waits for its background scanner search) is no part of a start.
double Uruchom(const QString &program, const QStringList &argumenty, const QProcessEnvironment &e) {
  QProcess p;
  p.setProcessEnvironment(e);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer t;
  t.start();
  p.start(program, argumenty);
  double namalowane = -1;
  while (namalowane < 0 && p.waitForReadyRead(60000))
    if (p.canReadLine())
      namalowane = double(t.nsecsElapsed()) / 1e9;
  if (p.state() != QProcess::NotRunning)
    p.waitForFinished(60000);
  if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit ||
      p.exitCode() != 0)
    return -1;
  return namalowane < 0 ? double(t.nsecsElapsed()) / 1e9 : namalowane;
}

void BM_StartStacjiDemo(benchmark::State &state) {
  QTemporaryDir stacja;
  const QProcessEnvironment e = Srodowisko(stacja.path());
  QDir().mkpath(stacja.path() + QStringLiteral("/config"));
  if (!stacja.isValid() ||
      Uruchom(QStringLiteral(IMAGOMET_KOVA), {"sqlite", stacja.path() + "/KOVA", "--demo"}, e) <
          0 ||
      Uruchom(QStringLiteral(IMAGOMET_DEMO), {stacja.path()}, e) < 0) {
    state.SkipWithError("the demo station could not be made");
    return;
  }
  // Warm: the first start of each fills the page cache and the font cache.
  if (Uruchom(QStringLiteral(IMAGOMET), {}, e) < 0 ||
      Uruchom(QStringLiteral(OKNO_MINIMALNE), {}, e) < 0) {
    state.SkipWithError("a program did not start");
    return;
  }
  double nasz = 0, minimalny = 0, naszMin = 1e9, minMin = 1e9;
  bool naprzemian = false;
  for (auto _ : state) {
    // Alternating, so neither side always runs right after the other.
    double a, b;
    if ((naprzemian = !naprzemian)) {
      a = Uruchom(QStringLiteral(IMAGOMET), {}, e);
      b = Uruchom(QStringLiteral(OKNO_MINIMALNE), {}, e);
    } else {
      b = Uruchom(QStringLiteral(OKNO_MINIMALNE), {}, e);
      a = Uruchom(QStringLiteral(IMAGOMET), {}, e);
    }
    if (a < 0 || b < 0) {
      state.SkipWithError("a program failed");
      return;
    }
    state.SetIterationTime(a); // Time: our start; the counters hold both sides
    nasz += a;
    minimalny += b;
    naszMin = std::min(naszMin, a);
    minMin = std::min(minMin, b);
  }
  const double n = double(state.iterations());
  state.counters["ours_ms"] = 1e3 * nasz / n;
  state.counters["minimal_ms"] = 1e3 * minimalny / n;
  state.counters["x_minimal"] = nasz / minimalny;
  state.counters["ours_min_ms"] = 1e3 * naszMin;
  state.counters["minimal_min_ms"] = 1e3 * minMin;
  state.counters["x_minimal_min"] = naszMin / minMin;
}
BENCHMARK(BM_StartStacjiDemo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
