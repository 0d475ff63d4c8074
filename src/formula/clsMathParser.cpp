#include "formula/clsMathParser.h"

#include "formula/LiczbyTekst.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <QCoreApplication>

namespace imagomet::formula {

enum class detail::Op : std::uint8_t {
  // operators
  Add,
  Sub,
  Mul,
  Div,
  IntDiv,
  Pow,
  Gt,
  Ge,
  Lt,
  Le,
  Eq,
  Ne,
  BadCompare,
  // postfix
  Percent,
  Factorial,
  // one-argument functions
  Abs,
  Sgn,
  Int,
  Fix,
  Dec,
  Sqr,
  Cbr,
  Exp,
  Ln,
  Log,
  Rnd,
  Fact,
  Not,
  Sin,
  Cos,
  Tan,
  Csc,
  Sec,
  Cot,
  Atn,
  Asin,
  Acos,
  Acsc,
  Asec,
  Acot,
  Sinh,
  Cosh,
  Tanh,
  Csch,
  Sech,
  Coth,
  Asinh,
  Acosh,
  Atanh,
  Acsch,
  Asech,
  Acoth,
  Rad,
  Deg,
  Grad,
  Erf,
  Gamma,
  Gammaln,
  Digamma,
  Zeta,
  Ei,
  // two-argument functions
  Min,
  Max,
  Mod,
  Gcd,
  Lcm,
  Comb,
  Root,
  Round,
  Beta,
  And,
  Or,
  Xor,
  Nand,
  Nor,
  NXor,
};

namespace {

using detail::Op;

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.71828182845905;
constexpr double kEulerGamma = 0.577215664901532;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Constant {
  const char16_t *name;
  double value;
};
// Case-sensitive names; pi is also known without the trailing "#".
constexpr Constant kConstants[] = {
    {u"pi", 3.14159265358979},
    {u"PI", 3.14159265358979},
    {u"Pi", 3.14159265358979},
    {u"pi2", 1.570796326794895},
    {u"pi3", 1.0471975511965967},
    {u"pi4", 0.7853981633974475},
    {u"e", 2.71828182845905},
    {u"eu", 0.577215664901533},
    {u"phi", 1.61803398874989},
    {u"g", 9.80665},
    {u"G", 6.672e-11},
    {u"R", 8.31451},
    {u"eps", 8.854187817e-12},
    {u"mu", 12.566370614e-7},
    {u"c", 2.99792458e8},
    {u"q", 1.60217733e-19},
    {u"me", 9.1093897e-31},
    {u"mp", 1.6726231e-27},
    {u"K", 1.380658e-23},
    {u"h", 6.6260755e-34},
};

struct Unit {
  const char16_t *name;
  double factor;
};
constexpr Unit kUnits[] = {
    {u"s", 1},   {u"Hz", 1}, {u"m", 1},  {u"g", 0.001}, {u"rad", 1}, {u"Rad", 1},
    {u"RAD", 1}, {u"S", 1},  {u"V", 1},  {u"A", 1},     {u"W", 1},   {u"F", 1},
    {u"bar", 1}, {u"Pa", 1}, {u"Nm", 1}, {u"Ohm", 1},   {u"ohm", 1},
};

std::optional<double> unitFactor(QStringView name) {
  for (const Unit &u : kUnits)
    if (name == QStringView(u.name))
      return u.factor;
  return std::nullopt;
}

std::optional<int> prefixExponent(QChar c) {
  switch (c.unicode()) {
  case u'p':
    return -12;
  case u'n':
    return -9;
  case 0x00B5: // micro sign
  case u'u':
    return -6;
  case u'm':
    return -3;
  case u'c':
    return -2;
  case u'k':
    return 3;
  case u'M':
    return 6;
  case u'G':
    return 9;
  case u'T':
    return 12;
  default:
    return std::nullopt;
  }
}

bool isAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Checks the shape of a plain number: optional sign, digits with at most one ".", optional
// exponent with optional sign and digits. With allowExponent false the exponent is refused.
bool isPlainNumber(QStringView s, bool allowExponent = true) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  if (i < n && (s[i] == u'+' || s[i] == u'-'))
    ++i;
  bool digits = false, point = false;
  for (; i < n; ++i) {
    if (isAsciiDigit(s[i])) {
      digits = true;
    } else if (s[i] == u'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits)
    return false;
  if (i == n)
    return true;
  if (!allowExponent || (s[i] != u'e' && s[i] != u'E'))
    return false;
  ++i;
  if (i < n && (s[i] == u'+' || s[i] == u'-'))
    ++i;
  if (i == n)
    return false;
  for (; i < n; ++i)
    if (!isAsciiDigit(s[i]))
      return false;
  return true;
}

// Value of a text that passed isPlainNumber; independent of the C library's locale.
double plainNumberValue(QStringView s) {
  std::string buf;
  buf.reserve(static_cast<std::size_t>(s.size()));
  for (QChar c : s)
    buf.push_back(static_cast<char>(c.unicode()));
  const char *first = buf.data();
  const char *last = first + buf.size();
  bool negative = false;
  if (*first == '+' || *first == '-') {
    negative = *first == '-';
    ++first;
  }
  double v = 0.0;
  const auto r = std::from_chars(first, last, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    const auto e = buf.find_first_of("eE");
    const bool tiny = e != std::string::npos && e + 1 < buf.size() && buf[e + 1] == '-';
    v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -v : v;
}

// A number followed by "E" or "e" that still waits for the sign of its exponent.
bool isMantissaWaiting(const QString &operand) {
  if (operand.size() < 2)
    return false;
  const QChar last = operand.back();
  return (last == u'e' || last == u'E') && isPlainNumber(QStringView(operand).chopped(1), false);
}

double roundHalfEven(double x) {
  double r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5)
    r = 2.0 * std::round(x / 2.0);
  return r;
}

double sgn(double a) {
  return a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0);
}

// Pseudo-random numbers for Rnd: never seeded, like the program always was.
float nextRandom() {
  thread_local std::uint64_t state = 0x2545F4914F6CDD1DULL;
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  const std::uint64_t x = state * 2685821657736338717ULL;
  return static_cast<float>(x >> 40) * (1.0f / 16777216.0f);
}

double factorial(double a) {
  if (!std::isfinite(a) || a < 0)
    return kNaN;
  const double n = std::floor(a);
  double p = 1.0;
  for (double i = 2; i <= n; ++i) {
    p *= i;
    if (std::isinf(p))
      break;
  }
  return p;
}

double gcd(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b))
    return kNaN;
  double x = roundHalfEven(a), y = roundHalfEven(b);
  while (y != 0) {
    const double t = std::fmod(x, y);
    x = y;
    y = t;
  }
  return x;
}

double comb(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b))
    return kNaN;
  const double n = std::floor(a);
  double m = std::floor(b);
  if (m <= 0 || n < m)
    m = 0;
  if (n == 0 || m == 0 || n == m)
    return 1.0;
  const double h = std::floor(n / 2);
  const double u = m > h ? n - m : m;
  double r = n;
  for (double i = 2; i <= u; ++i) {
    r = roundHalfEven((r * (n - i + 1)) / i);
    if (!std::isfinite(r))
      break; // overflowed: the count is beyond double range
  }
  return r;
}

double root(double a, double b) {
  const double d = roundHalfEven(std::floor(b));
  if (std::fmod(d, 2.0) != 0)
    return sgn(a) * std::pow(std::fabs(a), 1.0 / d);
  if (a < 0)
    return kNaN;
  return std::pow(a, 1.0 / d);
}

double roundTo(double a, double b) {
  const double d = roundHalfEven(b);
  const double scale = std::pow(10.0, d);
  const double t = a * scale;
  const double f = std::floor(t);
  return t - f > 0.5 ? (f + 1) / scale : f / scale;
}

double erfSeries(double a) {
  // Erf is odd. The series below is odd bit for bit, but for large negative arguments its 200
  // terms no longer reach the sum (Erf(-30) came out as 0), so those take the other branch.
  if (a < -2)
    return -erfSeries(-a);
  if (a <= 2) {
    const double q = 2 * a * a;
    double term = 1.0, s = 0.0;
    for (int j = 0; j <= 199; ++j) {
      if (j > 0)
        term = term * q / (2 * j + 1);
      s += term;
      if (term < 1e-15)
        break;
    }
    return 2 * s * a * std::exp(-a * a) / std::sqrt(kPi);
  }
  double v = 0, c = 1, d = 0, e = 0, f = 1;
  for (int m = 1; m <= 400; ++m) {
    const double w = (2 - (m % 2)) * a;
    const double h = w * d + m * f;
    const double g = w * c + m * e;
    const double l = h / g;
    if (std::fabs(l - v) < 1e-15) {
      v = l;
      break;
    }
    v = l;
    e = c;
    c = g;
    f = d;
    d = h;
  }
  return 1 - 2 * std::exp(-a * a) / (2 * a + v) / std::sqrt(kPi);
}

// Lanczos approximation, kept as mantissa M and decimal exponent E so that large arguments
// stay in range: Gamma(a) = M x 10^E.
void gammaParts(double a, double &M, double &E) {
  static constexpr double c[15] = {0.999999999999997,    57.1562356658629,     -59.5979603554755,
                                   14.1360979747417,     -0.49191381609762,    3.39946499848119e-5,
                                   4.65236289270486e-5,  -9.83744753048796e-5, 1.58088703224912e-4,
                                   -2.10264441724105e-4, 2.17439618115213e-4,  -1.64318106536764e-4,
                                   8.44182239838528e-5,  -2.61908384015814e-5, 3.68991826595316e-6};
  constexpr double g = 4.7421875;
  const double x = a - 1;
  double S = c[0];
  for (int i = 1; i < 15; ++i)
    S += c[i] / (x + i);
  S = S * std::sqrt(6.28318530717959) / std::exp(g);
  const double L = std::log((x + g + 0.5) / kE) * (x + 0.5) / std::log(10.0);
  E = std::floor(L);
  M = std::pow(10.0, L - E) * S;
  const double D = std::floor(std::log10(M));
  M = M * std::pow(10.0, -D);
  E = E + D;
}

double gammaFn(double a) {
  double M, E;
  gammaParts(a, M, E);
  return M * std::pow(10.0, E);
}

double gammaLn(double a) {
  double M, E;
  gammaParts(a, M, E);
  return std::log(M) + E * std::log(10.0);
}

double digamma(double a) {
  static constexpr double B[11] = {1.0 / 6,       -1.0 / 30,       1.0 / 42,      -1.0 / 30,
                                   5.0 / 66,      -691.0 / 2730,   7.0 / 6,       -3617.0 / 510,
                                   43867.0 / 798, -174611.0 / 330, 854513.0 / 138};
  double y = a - 1;
  if (a <= 8)
    y += 8;
  double s = 0;
  for (int i = 1; i <= 11; ++i)
    s += B[i - 1] / (i * std::pow(y, 2 * i));
  double psi = std::log(y) + 0.5 * (1 / y - s);
  if (a <= 8)
    for (int i = 0; i <= 7; ++i)
      psi -= 1 / (a + i);
  return psi;
}

double zeta(double s) {
  double sum = 0;
  for (int n = 0; n <= 1000; ++n) {
    double binom = 1, inner = 0;
    for (int j = 0; j <= n; ++j) {
      inner += ((j % 2) ? -binom : binom) / std::pow(j + 1.0, s);
      binom = binom * (n - j) / (j + 1);
    }
    const double t = std::pow(2.0, -(n + 1.0)) * inner;
    sum += t;
    if (std::fabs(t) < 1e-16)
      break;
  }
  return sum / (1 - std::pow(2.0, 1 - s));
}

double ei(double a) {
  if (a <= 0)
    return 0;
  if (a < 1e-30)
    return std::log(a) + kEulerGamma;
  if (a <= -std::log(1e-15)) {
    double t = 1, sum = 0;
    for (int j = 1; j <= 100; ++j) {
      t = t * a / j;
      sum += t / j;
      if (t / j < 1e-15 * sum)
        break;
    }
    return sum + std::log(a) + kEulerGamma;
  }
  double u = 1, sum = 0;
  for (int i = 1; i <= 100; ++i) {
    const double w = u * i / a;
    if (w < 1e-15)
      break;
    if (w >= u) {
      sum -= u;
      break;
    }
    u = w;
    sum += w;
  }
  return std::exp(a) * (1 + sum) / a;
}

double asinRaw(double a) {
  if (std::fabs(a) != 1)
    return std::atan(a / std::sqrt(1 - a * a));
  return sgn(a) * kPi / 2;
}

double acosRaw(double a) {
  if (a == 1)
    return 0;
  if (a == -1)
    return kPi;
  return std::atan(-a / std::sqrt(1 - a * a)) + 2 * std::atan(1.0);
}

double sinh_(double a) {
  return (std::exp(a) - std::exp(-a)) / 2;
}
double cosh_(double a) {
  return (std::exp(a) + std::exp(-a)) / 2;
}
double tanh_(double a) {
  return (std::exp(a) - std::exp(-a)) / (std::exp(a) + std::exp(-a));
}
double asinh_(double a) {
  return std::log(a + std::sqrt(a * a + 1));
}
double acosh_(double a) {
  return std::log(a + std::sqrt(a * a - 1));
}
double atanh_(double a) {
  return std::log((1 + a) / (1 - a)) / 2;
}

bool asBool(double v) {
  return v != 0;
}
double fromBool(bool b) {
  return b ? 1.0 : 0.0;
}

} // namespace

namespace {

struct FunctionEntry {
  const char *name; // compared without regard to case
  Op op;
  int args;
};

constexpr FunctionEntry kFunctions[] = {
    {"Abs", Op::Abs, 1},         {"Sgn", Op::Sgn, 1},         {"Int", Op::Int, 1},
    {"Fix", Op::Fix, 1},         {"Dec", Op::Dec, 1},         {"Sqr", Op::Sqr, 1},
    {"Cbr", Op::Cbr, 1},         {"Exp", Op::Exp, 1},         {"Ln", Op::Ln, 1},
    {"Log", Op::Log, 1},         {"Rnd", Op::Rnd, 1},         {"Fact", Op::Fact, 1},
    {"Not", Op::Not, 1},         {"Sin", Op::Sin, 1},         {"Cos", Op::Cos, 1},
    {"Tan", Op::Tan, 1},         {"Csc", Op::Csc, 1},         {"Sec", Op::Sec, 1},
    {"Cot", Op::Cot, 1},         {"Atn", Op::Atn, 1},         {"Asin", Op::Asin, 1},
    {"Acos", Op::Acos, 1},       {"Acsc", Op::Acsc, 1},       {"Asec", Op::Asec, 1},
    {"Acot", Op::Acot, 1},       {"Sinh", Op::Sinh, 1},       {"Cosh", Op::Cosh, 1},
    {"Tanh", Op::Tanh, 1},       {"Csch", Op::Csch, 1},       {"Sech", Op::Sech, 1},
    {"Coth", Op::Coth, 1},       {"Asinh", Op::Asinh, 1},     {"Acosh", Op::Acosh, 1},
    {"Atanh", Op::Atanh, 1},     {"Acsch", Op::Acsch, 1},     {"Asech", Op::Asech, 1},
    {"Acoth", Op::Acoth, 1},     {"Rad", Op::Rad, 1},         {"Deg", Op::Deg, 1},
    {"Grad", Op::Grad, 1},       {"Erf", Op::Erf, 1},         {"Gamma", Op::Gamma, 1},
    {"Gammaln", Op::Gammaln, 1}, {"Digamma", Op::Digamma, 1}, {"Zeta", Op::Zeta, 1},
    {"Ei", Op::Ei, 1},           {"Min", Op::Min, 2},         {"Max", Op::Max, 2},
    {"Mod", Op::Mod, 2},         {"Mcd", Op::Gcd, 2},         {"Gcd", Op::Gcd, 2},
    {"Mcm", Op::Lcm, 2},         {"Lcm", Op::Lcm, 2},         {"Comb", Op::Comb, 2},
    {"Root", Op::Root, 2},       {"Round", Op::Round, 2},     {"Beta", Op::Beta, 2},
    {"And", Op::And, 2},         {"Or", Op::Or, 2},           {"Xor", Op::Xor, 2},
    {"Nand", Op::Nand, 2},       {"Nor", Op::Nor, 2},         {"NXor", Op::NXor, 2},
};

const FunctionEntry *findFunction(const QString &name) {
  for (const FunctionEntry &f : kFunctions)
    if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
      return &f;
  return nullptr;
}

Op comparisonOp(const QString &text) {
  if (text == u">")
    return Op::Gt;
  if (text == u">=" || text == u"=>")
    return Op::Ge;
  if (text == u"<")
    return Op::Lt;
  if (text == u"<=" || text == u"=<")
    return Op::Le;
  if (text == u"=")
    return Op::Eq;
  if (text == u"<>")
    return Op::Ne;
  return Op::BadCompare; // accepted by the parser, refused when evaluated
}

bool isOperator(Op op) {
  return op <= Op::BadCompare;
}

// Whole number of an angle part; anything else counts as 0.
double angleField(QStringView s) {
  if (s.isEmpty())
    return 0;
  for (QChar c : s)
    if (!isAsciiDigit(c))
      return 0;
  return plainNumberValue(s);
}

} // namespace

FormulaError::FormulaError(int number_, const QString &description_)
    : number(number_), source(QCoreApplication::translate("clsMathParser", "Formuła matematyczna")),
      description(description_), what_(description_.toUtf8()) {}

QString clsMathParser::VarName(int i) const {
  return i >= 1 && i <= VarTop() ? names_[static_cast<std::size_t>(i - 1)] : QString();
}

QString clsMathParser::AngleUnit() const {
  switch (angleUnit_) {
  case 1:
    return QStringLiteral("DEG");
  case 2:
    return QStringLiteral("GRAD");
  default:
    return QStringLiteral("RAD");
  }
}

void clsMathParser::AngleUnit(const QString &unit) {
  const QString u = unit.toUpper();
  if (u == u"DEG") {
    angleUnit_ = 1;
    angleFactor_ = kPi / 180;
  } else if (u == u"GRAD") {
    angleUnit_ = 2;
    angleFactor_ = kPi / 200;
  } else {
    angleUnit_ = 0;
    angleFactor_ = 1.0;
  }
}

bool clsMathParser::StoreExpression(const QString &text) {
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ')
    ++from;
  while (to > from && text[to - 1] == u' ')
    --to;
  expression_ = text.mid(from, to - from);
  ops_.clear();
  names_.clear();
  store_.clear();
  steps_.clear();
  stepOp_.clear();
  error_.clear();
  AngleUnit(QString());
  parsed_ = parse();
  store_.assign(names_.size(), 0.0); // variables found before a failure still take values
  if (parsed_)
    buildPlan();
  return parsed_;
}

bool clsMathParser::fail(const QString &message) {
  error_ = message;
  return false;
}

bool clsMathParser::addOperation(const QString &name, Op op, int args, std::int64_t priority,
                                 int position) {
  if (static_cast<int>(ops_.size()) >= MaxOperations)
    return fail(
        QCoreApplication::translate("clsMathParser", "Zbyt wiele operacji (ponad %1) w pozycji %2")
            .arg(MaxOperations)
            .arg(position));
  Operation o;
  o.name = name;
  o.op = op;
  o.args = args;
  o.priority = priority;
  o.position = position;
  ops_.push_back(o);
  return true;
}

bool clsMathParser::resolveOperand(const QString &text, Slot &slot) {
  slot = Slot{};
  // Named constant.
  if (text.compare(u"pi", Qt::CaseInsensitive) == 0 || text.endsWith(u'#')) {
    const QString name = text.endsWith(u'#') ? text.chopped(1) : text;
    for (const Constant &c : kConstants) {
      if (name == QStringView(c.name)) {
        slot.value = c.value;
        return true;
      }
    }
    return fail(QCoreApplication::translate("clsMathParser", "Nieznana stała: %1").arg(name));
  }
  // Number with a unit, e.g. 12mm or 5kHz.
  {
    qsizetype j = 0;
    const qsizetype n = text.size();
    while (j < n) {
      const QChar c = text[j];
      if (isAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.') {
        ++j;
      } else if ((c == u'e' || c == u'E') && j + 1 < n &&
                 (isAsciiDigit(text[j + 1]) || text[j + 1] == u'+' || text[j + 1] == u'-')) {
        ++j;
      } else {
        break;
      }
    }
    const QStringView number = QStringView(text).left(j);
    const QStringView unit = QStringView(text).mid(j);
    if (!unit.isEmpty() && unit[0].isLetter() && isPlainNumber(number)) {
      std::optional<double> factor = unitFactor(unit);
      int exponent = 0;
      if (!factor && unit.size() >= 2) {
        if (const auto p = prefixExponent(unit[0])) {
          factor = unitFactor(unit.mid(1));
          exponent = *p;
        }
      }
      if (factor) {
        slot.value = plainNumberValue(number) * *factor * std::pow(10.0, exponent);
        return true;
      }
    }
  }
  // Plain number.
  if (isPlainNumber(text)) {
    slot.value = plainNumberValue(text);
    return true;
  }
  // Angle in degrees, minutes and seconds.
  if (text.contains(u'\u00B0') || text.contains(u'\'') || text.contains(u'"')) {
    double deg = 0, min = 0, sec = 0;
    qsizetype pos = 0;
    const QStringView t(text);
    if (const qsizetype d = text.indexOf(u'\u00B0'); d >= 0) {
      deg = angleField(t.mid(0, d));
      pos = d + 1;
    }
    if (const qsizetype m = text.indexOf(u'\'', pos); m >= 0) {
      min = angleField(t.mid(pos, m - pos));
      pos = m + 1;
    }
    if (const qsizetype s = text.indexOf(u'"', pos); s >= 0)
      sec = angleField(t.mid(pos, s - pos));
    if (min <= 60 && sec <= 60) {
      slot.value = deg + (min + sec / 60) / 60;
      return true;
    }
  }
  // Variable.
  const QChar first = text.isEmpty() ? QChar() : text[0];
  if ((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z') || first == u'_') {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == text) {
        slot.var = static_cast<int>(i);
        return true;
      }
    }
    if (static_cast<int>(names_.size()) >= MaxVariables)
      return fail(
          QCoreApplication::translate("clsMathParser", "Zbyt wiele zmiennych - błąd wewnętrzny!"));
    names_.push_back(text);
    slot.var = static_cast<int>(names_.size() - 1);
    return true;
  }
  return fail(
      QCoreApplication::translate("clsMathParser", "Zmienna nie może zaczynać się liczbą: %1")
          .arg(text));
}

bool clsMathParser::parse() {
  const QString &t = expression_;
  if (t.count(u'|') % 2 != 0)
    return fail(QCoreApplication::translate("clsMathParser",
                                            "Nieprawidłowe oznaczenie wartości absolutnej!"));

  std::int64_t level = 0;
  QString operand;
  QString pending2; // name of the two-argument function waiting for its ";"
  Op pending2Op = Op::Min;
  bool comparing = false; // the last non-blank character belonged to a comparison
  QChar previous;         // the last non-blank character

  // Creates an operation whose first argument is the pending operand.
  auto withOperand = [&](const QString &name, Op op, int args, std::int64_t priority, int position,
                         bool keepOperand = false) -> bool {
    if (operand.isEmpty())
      return fail(QCoreApplication::translate("clsMathParser", "Brak argumentu"));
    Slot s;
    if (!resolveOperand(operand, s) || !addOperation(name, op, args, priority, position))
      return false;
    ops_.back().arg[0] = s;
    if (!keepOperand)
      operand.clear();
    return true;
  };

  for (qsizetype k = 0; k < t.size(); ++k) {
    const QChar ch = t[k];
    const int n = static_cast<int>(k + 1);
    if (ch == u' ')
      continue;
    const bool wasComparing = comparing;
    comparing = false;
    const QChar before = previous;
    previous = ch;
    switch (ch.unicode()) {
    case u'(':
    case u'[':
    case u'{':
      if (!operand.isEmpty()) {
        const FunctionEntry *f = findFunction(operand);
        if (!f)
          return fail(QCoreApplication::translate("clsMathParser",
                                                  "Funkcja <%1> nieznany argument w pozycji %2")
                          .arg(operand)
                          .arg(n));
        if (f->args == 1) {
          if (!addOperation(operand, f->op, 1, 10 * level + 10, n))
            return false;
        } else {
          pending2 = operand;
          pending2Op = f->op;
        }
        operand.clear();
      }
      ++level;
      break;
    case u')':
    case u']':
    case u'}':
      if (--level < 0)
        return fail(
            QCoreApplication::translate("clsMathParser", "Różna liczba nawiasów w pozycji %1")
                .arg(n));
      break;
    case u'|':
      if (operand.isEmpty()) {
        if (!addOperation(QStringLiteral("abs"), Op::Abs, 1, 10 * level + 10, n))
          return false;
        ++level;
      } else if (--level < 0) {
        return fail(
            QCoreApplication::translate("clsMathParser", "Różna liczba nawiasów w pozycji: %1")
                .arg(n));
      }
      break;
    case u'+':
    case u'-':
      if (isMantissaWaiting(operand) || before == u'^') {
        operand += ch;
      } else {
        // A sign without a left operand works on 0.
        if (operand.isEmpty())
          operand = QStringLiteral("0");
        if (!withOperand(QString(ch), ch == u'+' ? Op::Add : Op::Sub, 2, 10 * level + 2, n))
          return false;
      }
      break;
    case u'*':
    case u'/':
    case u'\\': {
      const Op op = ch == u'*' ? Op::Mul : (ch == u'/' ? Op::Div : Op::IntDiv);
      if (!withOperand(QString(ch), op, 2, 10 * level + 3, n))
        return false;
      break;
    }
    case u'^':
      if (!withOperand(QString(ch), Op::Pow, 2, 10 * level + 4, n))
        return false;
      break;
    case u'!':
    case u'%':
      if (!withOperand(QString(ch), ch == u'!' ? Op::Factorial : Op::Percent, 1, 10 * level + 9, n,
                       true))
        return false;
      break;
    case u';':
      if (pending2.isEmpty())
        return fail(
            QCoreApplication::translate("clsMathParser", "Błąd składniowy w pozycji: %1").arg(n));
      if (!withOperand(pending2, pending2Op, 2, 10 * level, n))
        return false;
      pending2.clear();
      break;
    case u'=':
    case u'<':
    case u'>':
      if (wasComparing) {
        ops_.back().name += ch;
      } else if (!withOperand(QString(ch), Op::BadCompare, 2, 10 * level + 1, n)) {
        return false;
      }
      comparing = true;
      break;
    case u'x':
    case u'y':
    case u'z':
    case u'X':
    case u'Y':
    case u'Z':
      // A number directly before a coordinate letter multiplies it: 2X1 is 2*X1.
      if (isPlainNumber(operand)) {
        if (!withOperand(QStringLiteral("*"), Op::Mul, 2, 10 * level + 3, n))
          return false;
      }
      operand += ch;
      break;
    default:
      operand += ch;
      break;
    }
  }

  if (level > 0)
    return fail(QCoreApplication::translate("clsMathParser", "Brakuje nawiasów zamykających"));
  if (ops_.empty()) {
    // A lone operand is 0 + operand.
    if (!addOperation(QStringLiteral("+"), Op::Add, 2, 2, 1))
      return false;
  }
  for (Operation &o : ops_)
    if (isOperator(o.op) && o.op >= Op::Gt)
      o.op = comparisonOp(o.name);
  for (std::size_t i = 0; i + 1 < ops_.size(); ++i)
    ops_[i].arg[ops_[i].args - 1] = ops_[i + 1].arg[0];
  if (operand.isEmpty())
    return fail(QCoreApplication::translate("clsMathParser", "Brak argumentu"));
  Operation &lastOp = ops_.back();
  return resolveOperand(operand, lastOp.arg[lastOp.args - 1]);
}

void clsMathParser::buildPlan() {
  const int count = static_cast<int>(ops_.size());
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    order[static_cast<std::size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [this](int x, int y) {
    return ops_[static_cast<std::size_t>(x)].priority > ops_[static_cast<std::size_t>(y)].priority;
  });

  // Neighbours in text order among the operations that have no target yet.
  std::vector<int> left(static_cast<std::size_t>(count)), right(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    left[static_cast<std::size_t>(i)] = i - 1;
    right[static_cast<std::size_t>(i)] = i + 1 < count ? i + 1 : -1;
  }
  for (int i : order) {
    Operation &o = ops_[static_cast<std::size_t>(i)];
    const int l = left[static_cast<std::size_t>(i)];
    const int r = right[static_cast<std::size_t>(i)];
    if (r >= 0 && (l < 0 || ops_[static_cast<std::size_t>(r)].priority >
                                ops_[static_cast<std::size_t>(l)].priority)) {
      o.target = r;
      o.targetSlot = 0;
    } else if (l >= 0) {
      o.target = l;
      o.targetSlot = ops_[static_cast<std::size_t>(l)].args - 1;
    } else {
      o.target = -1;
    }
    if (o.target >= 0)
      ops_[static_cast<std::size_t>(o.target)].arg[o.targetSlot].var = -1;
    if (l >= 0)
      right[static_cast<std::size_t>(l)] = r;
    if (r >= 0)
      left[static_cast<std::size_t>(r)] = l;
  }

  std::vector<int> stepOf(static_cast<std::size_t>(count));
  for (int s = 0; s < count; ++s)
    stepOf[static_cast<std::size_t>(order[static_cast<std::size_t>(s)])] = s;
  const int varCount = VarTop();
  auto slotIndex = [varCount](int step, int slot) { return varCount + 2 * step + slot; };
  store_.assign(static_cast<std::size_t>(varCount + 2 * count + 1), 0.0);
  const int spare = varCount + 2 * count;
  steps_.resize(static_cast<std::size_t>(count));
  stepOp_ = order;
  for (int s = 0; s < count; ++s) {
    const int i = order[static_cast<std::size_t>(s)];
    const Operation &o = ops_[static_cast<std::size_t>(i)];
    Step &st = steps_[static_cast<std::size_t>(s)];
    st.op = o.op;
    st.out =
        o.target >= 0 ? slotIndex(stepOf[static_cast<std::size_t>(o.target)], o.targetSlot) : spare;
    for (int a = 0; a < 2; ++a) {
      // A slot that refers to a variable reads the variable's cell; any other slot reads its
      // own cell, which holds a number or receives another step's result.
      const Slot &slot = o.arg[a < o.args ? a : 0];
      st.in[a] = slot.var >= 0 ? slot.var : slotIndex(s, a < o.args ? a : 0);
      store_[static_cast<std::size_t>(slotIndex(s, a))] = o.arg[a].value;
    }
  }
  for (int s = 0; s < count; ++s) {
    const int i = order[static_cast<std::size_t>(s)];
    Step &st = steps_[static_cast<std::size_t>(s)];
    st.percentBase = -1;
    if (st.op == Op::Percent && i > 0) {
      const Op before = ops_[static_cast<std::size_t>(i - 1)].op;
      if (before == Op::Add || before == Op::Sub || before == Op::Mul || before == Op::Div)
        st.percentBase =
            steps_[static_cast<std::size_t>(stepOf[static_cast<std::size_t>(i - 1)])].in[0];
    }
  }
}

double clsMathParser::Eval() {
  if (!parsed_)
    throw FormulaError(1001, error_);
  return run(1001);
}

double clsMathParser::Eval1(double x) {
  if (!parsed_)
    throw FormulaError(1002, error_);
  if (names_.size() >= 2) {
    error_ = QCoreApplication::translate("clsMathParser", "Za durzo parametrów!");
    throw FormulaError(1002, error_);
  }
  if (names_.empty())
    return run(1002);
  // x stands in for the one variable; the variable keeps its own value.
  const double kept = store_[0];
  store_[0] = x;
  try {
    const double r = run(1002);
    store_[0] = kept;
    return r;
  } catch (...) {
    store_[0] = kept;
    throw;
  }
}

double clsMathParser::run(int errorNumber) {
  const double k = angleFactor_;
  double *const v = store_.data();
  const Step *const steps = steps_.data();
  const int count = static_cast<int>(steps_.size());
  double r = 0;
  for (int s = 0; s < count; ++s) {
    const Step &st = steps[s];
    const double a = v[st.in[0]];
    const double b = v[st.in[1]];
    switch (st.op) {
    case Op::Add:
      r = a + b;
      break;
    case Op::Sub:
      r = a - b;
      break;
    case Op::Mul:
      r = a * b;
      break;
    case Op::Div:
      r = a / b;
      break;
    case Op::IntDiv:
      r = std::trunc(roundHalfEven(a) / roundHalfEven(b));
      break;
    case Op::Pow:
      // x*x is exactly what pow gives for a square, only cheaper.
      r = b == 2.0 ? a * a : std::pow(a, b);
      break;
    case Op::Gt:
      r = fromBool(a > b);
      break;
    case Op::Ge:
      r = fromBool(a >= b);
      break;
    case Op::Lt:
      r = fromBool(a < b);
      break;
    case Op::Le:
      r = fromBool(a <= b);
      break;
    case Op::Eq:
      r = fromBool(a == b);
      break;
    case Op::Ne:
      r = fromBool(a != b);
      break;
    case Op::BadCompare:
      r = kNaN;
      break;
    case Op::Percent: {
      const double p = st.percentBase >= 0 ? v[st.percentBase] : 0.0;
      r = p != 0 ? p * a / 100 : a / 100;
      break;
    }
    case Op::Factorial:
    case Op::Fact:
      r = factorial(a);
      break;
    case Op::Abs:
      r = std::fabs(a);
      break;
    case Op::Sgn:
      r = sgn(a);
      break;
    case Op::Int:
      r = std::floor(a);
      break;
    case Op::Fix:
      r = std::trunc(a);
      break;
    case Op::Dec:
      r = a - std::trunc(a);
      break;
    case Op::Sqr:
      r = std::sqrt(a);
      break;
    case Op::Cbr:
      r = sgn(a) * std::pow(std::fabs(a), 0.3333333333333333);
      break;
    case Op::Exp:
      r = std::exp(a);
      break;
    case Op::Ln:
      r = std::log(a);
      break;
    case Op::Log:
      r = std::log(a) / std::log(10.0);
      break;
    case Op::Rnd:
      r = a * static_cast<double>(nextRandom());
      break;
    case Op::Not:
      r = fromBool(a == 0);
      break;
    case Op::Sin:
      r = std::sin(k * a);
      break;
    case Op::Cos:
      r = std::cos(k * a);
      break;
    case Op::Tan:
      r = std::tan(k * a);
      break;
    case Op::Csc:
      r = 1 / std::sin(k * a);
      break;
    case Op::Sec:
      r = 1 / std::cos(k * a);
      break;
    case Op::Cot:
      r = 1 / std::tan(k * a);
      break;
    case Op::Atn:
      r = std::atan(a) / k;
      break;
    case Op::Asin:
      r = asinRaw(a) / k;
      break;
    case Op::Acos:
      r = acosRaw(a) / k;
      break;
    case Op::Acsc:
      r = asinRaw(1 / a) / k;
      break;
    case Op::Asec:
      r = acosRaw(1 / a) / k;
      break;
    case Op::Acot:
      r = (1.570796326794895 - std::atan(a)) / k;
      break;
    case Op::Sinh:
      r = sinh_(a);
      break;
    case Op::Cosh:
      r = cosh_(a);
      break;
    case Op::Tanh:
      r = tanh_(a);
      break;
    case Op::Csch:
      r = 1 / sinh_(a);
      break;
    case Op::Sech:
      r = 1 / cosh_(a);
      break;
    case Op::Coth:
      r = 1 / tanh_(a);
      break;
    case Op::Asinh:
      r = asinh_(a);
      break;
    case Op::Acosh:
      r = acosh_(a);
      break;
    case Op::Atanh:
      r = atanh_(a);
      break;
    case Op::Acsch:
      r = asinh_(1 / a);
      break;
    case Op::Asech:
      r = acosh_(1 / a);
      break;
    case Op::Acoth:
      r = atanh_(1 / a);
      break;
    case Op::Rad:
      r = a / k;
      break;
    case Op::Deg:
      r = a / k * kPi / 180;
      break;
    case Op::Grad:
      r = a / k * kPi / 200;
      break;
    case Op::Erf:
      r = erfSeries(a);
      break;
    case Op::Gamma:
      r = gammaFn(a);
      break;
    case Op::Gammaln:
      r = gammaLn(a);
      break;
    case Op::Digamma:
      r = digamma(a);
      break;
    case Op::Zeta:
      r = zeta(a);
      break;
    case Op::Ei:
      r = ei(a);
      break;
    case Op::Min:
      r = a < b ? a : b;
      break;
    case Op::Max:
      r = a > b ? a : b;
      break;
    case Op::Mod: {
      const double y = roundHalfEven(b);
      r = y == 0 ? kNaN : std::fmod(roundHalfEven(a), y);
      break;
    }
    case Op::Gcd:
      r = gcd(a, b);
      break;
    case Op::Lcm:
      r = a * b / gcd(a, b);
      break;
    case Op::Comb:
      r = comb(a, b);
      break;
    case Op::Root:
      r = root(a, b);
      break;
    case Op::Round:
      r = roundTo(a, b);
      break;
    case Op::Beta:
      r = std::exp(gammaLn(a) + gammaLn(b) - gammaLn(a + b));
      break;
    case Op::And:
      r = fromBool(asBool(a) && asBool(b));
      break;
    case Op::Or:
      r = fromBool(asBool(a) || asBool(b));
      break;
    case Op::Xor:
      r = fromBool(asBool(a) != asBool(b));
      break;
    case Op::Nand:
      r = fromBool(!(asBool(a) && asBool(b)));
      break;
    case Op::Nor:
      r = fromBool(!(asBool(a) || asBool(b)));
      break;
    case Op::NXor:
      r = fromBool(asBool(a) == asBool(b));
      break;
    }
    // Division by zero, overflow, a logarithm or root out of its domain and the explicit
    // errors all end here as a value that is not finite.
    if (!std::isfinite(r)) [[unlikely]]
      raise(s, errorNumber);
    v[st.out] = r;
  }
  return r;
}

void clsMathParser::raise(int step, int errorNumber) {
  const Step &st = steps_[static_cast<std::size_t>(step)];
  const Operation &o = ops_[static_cast<std::size_t>(stepOp_[static_cast<std::size_t>(step)])];
  const QString a = numberText(store_[static_cast<std::size_t>(st.in[0])]);
  const QString b = numberText(store_[static_cast<std::size_t>(st.in[1])]);
  QString what;
  if (isOperator(o.op))
    what = a + u' ' + o.name + u' ' + b;
  else if (o.args == 1)
    what = o.name + u'(' + a + u')';
  else
    what = o.name + u'(' + a + QStringLiteral(" , ") + b + u')';
  error_ = QCoreApplication::translate("clsMathParser", "Błąd przeliczania <%1> w pozycji:%2")
               .arg(what, QString::number(o.position));
  throw FormulaError(errorNumber, error_);
}

} // namespace imagomet::formula
