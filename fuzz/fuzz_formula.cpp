// Stores arbitrary text as a formula, fills its variables with ordinary and extreme values,
// evaluates it in every angle unit, and passes the same text through the number texts.
// Any crash, sanitizer report or hang is a finding; FormulaError is the expected failure.
#include "formula/LiczbyTekst.h"
#include "formula/clsMathParser.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

double pickValue(std::uint8_t b, double raw) {
  switch (b % 10) {
  case 0:
    return 0.0;
  case 1:
    return 1.0;
  case 2:
    return -1.0;
  case 3:
    return 2.5;
  case 4:
    return std::numeric_limits<double>::max();
  case 5:
    return std::numeric_limits<double>::denorm_min();
  case 6:
    return std::numeric_limits<double>::infinity();
  case 7:
    return std::numeric_limits<double>::quiet_NaN();
  case 8:
    return -1e15;
  default:
    return raw;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 9)
    return 0;
  const std::uint8_t control = data[0];
  double raw;
  std::memcpy(&raw, data + 1, sizeof raw);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char *>(data + 9), static_cast<qsizetype>(size - 9));

  clsMathParser p;
  static const char *const units[] = {"RAD", "deg", "Grad"};
  if (p.StoreExpression(text)) {
    for (int i = 1; i <= p.VarTop(); ++i) {
      (void)p.VarName(i);
      p.VarValue(i, pickValue(static_cast<std::uint8_t>(control + i), raw));
    }
    p.VarValue(0, 1.0);
    p.VarValue(p.VarTop() + 1, 1.0);
    p.AngleUnit(QString::fromLatin1(units[control % 3]));
    try {
      (void)p.Eval();
    } catch (const FormulaError &e) {
      if (e.description.isEmpty() || e.description != p.ErrorDescription())
        __builtin_trap();
    }
    try {
      (void)p.Eval1(pickValue(control >> 4, raw));
    } catch (const FormulaError &) {
    }
  } else {
    if (p.ErrorDescription().isEmpty())
      __builtin_trap();
    try {
      (void)p.Eval();
      __builtin_trap(); // an expression that did not parse must not evaluate
    } catch (const FormulaError &) {
    }
  }

  (void)imagomet::formula::NaLiczbe(text);
  (void)imagomet::formula::isNumberText(text);
  (void)imagomet::formula::RozbierzFunkcje(text);
  (void)imagomet::formula::numberText(raw);
  (void)imagomet::formula::formatNumber(raw, text.left(64));
  return 0;
}
