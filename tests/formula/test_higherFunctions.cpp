// The special functions against values computed here by other means (the C library, closed
// forms, or a long double power series), within what their series and constants give.
#include "formula/clsMathParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double eval(const QString &formula) {
  clsMathParser p;
  EXPECT_TRUE(p.StoreExpression(formula)) << qPrintable(p.ErrorDescription());
  return p.Eval();
}

double call(const char *name, double x) {
  return eval(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(x, 0, 'g', 17));
}

// Relative for large values, absolute below 1.
void expectClose(double actual, double expected, double tolerance) {
  EXPECT_NEAR(actual, expected, tolerance * std::fmax(1.0, std::fabs(expected)));
}

TEST(Erf, MatchesTheLibraryOnBothSidesOfTheSeriesSwitch) {
  for (double x : {-30.0, -6.0, -3.0, -2.0, -1.5, -0.3, 0.0, 0.2, 0.5, 1.0, 1.9, 2.0, 2.01, 2.5,
                   3.0, 4.5, 6.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(call("Erf", x), std::erf(x), 2e-15);
  }
}

TEST(Gamma, MatchesTheLibraryIncludingLargeArguments) {
  for (double x : {0.5, 1.0, 1.5, 2.5, 5.0, 10.0, 20.5, 50.0, 100.0, 170.5}) {
    SCOPED_TRACE(x);
    expectClose(call("Gamma", x), std::tgamma(x), 1e-12);
    expectClose(call("Gammaln", x), std::lgamma(x), 1e-12);
  }
  expectClose(eval(QStringLiteral("Gamma(5)")), 24, 1e-12);
  expectClose(eval(QStringLiteral("Gammaln(5)")), std::log(24.0), 1e-12);
  // Beyond double range Gamma fails, while its logarithm is still known.
  expectClose(call("Gammaln", 500), std::lgamma(500.0), 1e-12);
  EXPECT_THROW(call("Gamma", 500), FormulaError);
  EXPECT_THROW(call("Gamma", 0), FormulaError);
}

TEST(Beta, FromTheLogGamma) {
  expectClose(eval(QStringLiteral("Beta(2;3)")), 1.0 / 12, 1e-12);
  expectClose(eval(QStringLiteral("Beta(0.5;0.5)")), std::numbers::pi, 1e-12);
  expectClose(eval(QStringLiteral("Beta(30;40)")),
              std::exp(std::lgamma(30.0) + std::lgamma(40.0) - std::lgamma(70.0)), 1e-11);
}

TEST(Digamma, MatchesHarmonicNumbersAndClosedForms) {
  const double gamma = std::numbers::egamma;
  auto harmonic = [](int n) {
    long double h = 0;
    for (int k = 1; k <= n; ++k)
      h += 1.0L / k;
    return static_cast<double>(h);
  };
  // psi(n) = H(n-1) - gamma on both sides of the shift at 8.
  for (int n : {1, 2, 8, 9, 10, 25, 100}) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(call("Digamma", n), harmonic(n - 1) - gamma, 1e-14 * std::fmax(1, n));
  }
  EXPECT_NEAR(call("Digamma", 0.5), -gamma - 2 * std::numbers::ln2, 1e-14);
  EXPECT_NEAR(call("Digamma", 0.25), -gamma - std::numbers::pi / 2 - 3 * std::numbers::ln2, 1e-13);
}

TEST(Zeta, MatchesKnownValues) {
  const double pi = std::numbers::pi;
  expectClose(call("Zeta", 2), pi * pi / 6, 1e-13);
  expectClose(call("Zeta", 3), 1.2020569031595942854, 1e-13);
  expectClose(call("Zeta", 4), std::pow(pi, 4) / 90, 1e-13);
  expectClose(call("Zeta", 0.5), -1.4603545088095868129, 1e-12);
  expectClose(call("Zeta", 0), -0.5, 1e-13);
  expectClose(call("Zeta", -1), -1.0 / 12, 1e-13);
  EXPECT_THROW(call("Zeta", 1), FormulaError);
}

// Ei by its power series in long double, which converges for every positive argument.
double eiReference(double x) {
  long double term = 1, sum = 0;
  for (int k = 1; k < 400; ++k) {
    term *= static_cast<long double>(x) / k;
    sum += term / k;
    if (term / k < 1e-22L * sum)
      break;
  }
  return static_cast<double>(sum + std::log(static_cast<long double>(x)) + 0.57721566490153286061L);
}

TEST(Ei, MatchesItsSeriesAcrossTheThreeRegimes) {
  for (double x : {1e-6, 0.01, 0.5, 1.0, 5.0, 20.0, 34.0, 35.0, 40.0, 60.0, 100.0}) {
    SCOPED_TRACE(x);
    expectClose(call("Ei", x), eiReference(x), 1e-12);
  }
  EXPECT_EQ(call("Ei", 0), 0.0);
  EXPECT_EQ(call("Ei", -2), 0.0);
  EXPECT_NEAR(call("Ei", 1e-35), std::log(1e-35) + 0.577215664901532, 1e-12);
}

} // namespace
