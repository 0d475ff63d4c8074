// Evaluation speed of the formula engine against muParser on the same formulas, measured in
// the same run. Each iteration changes every variable and evaluates once. At the end a table
// gives our CPU time divided by muParser's (below 1.0: we are faster); CPU time, because the
// machine may be shared and wall time then counts the other processes too.
//
//   bench_formula --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "formula/clsMathParser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
  const char *label;
  const char *ours;     // our syntax: ";" between arguments, Sqr, Atn
  const char *muparser; // the same formula in muParser's syntax
};

// The last one has 43 operations and mixes every priority level with one- and two-argument
// functions.
const Case kCases[] = {
    {"abs", "Abs(X1 - X2)", "abs(X1 - X2)"},
    {"distance", "Sqr((X2-X1)^2+(Y2-Y1)^2)", "sqrt((X2-X1)^2+(Y2-Y1)^2)"},
    {"maxmin", "Max(X1;Min(X2;X3))*2+P1", "max(X1,min(X2,X3))*2+P1"},
    {"ops43",
     "Sqr((X2-X1)^2+(Y2-Y1)^2)*2.5+Abs(X3-X4)/(1+Y3*Y3)-Max(X1;Y1)*0.5+Min(X2;Y2)/4"
     "+Sin(X3)*Cos(Y4)+Ln(1+X1*X1)-Sqr(1+Y2*Y2)*Y3+(X4-Y4)*(X1+Y1)/(2+X2*X2)+Atn(Y1-X2)*3",
     "sqrt((X2-X1)^2+(Y2-Y1)^2)*2.5+abs(X3-X4)/(1+Y3*Y3)-max(X1,Y1)*0.5+min(X2,Y2)/4"
     "+sin(X3)*cos(Y4)+ln(1+X1*X1)-sqrt(1+Y2*Y2)*Y3+(X4-Y4)*(X1+Y1)/(2+X2*X2)+atan(Y1-X2)*3"},
};

double startValue(const std::string &name) {
  // Distinct, ordinary values like clicked positions times a scale.
  double v = 0.37;
  for (char c : name)
    v = v * 1.7 + (c - '0') * 0.11;
  return std::fmod(v, 40.0) + 1.0;
}

struct MuSetup {
  mu::Parser parser;
  std::vector<double> values;
  std::vector<double> start;
  explicit MuSetup(const Case &c, const std::vector<std::string> &names)
      : values(names.size()), start(names.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      start[i] = values[i] = startValue(names[i]);
      parser.DefineVar(names[i], &values[i]);
    }
    parser.SetExpr(c.muparser);
  }
};

std::vector<std::string> variablesOf(const Case &c) {
  clsMathParser p;
  p.StoreExpression(QString::fromLatin1(c.ours));
  std::vector<std::string> names;
  for (int i = 1; i <= p.VarTop(); ++i)
    names.push_back(p.VarName(i).toStdString());
  return names;
}

void evalOurs(benchmark::State &state, const Case &c) {
  clsMathParser p;
  p.StoreExpression(QString::fromLatin1(c.ours));
  const int n = p.VarTop();
  std::vector<double> start(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    start[static_cast<std::size_t>(i - 1)] = startValue(p.VarName(i).toStdString());
  double t = 0;
  for (auto _ : state) {
    t += 1e-6;
    for (int i = 1; i <= n; ++i)
      p.VarValue(i, start[static_cast<std::size_t>(i - 1)] + t);
    benchmark::DoNotOptimize(p.Eval());
  }
}

void evalMuParser(benchmark::State &state, const Case &c) {
  MuSetup m(c, variablesOf(c));
  m.parser.Eval(); // parse outside the loop
  double t = 0;
  for (auto _ : state) {
    t += 1e-6;
    for (std::size_t i = 0; i < m.values.size(); ++i)
      m.values[i] = m.start[i] + t;
    benchmark::DoNotOptimize(m.parser.Eval());
  }
}

void storeOurs(benchmark::State &state, const Case &c) {
  clsMathParser p;
  const QString text = QString::fromLatin1(c.ours);
  for (auto _ : state)
    benchmark::DoNotOptimize(p.StoreExpression(text));
}

void storeMuParser(benchmark::State &state, const Case &c) {
  MuSetup m(c, variablesOf(c));
  for (auto _ : state) {
    m.parser.SetExpr(c.muparser);
    benchmark::DoNotOptimize(m.parser.Eval()); // muParser parses on the first Eval
  }
}

// Both engines must agree before their speeds are compared.
bool sameResults() {
  bool ok = true;
  for (const Case &c : kCases) {
    const auto names = variablesOf(c);
    MuSetup m(c, names);
    clsMathParser p;
    p.StoreExpression(QString::fromLatin1(c.ours));
    for (int i = 1; i <= p.VarTop(); ++i)
      p.VarValue(i, m.values[static_cast<std::size_t>(i - 1)]);
    const double ours = p.Eval();
    const double theirs = m.parser.Eval();
    if (std::fabs(ours - theirs) > 1e-12 * std::fmax(1.0, std::fabs(theirs))) {
      std::fprintf(stderr, "%s: %.17g here, %.17g in muParser\n", c.label, ours, theirs);
      ok = false;
    }
  }
  return ok;
}

// Keeps each benchmark's time (the median when repeated) and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &r : runs) {
      const std::string base = r.run_name.str();
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median")
          median_[base] = r.GetAdjustedCPUTime();
      } else if (!times_.count(base)) {
        times_[base] = r.GetAdjustedCPUTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-10s %14s %14s %8s   %14s %14s %8s\n", "formula", "Eval ours ns", "muParser ns",
                "ratio", "Store ours ns", "muParser ns", "ratio");
    for (const Case &c : kCases) {
      const double eo = time("Eval/ours/", c), em = time("Eval/muparser/", c);
      const double so = time("Store/ours/", c), sm = time("Store/muparser/", c);
      std::printf("%-10s %14.1f %14.1f %8.2f   %14.1f %14.1f %8.2f\n", c.label, eo, em, eo / em, so,
                  sm, so / sm);
    }
  }

private:
  double time(const char *prefix, const Case &c) const {
    const std::string name = std::string(prefix) + c.label;
    if (const auto it = median_.find(name); it != median_.end())
      return it->second;
    const auto it = times_.find(name);
    return it == times_.end() ? NAN : it->second;
  }
  std::map<std::string, double> times_, median_;
};

} // namespace

int main(int argc, char **argv) {
  if (!sameResults())
    return 1;
  for (const Case &c : kCases) {
    benchmark::RegisterBenchmark((std::string("Eval/ours/") + c.label).c_str(), evalOurs, c);
    benchmark::RegisterBenchmark((std::string("Eval/muparser/") + c.label).c_str(), evalMuParser,
                                 c);
  }
  for (const Case &c : kCases) {
    benchmark::RegisterBenchmark((std::string("Store/ours/") + c.label).c_str(), storeOurs, c);
    benchmark::RegisterBenchmark((std::string("Store/muparser/") + c.label).c_str(), storeMuParser,
                                 c);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
