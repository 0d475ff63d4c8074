#include "formula/LiczbyTekst.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace imagomet::formula {

namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Blanks a locale may put between digit groups.
bool isGroupBlank(QChar c) {
  return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// Parses an ASCII decimal number that has already been checked for shape.
double parseAscii(const std::string &s, bool negativeExponent) {
  const char *first = s.data();
  const char *last = s.data() + s.size();
  bool negative = false;
  if (first != last && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  double v = 0.0;
  const auto r = std::from_chars(first, last, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range)
    v = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
  else if (r.ec != std::errc())
    v = 0.0;
  return negative ? -v : v;
}

// A finite non-zero value written as d1.d2...d15 x 10^exponent.
struct Digits15 {
  bool negative = false;
  std::string digits; // exactly 15 characters '0'..'9', the first not '0'
  int exponent = 0;
};

Digits15 toDigits15(double value) {
  Digits15 d;
  d.negative = std::signbit(value);
  char buf[40];
  // "d.dddddddddddddde+XX": 15 significant digits, locale-independent.
  const auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string s(buf, r.ptr);
  const auto e = s.find('e');
  d.digits.reserve(15);
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.')
      d.digits.push_back(s[i]);
  d.exponent = std::stoi(s.substr(e + 1));
  return d;
}

QString decimalSeparator() {
  return QLocale().decimalPoint();
}

// Rounds |value| to `decimals` places, halves away from zero on its 15-digit form, and
// returns the result as the decimal digits of |value| x 10^decimals (no leading zeros,
// "" for zero).
std::string roundedScaled(double value, int decimals) {
  if (value == 0.0)
    return {};
  const Digits15 d = toDigits15(value);
  const long long keep = static_cast<long long>(d.exponent) + 1 + decimals;
  std::string kept;
  if (keep >= 15) {
    kept = d.digits + std::string(static_cast<std::size_t>(keep - 15), '0');
  } else if (keep >= 0) {
    kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
      int i = static_cast<int>(kept.size()) - 1;
      while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
        kept[static_cast<std::size_t>(i--)] = '0';
      if (i < 0)
        kept.insert(kept.begin(), '1');
      else
        ++kept[static_cast<std::size_t>(i)];
    }
  }
  const auto nz = kept.find_first_not_of('0');
  return nz == std::string::npos ? std::string() : kept.substr(nz);
}

bool isSeparator(QChar c) {
  return c == u'.' || c == u',';
}

// Where the decimal separator of a number's text stands, and which of its "," and "." only
// group digits. A separator counts when a digit follows it; the last one is decimal unless
// another of the same kind came earlier (then all of that kind are groups: "1,234,567").
struct Separatory {
  qsizetype dziesietny = -1;
  std::vector<qsizetype> grupy;
};

Separatory separatory(const QString &t) {
  Separatory s;
  std::vector<qsizetype> p;
  for (qsizetype i = 0; i + 1 < t.size(); ++i)
    if (isSeparator(t[i]) && isDigit(t[i + 1]))
      p.push_back(i);
  if (p.empty())
    return s;
  const QChar ostatni = t[p.back()];
  const bool powtorzony =
      std::count_if(p.begin(), p.end(), [&](qsizetype i) { return t[i] == ostatni; }) > 1;
  for (const qsizetype i : p)
    if (i == p.back() && !powtorzony)
      s.dziesietny = i;
    else if (i > 0 && isDigit(t[i - 1]))
      s.grupy.push_back(i);
  return s;
}

} // namespace

std::optional<QChar> SeparatorLinii(const QString &linia) {
  const QStringList pola = linia.split(u';');
  for (qsizetype i = 2; i < pola.size(); ++i) {
    const qsizetype d = separatory(pola[i]).dziesietny;
    if (d >= 0)
      return pola[i][d];
  }
  return std::nullopt;
}

QChar SeparatorWynikow(const QStringList &linie) {
  for (const QString &linia : linie)
    if (const auto z = SeparatorLinii(linia))
      return *z;
  return u',';
}

QString ZSeparatorem(const QString &tekst, QChar separator) {
  const Separatory s = separatory(tekst);
  QString w = tekst;
  if (s.dziesietny >= 0)
    w[s.dziesietny] = separator;
  for (const qsizetype i : s.grupy)
    w[i] = QChar(0x00A0);
  return w;
}

float NaLiczbe(const QString &text) {
  QString s = text;
  const qsizetype comma = s.indexOf(u',');
  if (comma >= 0)
    s[comma] = u'.';
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n && (s[i] == u' ' || s[i] == u'\t'))
    ++i;
  std::string buf;
  if (i < n && (s[i] == u'+' || s[i] == u'-'))
    buf.push_back(static_cast<char>(s[i++].unicode()));
  bool anyDigit = false;
  while (i < n) {
    if (isDigit(s[i])) {
      buf.push_back(static_cast<char>(s[i++].unicode()));
      anyDigit = true;
    } else if (anyDigit && isGroupBlank(s[i]) && i + 1 < n && isDigit(s[i + 1])) {
      ++i;
    } else {
      break;
    }
  }
  if (i < n && s[i] == u'.') {
    buf.push_back('.');
    ++i;
    while (i < n && isDigit(s[i])) {
      buf.push_back(static_cast<char>(s[i++].unicode()));
      anyDigit = true;
    }
  }
  if (!anyDigit)
    return 0.0f;
  bool negativeExponent = false;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype j = i + 1;
    const bool sign = j < n && (s[j] == u'+' || s[j] == u'-');
    if (sign)
      ++j;
    if (j < n && isDigit(s[j])) {
      negativeExponent = sign && s[i + 1] == u'-';
      buf.push_back('e');
      if (sign)
        buf.push_back(static_cast<char>(s[i + 1].unicode()));
      while (j < n && isDigit(s[j]))
        buf.push_back(static_cast<char>(s[j++].unicode()));
    }
  }
  return static_cast<float>(parseAscii(buf, negativeExponent));
}

bool isNumberText(const QString &text) {
  const QString s = text.trimmed();
  const qsizetype n = s.size();
  qsizetype i = 0;
  if (i < n && (s[i] == u'+' || s[i] == u'-'))
    ++i;
  bool digits = false;
  while (i < n && isDigit(s[i])) {
    ++i;
    digits = true;
  }
  if (i < n && (s[i] == u'.' || s[i] == u',')) {
    ++i;
    while (i < n && isDigit(s[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits)
    return false;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
      ++i;
    if (i >= n || !isDigit(s[i]))
      return false;
    while (i < n && isDigit(s[i]))
      ++i;
  }
  return i == n;
}

QString numberText(double value) {
  if (std::isnan(value))
    return QStringLiteral("NaN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
  if (value == 0.0)
    return QStringLiteral("0");
  const Digits15 d = toDigits15(value);
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  const QString sep = decimalSeparator();
  QString out = d.negative ? QStringLiteral("-") : QString();
  const int e = d.exponent;
  if (e > -5 && e < 15) {
    if (e >= 0) {
      const auto whole = static_cast<std::size_t>(e) + 1;
      if (digits.size() <= whole) {
        out += QString::fromLatin1(digits) + QString(whole - digits.size(), u'0');
      } else {
        out += QString::fromLatin1(digits.substr(0, whole)) + sep +
               QString::fromLatin1(digits.substr(whole));
      }
    } else {
      out += u'0' + sep + QString(-e - 1, u'0') + QString::fromLatin1(digits);
    }
  } else {
    out += QChar::fromLatin1(digits[0]);
    if (digits.size() > 1)
      out += sep + QString::fromLatin1(digits.substr(1));
    out += e < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QStringLiteral("%1").arg(std::abs(e), 2, 10, QChar(u'0'));
  }
  return out;
}

QString formatNumber(double value, const QString &pattern) {
  const QString section = pattern.section(u';', 0, 0);
  auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; };
  qsizetype first = -1, last = -1;
  bool anyDigitPlaceholder = false;
  for (qsizetype i = 0; i < section.size(); ++i) {
    if (isPlaceholder(section[i])) {
      if (first < 0)
        first = i;
      last = i;
    }
    if (section[i] == u'0' || section[i] == u'#')
      anyDigitPlaceholder = true;
  }
  if (!anyDigitPlaceholder || !std::isfinite(value))
    return numberText(value);

  const QString prefix = section.left(first);
  const QString suffix = section.mid(last + 1);
  const QString body = section.mid(first, last - first + 1);
  const qsizetype point = body.indexOf(u'.');
  const QString wholePart = point < 0 ? body : body.left(point);
  const QString fracPart = point < 0 ? QString() : body.mid(point + 1);
  const int minWhole = static_cast<int>(wholePart.count(u'0'));
  const bool grouping = wholePart.contains(u',');
  const int minFrac = static_cast<int>(fracPart.count(u'0'));
  const int maxFrac = minFrac + static_cast<int>(fracPart.count(u'#'));

  std::string scaled = roundedScaled(value, maxFrac);
  const bool isZero = scaled.empty();
  if (scaled.size() < static_cast<std::size_t>(maxFrac))
    scaled.insert(0, static_cast<std::size_t>(maxFrac) - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - static_cast<std::size_t>(maxFrac));
  std::string frac = scaled.substr(whole.size());
  if (whole.size() < static_cast<std::size_t>(minWhole))
    whole.insert(0, static_cast<std::size_t>(minWhole) - whole.size(), '0');
  while (frac.size() > static_cast<std::size_t>(minFrac) && frac.back() == '0')
    frac.pop_back();

  QString wholeText = QString::fromLatin1(whole);
  if (grouping) {
    const QString group = QLocale().groupSeparator();
    for (qsizetype i = wholeText.size() - 3; i > 0; i -= 3)
      wholeText.insert(i, group);
  }
  QString out = prefix;
  // A value that rounds to zero is shown without a sign.
  if (std::signbit(value) && !isZero)
    out += u'-';
  out += wholeText;
  if (!frac.empty())
    out += decimalSeparator() + QString::fromLatin1(frac);
  out += suffix;
  return out;
}

FunkcjaGeometryczna RozbierzFunkcje(const QString &formula) {
  FunkcjaGeometryczna f;
  const QString upper = formula.toUpper();
  const qsizetype open = upper.indexOf(u'(');
  if (open < 0) {
    f.nazwa = upper;
    return f;
  }
  f.nazwa = upper.left(open);
  const qsizetype close = upper.indexOf(u')', open + 1);
  if (close < 0)
    return f;
  const QStringList pieces = upper.mid(open + 1, close - open - 1).split(u';');
  if (pieces.size() < 3)
    return f;
  for (int i = 0; i < 3; ++i)
    f.argumenty[static_cast<std::size_t>(i)] = NaLiczbe(pieces[i]);
  f.poprawna = true;
  return f;
}

} // namespace imagomet::formula
