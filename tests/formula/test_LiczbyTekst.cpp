// Number texts: reading typed and shown numbers, the numeric check of the dialogs, showing
// values with display patterns in the C and Polish locales, and the geometric function form.
#include "formula/LiczbyTekst.h"

#include "LocaleScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace imagomet::formula;
using imagomet::test::LocaleScope;

// Only the first comma or dot is a decimal separator, and a second one ends the number ("1,5.7" is
// 1.5). A dangling exponent is ignored ("1.5e+" is 1.5). Blanks and no-break spaces between digits
// are skipped. "1e-60" underflows to 0 in single precision.
TEST(NaLiczbe, ReadsTheLeadingNumberAfterTheFirstComma) {
  struct {
    const char *text;
    float value;
  } const cases[] = {
      {"", 0},
      {"abc", 0},
      {"Błąd", 0},
      {"-", 0},
      {".", 0},
      {"2,40", 2.4f},
      {"2.40", 2.4f},
      {"  -3.5xyz", -3.5f},
      {"1,5,7", 1.5f},
      {"1,5.7", 1.5f},
      {"1.5e3", 1500},
      {"1.5E-2 mm", 0.015f},
      {"1.5e", 1.5f},
      {"1.5e+", 1.5f},
      {"+7", 7},
      {".5", 0.5f},
      {"5.", 5},
      {"-,5", -0.5f},
      {"12abc3", 12},
      {"0.1", 0.1f},
      {"1e-60", 0},
      {"1 234,5", 1234.5f},
      // the Polish locale groups digits with a no-break space
      {"1\u00A0234\u00A0567,25", 1234567.25f},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // The comparison is exact against float literals, so the result must round to the same
    // single-precision value.
    EXPECT_EQ(NaLiczbe(QString::fromUtf8(c.text)), c.value);
  }
  // Beyond single precision.
  EXPECT_EQ(NaLiczbe(QStringLiteral("1e39")), std::numeric_limits<float>::infinity());
  // Out-of-range input yields a signed infinity, not zero.
  EXPECT_EQ(NaLiczbe(QStringLiteral("-1e400")), -std::numeric_limits<float>::infinity());
}

// Stricter than NaLiczbe: the whole text must be one number, with blanks only around it. So
// "1.5e", "1 2" and "12a" are refused, although NaLiczbe reads a value from them.
TEST(IsNumberText, SignDigitsOneSeparatorExponentBlanksAround) {
  for (const char *yes :
       {"1", "-1", "+1.5", "1,5", " 2.5 ", "\t3\t", "1e5", "1.5E-3", ".5", "5.", ",5", "-0,5e+2"}) {
    SCOPED_TRACE(yes);
    EXPECT_TRUE(isNumberText(QString::fromLatin1(yes)));
  }
  for (const char *no : {"", " ", "abc", "1.2.3", "1,2,3", "1,5.3", "1.5e", "e5", "1 2", "--1", ".",
                         "+", "1e5.5", "12a"}) {
    SCOPED_TRACE(no);
    EXPECT_FALSE(isNumberText(QString::fromLatin1(no)));
  }
}

// The name is upper-cased, Polish letters included ("kąt3" gives "KĄT3"). Text after the closing
// parenthesis and a fourth argument are ignored. A non-numeric argument counts as 0 yet leaves the
// form valid. Fewer than three arguments, or no closing parenthesis, make it invalid while the
// name is still returned.
TEST(RozbierzFunkcje, SplitsNameAndThreeArguments) {
  struct {
    const char *formula;
    const char *name;
    bool valid;
    double a, b, c;
  } const cases[] = {
      {"ŚREDNICA3(1;2;3)", "ŚREDNICA3", true, 1, 2, 3},
      {"kąt3(4;5;6) + reszta", "KĄT3", true, 4, 5, 6},
      {"OśY3(7; 8 ;9;10)", "OŚY3", true, 7, 8, 9},
      {"KĄT3(1;2;W)", "KĄT3", true, 1, 2, 0},
      {"OŚX3(1;2)", "OŚX3", false, 0, 0, 0},
      {"OŚX3()", "OŚX3", false, 0, 0, 0},
      {"ŚREDNICA3(1;2;3", "ŚREDNICA3", false, 0, 0, 0},
      {"ŚREDNICA3", "ŚREDNICA3", false, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.formula);
    const FunkcjaGeometryczna f = RozbierzFunkcje(QString::fromUtf8(c.formula));
    EXPECT_EQ(f.nazwa, QString::fromUtf8(c.name));
    EXPECT_EQ(f.poprawna, c.valid);
    // Arguments of an invalid form are not checked.
    if (c.valid) {
      EXPECT_EQ(f.argumenty[0], c.a);
      EXPECT_EQ(f.argumenty[1], c.b);
      EXPECT_EQ(f.argumenty[2], c.c);
    }
  }
}

// The expected texts below are written for the C locale; in another locale "." becomes its
// decimal separator and "," its group separator.
class Shown : public ::testing::TestWithParam<const char *> {
protected:
  // The scope lives from SetUp to TearDown, so every check in a test body runs under the
  // parameter's locale.
  void SetUp() override { scope_ = std::make_unique<LocaleScope>(QString::fromLatin1(GetParam())); }
  void TearDown() override { scope_.reset(); }
  // Turns a C-locale text into the current default QLocale's form. For example, where the decimal
  // point is ',' and the group separator '.', "1,234.5" becomes "1.234,5".
  static QString local(const char *cText) {
    QString out;
    for (QChar c : QString::fromUtf8(cText))
      out += c == u'.' ? QLocale().decimalPoint() : (c == u',' ? QLocale().groupSeparator() : c);
    return out;
  }

private:
  std::unique_ptr<LocaleScope> scope_;
};

// Halves go away from zero even when the double lies just below the half: 2.675 and 1.005 are
// stored slightly under and still give 2.68 and 1.01. A value that rounds to zero loses its sign
// ("0.000", not "-0.000"). 9.9996 carries to "10.000". In a pattern, '#' marks an optional digit,
// ',' asks for grouping, and text after the digits is kept.
TEST_P(Shown, FormatRoundsHalvesAwayFromZero) {
  struct {
    double value;
    const char *pattern;
    const char *text;
  } const cases[] = {
      // halves, including those whose binary value lies just below the half
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {0.125, "0.00", "0.13"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {-1.005, "0.00", "-1.01"},
      {1.25, "0.0", "1.3"},
      {-1.25, "0.0", "-1.3"},
      {0.0005, "0.000", "0.001"},
      {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
      // ordinary values and the patterns of the parameters
      {2.4, "0.00", "2.40"},
      {static_cast<double>(2.5f - 0.1f), "0.00", "2.40"},
      {1.26, "0.0", "1.3"},
      {1.34, "0.0", "1.3"},
      {12.3456, "0.000", "12.346"},
      {9.9996, "0.000", "10.000"},
      {-0.0004, "0.000", "0.000"},
      {7, "0.000", "7.000"},
      {1e20, "0", "100000000000000000000"},
      // optional digits and grouping from a pattern of the SPC database
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {999.999, "#,##0.00", "1,000.00"},
      {-1234.5, "#,##0.0", "-1,234.5"},
      {0.5, "#.##", ".5"},
      {3, "0.##", "3"},
      {3.1, "0.0#", "3.1"},
      {3.14159, "0.0#", "3.14"},
      {42, "00000", "00042"},
      {2.5, "0.00 mm", "2.50 mm"},
      // no placeholder: the usual number text
      {42.5, "", "42.5"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.pattern);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), local(c.text));
  }
}

// Tolerance is half a unit of the last shown digit plus 1e-4. For "0" there are 0 decimals, so the
// bound is 0.5001. There 1000.5 shows as "1001" and reads back 0.5 off, just inside the bound.
TEST_P(Shown, NaLiczbeReadsBackWhatFormatShows) {
  for (const char *pattern : {"0.000", "0.0", "0.00", "0"}) {
    const int decimals = static_cast<int>(QString::fromLatin1(pattern).section(u'.', 1).size());
    for (double v : {2.4, -0.75, 13.125, 1000.5}) {
      SCOPED_TRACE(pattern);
      SCOPED_TRACE(v);
      const QString shown = formatNumber(v, QString::fromLatin1(pattern));
      EXPECT_NEAR(NaLiczbe(shown), v, 0.5 * std::pow(10.0, -decimals) + 1e-4);
    }
  }
  // Grouped digits read back where the group separator is a blank.
  if (QLocale().groupSeparator() != u",") {
    // Skipped where the group separator is a comma, since NaLiczbe would take the first comma as
    // the decimal point there. -1234567.5 is exact in single precision.
    EXPECT_EQ(NaLiczbe(formatNumber(-1234567.5, QStringLiteral("#,##0.00"))), -1234567.5f);
  }
}

// Fifteen significant digits, so 2/3 ends in ...667 and 0.1 + 0.2 shows as 0.3. A 15-digit integer
// stays plain while 1e15 switches to exponent form, as does anything below 0.0001. The exponent
// keeps its sign and at least two digits ("1E-05").
TEST_P(Shown, NumberTextHasFifteenDigitsAndTheExponentForm) {
  struct {
    double value;
    const char *text;
  } const cases[] = {
      {0, "0"},
      {1, "1"},
      {-1, "-1"},
      {0.5, "0.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {-2.5e-7, "-2.5E-07"},
      {1e300, "1E+300"},
      {std::numeric_limits<double>::infinity(), "Inf"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numberText(c.value), local(c.text));
  }
}

// A results file's separator: the first decimal value decides (date and time fields never do);
// a value keeps its digits and sign and only its separators change.
TEST(SeparatorWynikow, FirstDecimalValueDecidesAndValuesTakeIt) {
  // With no values the comma is the default. Date, time, integer, text and empty fields decide
  // nothing, so in the second list 30.5 decides the dot.
  EXPECT_EQ(SeparatorWynikow({}), u',');
  EXPECT_EQ(SeparatorWynikow({"2026-03-02;06:10;30;29", "2026-03-02;06:10;30.5"}), u'.');
  EXPECT_EQ(SeparatorWynikow({"2026-03-02;06:10;1,234,567;30,5", "x;y;1.5"}), u',');
  EXPECT_EQ(SeparatorWynikow({"2026-03-02;06:10;Błąd;;"}), u',');
  // When both separator kinds appear, the last one is the decimal separator and the other becomes
  // a no-break space. The same separator repeated, as in "1,234,567", is grouping. A single one,
  // as in "30.031", is decimal. Text that is not a number is returned unchanged.
  const QString nbsp(QChar(0x00A0));
  const struct {
    QString tekst, przecinek, kropka;
  } cases[] = {
      {"30.031", "30,031", "30.031"},
      {"-0,5", "-0,5", "-0.5"},
      {",25", ",25", ".25"},
      {"1,5E+20", "1,5E+20", "1.5E+20"},
      {"1,234.5", "1" + nbsp + "234,5", "1" + nbsp + "234.5"},
      {"1.234,5", "1" + nbsp + "234,5", "1" + nbsp + "234.5"},
      {"1" + nbsp + "234,5", "1" + nbsp + "234,5", "1" + nbsp + "234.5"},
      {"1,234,567", "1" + nbsp + "234" + nbsp + "567", "1" + nbsp + "234" + nbsp + "567"},
      {"Błąd", "Błąd", "Błąd"},
      {"12 szt.", "12 szt.", "12 szt."},
      {"", "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.tekst.toStdString());
    EXPECT_EQ(ZSeparatorem(c.tekst, u','), c.przecinek);
    EXPECT_EQ(ZSeparatorem(c.tekst, u'.'), c.kropka);
  }
}

// Every Shown test runs once for each locale in kLocales.
INSTANTIATE_TEST_SUITE_P(Locales, Shown, ::testing::ValuesIn(imagomet::test::kLocales));

} // namespace
