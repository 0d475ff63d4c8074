#pragma once
// Numbers as the operator sees them: reading typed or displayed texts back into numbers,
// showing numbers with the display patterns of the parameters ("0.000", "#,##0.0", ...),
// and splitting the geometric function form NAME(a;b;c).
//
// Everything shown uses the decimal separator of the default locale (QLocale()), so a Polish
// desktop shows "2,40"; NaLiczbe accepts both separators, so it reads every shown value back.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace imagomet::formula {

// Text to number: the first "," becomes ".", then the longest leading decimal number is read
// (optional sign, digits with one ".", optional exponent); 0 when there is none. Leading blanks
// are skipped, and a blank between digit groups ("1 234,5" as the Polish locale groups it) is
// passed over. The result is kept in single precision.
float NaLiczbe(const QString &text);

// The numeric rule of the dialogs' number check: optional sign, digits with at most one
// decimal separator ("," or "."), optional exponent, blanks around allowed; "" is no number.
bool isNumberText(const QString &text);

// The usual text of a number: at most 15 significant digits, no trailing zeros, the locale's
// decimal separator; below 1E-04 and from 1E+15 on the exponent form ("1,5E+20", "1E-05").
QString numberText(double value);

// Shows value with a display pattern: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal separator, "," anywhere in the whole part for digit grouping;
// text before the first and after the last placeholder is kept as written. Only the first
// ";"-separated section is used. Rounding is half away from zero on the value as written
// with 15 significant digits, so 2.675 shows as "2.68" whatever its binary form. A pattern
// without placeholders (also "") gives numberText(value).
QString formatNumber(double value, const QString &pattern);

// A results file keeps one decimal separator in all its lines, whatever the process's locale.
// The separator of a file's existing lines: that of the first decimal number in a value field
// (the third field on; date and time come first), the Polish comma for a file without one.
QChar SeparatorWynikow(const QStringList &linie);
// The part of it for one line: the separator of its first decimal value, nothing without one.
std::optional<QChar> SeparatorLinii(const QString &linia);
// A number's text with its decimal separator written as `separator`, whichever of "," and "."
// it had: a "," or "." before a digit is the decimal one when it is the last of them and no
// other of its kind comes before it; the others separate digit groups and become no-break
// spaces, which NaLiczbe passes over ("1,234.5" in the C locale). Text that is no number
// ("Błąd", a pattern's own words) stays as it is.
QString ZSeparatorem(const QString &tekst, QChar separator);

// A geometric function written NAME(a;b;c).
struct FunkcjaGeometryczna {
  QString nazwa;                     // upper-cased text before the first "("
  std::array<double, 3> argumenty{}; // leading numbers of the three ";"-pieces
  bool poprawna = false;             // false: no "(", no ")" after it, or fewer than 3 pieces
};

// Splits NAME(a;b;c); text after the first ")" is ignored and pieces beyond the third too.
// Without "(" the name is the whole upper-cased text and the form is not valid.
FunkcjaGeometryczna RozbierzFunkcje(const QString &formula);

} // namespace imagomet::formula
