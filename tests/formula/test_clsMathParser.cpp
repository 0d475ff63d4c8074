// The formula language end to end: a table of formulas with their variables and the value or
// the exact error they must give, then the parts of the interface the table cannot show.
#include "formula/clsMathParser.h"

#include "LocaleScope.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace {

// Kind names the outcome a case expects: a value returned by Eval, a false return from
// StoreExpression with its error text, or a FormulaError thrown by Eval.
enum class Kind { Value, ParseError, EvalError };

// Expect holds one expected outcome. value is read only for Kind::Value and text only for the two
// error kinds, so the helpers below set the unused field to 0 or an empty string.
struct Expect {
  Kind kind;
  double value = 0;
  const char *text = "";
};
Expect val(double v) {
  return {Kind::Value, v, ""};
}
Expect parseErr(const char *t) {
  return {Kind::ParseError, 0, t};
}
Expect evalErr(const char *t) {
  return {Kind::EvalError, 0, t};
}

// Case pairs a formula, written as UTF-8, with values for its variables by exact name. Names the
// parser does not list are ignored. Listed variables missing from the map keep the 0.0 a fresh
// store gives them, as the Variables test shows.
struct Case {
  const char *formula;
  std::map<QString, double> vars;
  Expect expect;
};

// gtest finds this overload by argument-dependent lookup in the same namespace. It uses it to name
// a failing parameter by its formula instead of dumping the struct.
void PrintTo(const Case &c, std::ostream *os) {
  *os << c.formula;
}

// Stores, sets the variables by name and evaluates, checking the outcome against the case.
void check(const Case &c) {
  // Every case runs under the one test name, so the trace is what ties a failure message to its
  // formula.
  SCOPED_TRACE(c.formula);
  // Numbers inside evaluation error texts follow the locale, as the ErrorText suite shows. The
  // table's texts are written with ".", which is the C locale's decimal point.
  const imagomet::test::LocaleScope c_locale(QStringLiteral("C"));
  clsMathParser p;
  // StoreExpression parses the formula and returns false on a parse error, leaving the error text
  // in ErrorDescription.
  const bool parsed = p.StoreExpression(QString::fromUtf8(c.formula));
  // A parse-error case ends once the text matches, and Eval is not tried. The failed-parse test
  // further down covers Eval after a failed store.
  if (c.expect.kind == Kind::ParseError) {
    EXPECT_FALSE(parsed);
    EXPECT_EQ(p.ErrorDescription(), QString::fromUtf8(c.expect.text));
    return;
  }
  // ASSERT stops this case when a formula that should parse does not, so Eval never runs on a
  // failed store here.
  ASSERT_TRUE(parsed) << qPrintable(p.ErrorDescription());
  // Variables are numbered from 1 to VarTop in order of first appearance. Each is looked up by its
  // case-sensitive name, so for "2X1" variable 1 is X1 and receives 3.
  for (int i = 1; i <= p.VarTop(); ++i) {
    const auto it = c.vars.find(p.VarName(i));
    if (it != c.vars.end())
      p.VarValue(i, it->second);
  }
  // Eval either returns a value or throws FormulaError, and each branch first checks that this is
  // the outcome kind the case expects.
  try {
    const double r = p.Eval();
    // When a value arrives where an error was expected, the message shows the value, and ASSERT
    // leaves the function before the comparison.
    ASSERT_EQ(c.expect.kind, Kind::Value) << "evaluated to " << r;
    // The tolerance is 1e-12 absolute for magnitudes up to 1 and relative beyond that. For
    // example, expected 2598960 allows about 2.6e-6, which leaves room for rounded constants such
    // as kPi.
    EXPECT_NEAR(r, c.expect.value, 1e-12 * std::fmax(1.0, std::fabs(c.expect.value)));
  } catch (const FormulaError &e) {
    ASSERT_EQ(c.expect.kind, Kind::EvalError) << qPrintable(e.description);
    EXPECT_EQ(e.description, QString::fromUtf8(c.expect.text));
    // Errors thrown by Eval carry number 1001, while Eval1 uses 1002. The parser also keeps the
    // same text in ErrorDescription.
    EXPECT_EQ(e.number, 1001);
    EXPECT_EQ(e.source, QStringLiteral("Formuła matematyczna"));
    EXPECT_EQ(p.ErrorDescription(), e.description);
  }
}

// Each Case in the two suites below runs as its own instance of this single test.
class Formula : public ::testing::TestWithParam<Case> {};
TEST_P(Formula, GivesItsValueOrError) {
  check(GetParam());
}

// The value is pi to 15 significant digits, close enough for the 1e-12 relative tolerance used in
// check.
const double kPi = 3.14159265358979;

// Lexing, operands, priorities and the evaluation plan.
INSTANTIATE_TEST_SUITE_P(
    Language, Formula,
    ::testing::Values(
        // lone operands, blanks, implicit multiplication
        Case{"X1", {{"X1", 7}}, val(7)}, Case{"  X1 + 2  ", {{"X1", 1}}, val(3)},
        Case{"1 2", {}, val(12)}, Case{"2X1", {{"X1", 3}}, val(6)},
        Case{"2 X1", {{"X1", 3}}, val(6)}, Case{"1.5y2", {{"y2", 2}}, val(3)},
        Case{"2a", {}, parseErr("Zmienna nie może zaczynać się liczbą: 2a")},
        // absolute value in its three spellings
        Case{"abs(X1-X2)", {{"X1", 2}, {"X2", 5}}, val(3)},
        Case{"ABS(X1-X2)", {{"X1", 2}, {"X2", 5}}, val(3)},
        Case{"|X1-X2|", {{"X1", 2}, {"X2", 5}}, val(3)},
        Case{"|X1|-|X2|", {{"X1", -2}, {"X2", -5}}, val(-3)}, Case{"2*|0-3|", {}, val(6)},
        // two-argument functions: one pending at a time, dropped without its ";"
        Case{"max(X1;X2)", {{"X1", 2}, {"X2", 5}}, val(5)},
        Case{"Max(X1;Min(X2;X3))*2+P1", {{"X1", 1}, {"X2", 4}, {"X3", 3}, {"P1", 0.5}}, val(6.5)},
        Case{"max(X1)", {{"X1", 4}}, val(4)}, Case{"max(X1,X2)", {{"X1,X2", 9}}, val(9)},
        // signs, exponents and the operand 0 supplied for a sign
        Case{"1.5E-3*2", {}, val(0.003)}, Case{"2.5e+2", {}, val(250)}, Case{"2^-2", {}, val(0.25)},
        Case{"2^ -2", {}, val(0.25)}, Case{"-X1", {{"X1", 4}}, val(-4)}, Case{"-2^2", {}, val(-4)},
        Case{"2*-3", {}, val(-3)}, Case{"2*(-3)", {}, val(-6)}, Case{"2*-3+10", {}, val(7)},
        // priorities and left-associative targets
        Case{"a-b-c", {{"a", 10}, {"b", 3}, {"c", 2}}, val(5)}, Case{"2^3^2", {}, val(64)},
        Case{"a+b^c*d", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}, val(33)},
        Case{"a*b+c*d", {{"a", 2}, {"b", 3}, {"c", 4}, {"d", 5}}, val(26)},
        Case{"10/4*2", {}, val(5)}, Case{"(2+3)*4", {}, val(20)}, Case{"2+3*4", {}, val(14)},
        Case{"(1+2]", {}, val(3)}, Case{"{2*[3+1]}", {}, val(8)},
        Case{"((((((((((7))))))))))", {}, val(7)},
        // integer division rounds halves to even first
        Case{"7\\2", {}, val(3)}, Case{"-7\\2", {}, val(-3)}, Case{"2.5\\1", {}, val(2)},
        Case{"3.5\\1", {}, val(4)}, Case{"8\\3*2", {}, val(4)},
        // postfix factorial and percent
        Case{"5!+1", {}, val(121)}, Case{"3.7!", {}, val(6)}, Case{"0!", {}, val(1)},
        Case{"(2+3)!", {}, val(120)}, Case{"200+10%", {}, val(220)}, Case{"200-10%", {}, val(180)},
        Case{"50%", {}, val(0.5)}, Case{"0+10%", {}, val(0.1)}, Case{"-10%", {}, val(-0.1)},
        // the base of a percent is read when the percent runs, before "*" fills it
        Case{"2*3+10%", {}, val(6.3)},
        // comparisons
        Case{"3>2", {}, val(1)}, Case{"3<2", {}, val(0)}, Case{"2>=2", {}, val(1)},
        Case{"2=>2", {}, val(1)}, Case{"3<=2", {}, val(0)}, Case{"2=<2", {}, val(1)},
        Case{"2=2", {}, val(1)}, Case{"2<>2", {}, val(0)}, Case{"1+1=2", {}, val(1)},
        Case{"3==3", {}, evalErr("Błąd przeliczania <3 == 3> w pozycji:2")},
        Case{"3><1", {}, evalErr("Błąd przeliczania <3 >< 1> w pozycji:2")},
        // constants: case-sensitive, with "#"; pi also without
        Case{"pi#", {}, val(kPi)}, Case{"pi", {}, val(kPi)}, Case{"PI", {}, val(kPi)},
        Case{"Pi*2", {}, val(2 * kPi)}, Case{"e#", {}, val(2.71828182845905)},
        Case{"g#", {}, val(9.80665)}, Case{"G#", {}, val(6.672e-11)},
        Case{"c#*me#", {}, val(2.99792458e8 * 9.1093897e-31)},
        Case{"pI", {}, parseErr("Nieznana stała: pI")},
        Case{"pI#", {}, parseErr("Nieznana stała: pI")},
        Case{"E#", {}, parseErr("Nieznana stała: E")}, Case{"e", {{"e", 3}}, val(3)},
        // units and prefixes
        Case{"12mm", {}, val(0.012)}, Case{"1kg", {}, val(1)}, Case{"7g", {}, val(0.007)},
        Case{"5kHz", {}, val(5000)}, Case{"1.5bar", {}, val(1.5)}, Case{"2m", {}, val(2)},
        Case{"5ms", {}, val(0.005)}, Case{"3\u00B5s", {}, val(3e-6)}, Case{"3us", {}, val(3e-6)},
        Case{"2GPa", {}, val(2e9)}, Case{"4nF", {}, val(4e-9)}, Case{"1e3mm", {}, val(1)},
        Case{"2cm+1", {}, val(1.02)},
        Case{"5min", {}, parseErr("Zmienna nie może zaczynać się liczbą: 5min")},
        // angles in degrees, minutes, seconds
        Case{"12\u00B030'0\"", {}, val(12.5)}, Case{"10\u00B0", {}, val(10)},
        Case{"1\u00B00'36\"", {}, val(1.01)}, Case{"0\u00B030'", {}, val(0.5)},
        Case{"12\u00B070'", {}, parseErr("Zmienna nie może zaczynać się liczbą: 12°70'")},
        // the parse errors
        Case{"", {}, parseErr("Brak argumentu")}, Case{"5+", {}, parseErr("Brak argumentu")},
        Case{"*5", {}, parseErr("Brak argumentu")}, Case{"!", {}, parseErr("Brak argumentu")},
        Case{"Sqr()", {}, parseErr("Brak argumentu")},
        Case{"|X1", {}, parseErr("Nieprawidłowe oznaczenie wartości absolutnej!")},
        Case{"(1+2))", {}, parseErr("Różna liczba nawiasów w pozycji 6")},
        Case{"X1|+|X2", {}, parseErr("Różna liczba nawiasów w pozycji: 3")},
        Case{"(1+2", {}, parseErr("Brakuje nawiasów zamykających")},
        Case{"1;2", {}, parseErr("Błąd składniowy w pozycji: 2")},
        Case{"max(min(1;2);3)", {}, parseErr("Błąd składniowy w pozycji: 13")},
        Case{"foo(1)", {}, parseErr("Funkcja <foo> nieznany argument w pozycji 4")},
        Case{"2(3)", {}, parseErr("Funkcja <2> nieznany argument w pozycji 2")},
        Case{"1.2.3", {}, parseErr("Zmienna nie może zaczynać się liczbą: 1.2.3")}));

// Every function and the evaluation errors with their positions.
INSTANTIATE_TEST_SUITE_P(
    Functions, Formula,
    ::testing::Values(
        Case{"Sgn(-3)+Sgn(0)*10", {}, val(-1)}, Case{"Int(-2.5)", {}, val(-3)},
        Case{"Fix(-2.5)", {}, val(-2)}, Case{"Dec(-2.5)", {}, val(-0.5)},
        Case{"Sqr(16)", {}, val(4)}, Case{"Cbr(-27)", {}, val(-3)}, Case{"Exp(1)", {}, val(M_E)},
        Case{"Ln(e#)", {}, val(1)}, Case{"Log(1000)", {}, val(3)}, Case{"Fact(3.7)", {}, val(6)},
        Case{"Fact(0.5)", {}, val(1)}, Case{"Not(0)", {}, val(1)}, Case{"Not(2)", {}, val(0)},
        Case{"Sin(pi/2)", {}, val(1)}, Case{"Cos(0)", {}, val(1)}, Case{"Tan(pi/4)", {}, val(1)},
        Case{"Csc(pi/2)", {}, val(1)}, Case{"Sec(0)", {}, val(1)}, Case{"Cot(pi/4)", {}, val(1)},
        Case{"Atn(1)", {}, val(std::atan(1.0))}, Case{"Asin(1)", {}, val(kPi / 2)},
        Case{"Asin(0.5)", {}, val(std::asin(0.5))}, Case{"Acos(1)", {}, val(0)},
        Case{"Acos(-1)", {}, val(kPi)}, Case{"Acos(0.5)", {}, val(std::acos(0.5))},
        Case{"Acsc(2)", {}, val(std::asin(0.5))}, Case{"Asec(2)", {}, val(std::acos(0.5))},
        Case{"Acot(1)", {}, val(1.570796326794895 - std::atan(1.0))},
        Case{"Sinh(1)", {}, val(std::sinh(1.0))}, Case{"Cosh(1)", {}, val(std::cosh(1.0))},
        Case{"Tanh(0.5)", {}, val(std::tanh(0.5))}, Case{"Csch(1)", {}, val(1 / std::sinh(1.0))},
        Case{"Sech(1)", {}, val(1 / std::cosh(1.0))}, Case{"Coth(2)", {}, val(1 / std::tanh(2.0))},
        Case{"Asinh(2)", {}, val(std::asinh(2.0))}, Case{"Acosh(2)", {}, val(std::acosh(2.0))},
        Case{"Atanh(0.5)", {}, val(std::atanh(0.5))}, Case{"Acsch(2)", {}, val(std::asinh(0.5))},
        Case{"Asech(0.5)", {}, val(std::acosh(2.0))}, Case{"Acoth(2)", {}, val(std::atanh(0.5))},
        Case{"Rad(1)", {}, val(1)}, Case{"Deg(180)", {}, val(kPi)}, Case{"Grad(200)", {}, val(kPi)},
        Case{"Min(3;2)", {}, val(2)}, Case{"Max(3;2)", {}, val(3)}, Case{"Mod(7;-3)", {}, val(1)},
        Case{"Mod(-7;3)", {}, val(-1)}, Case{"Mod(7.5;3)", {}, val(2)},
        Case{"Gcd(12;18)", {}, val(6)}, Case{"Mcd(12;18)", {}, val(6)},
        Case{"Lcm(4;6)", {}, val(12)}, Case{"Mcm(4;6)", {}, val(12)},
        Case{"Comb(5;2)", {}, val(10)}, Case{"Comb(3;5)", {}, val(1)},
        Case{"Comb(10;7)", {}, val(120)}, Case{"Comb(52;5)", {}, val(2598960)},
        Case{"Comb(6;0)", {}, val(1)}, Case{"Root(-8;3)", {}, val(-2)},
        Case{"Root(16;4)", {}, val(2)}, Case{"Round(2.5;0)", {}, val(2)},
        Case{"Round(2.51;0)", {}, val(3)}, Case{"Round(-2.5;0)", {}, val(-3)},
        Case{"Round(1.005;2)", {}, val(1)}, Case{"Round(1234;-2)", {}, val(1200)},
        Case{"And(2;0)", {}, val(0)}, Case{"Or(2;0)", {}, val(1)}, Case{"Xor(1;1)", {}, val(0)},
        Case{"Xor(0;3)", {}, val(1)}, Case{"Nand(1;1)", {}, val(0)}, Case{"Nor(0;0)", {}, val(1)},
        Case{"NXor(0;0)", {}, val(1)}, Case{"nxor(0;2)", {}, val(0)},
        // evaluation errors: operator, function and two-argument forms, with positions
        Case{"1/0", {}, evalErr("Błąd przeliczania <1 / 0> w pozycji:2")},
        Case{"Sqr(-1)", {}, evalErr("Błąd przeliczania <Sqr(-1)> w pozycji:4")},
        Case{"Ln(0)", {}, evalErr("Błąd przeliczania <Ln(0)> w pozycji:3")},
        Case{"(-1)!", {}, evalErr("Błąd przeliczania <!(-1)> w pozycji:5")},
        Case{"FACT(-2)", {}, evalErr("Błąd przeliczania <FACT(-2)> w pozycji:5")},
        Case{"X1+Sqr(X2-10)",
             {{"X1", 1}, {"X2", 1}},
             evalErr("Błąd przeliczania <Sqr(-9)> w pozycji:7")},
        Case{"|X1|",
             {{"X1", std::numeric_limits<double>::infinity()}},
             evalErr("Błąd przeliczania <abs(Inf)> w pozycji:1")},
        Case{"Mod(5;0)", {}, evalErr("Błąd przeliczania <Mod(5 , 0)> w pozycji:6")},
        Case{"5\\0.4", {}, evalErr("Błąd przeliczania <5 \\ 0.4> w pozycji:2")},
        Case{"Root(-8;2)", {}, evalErr("Błąd przeliczania <Root(-8 , 2)> w pozycji:8")},
        Case{"Lcm(0;0)", {}, evalErr("Błąd przeliczania <Lcm(0 , 0)> w pozycji:6")},
        Case{"10^400", {}, evalErr("Błąd przeliczania <10 ^ 400> w pozycji:3")},
        Case{"Fact(200)", {}, evalErr("Błąd przeliczania <Fact(200)> w pozycji:5")},
        Case{"Comb(2000;1000)", {}, evalErr("Błąd przeliczania <Comb(2000 , 1000)> w pozycji:10")},
        Case{"Atanh(1)", {}, evalErr("Błąd przeliczania <Atanh(1)> w pozycji:6")},
        Case{"Asin(2)", {}, evalErr("Błąd przeliczania <Asin(2)> w pozycji:5")},
        Case{"Cot(0)", {}, evalErr("Błąd przeliczania <Cot(0)> w pozycji:4")},
        Case{"Zeta(1)", {}, evalErr("Błąd przeliczania <Zeta(1)> w pozycji:5")}));

// Evaluates a stored formula, giving the error text instead of a value on failure.
std::optional<double> tryEval(clsMathParser &p, QString *error = nullptr) {
  // Eval's FormulaError becomes an empty optional. The description is copied out only when a
  // destination is given. Exceptions of any other type still propagate.
  try {
    return p.Eval();
  } catch (const FormulaError &e) {
    if (error)
      *error = e.description;
    return std::nullopt;
  }
}

// Names keep their case, so x1 and X1 are two variables, and the repeated x1 is listed only once,
// which gives 4.
TEST(Variables, ListedInOrderOfFirstAppearanceWithTheirCase) {
  clsMathParser p;
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("x1*X1+Y2-x1+_k")));
  ASSERT_EQ(p.VarTop(), 4);
  EXPECT_EQ(p.VarName(1), QStringLiteral("x1"));
  EXPECT_EQ(p.VarName(2), QStringLiteral("X1"));
  EXPECT_EQ(p.VarName(3), QStringLiteral("Y2"));
  EXPECT_EQ(p.VarName(4), QStringLiteral("_k"));
  // Indexes outside 1..VarTop read as an empty name.
  EXPECT_EQ(p.VarName(0), QString());
  EXPECT_EQ(p.VarName(5), QString());
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(p.VarValue(i), 0.0);
  // Writing to an out-of-range index must not throw. Index 5 still reads 0.0 afterwards.
  p.VarValue(0, 9);
  p.VarValue(5, 9);
  EXPECT_EQ(p.VarValue(5), 0.0);
  p.VarValue(1, 2);
  p.VarValue(2, 3);
  p.VarValue(3, 4);
  p.VarValue(4, 0.5);
  // With x1=2, X1=3, Y2=4 and _k=0.5, the formula gives 2*3+4-2+0.5 = 8.5.
  EXPECT_DOUBLE_EQ(p.Eval(), 2 * 3 + 4 - 2 + 0.5);
  // New values without parsing again.
  p.VarValue(3, 40);
  // With Y2 at 40 the result is 44.5. The second identical call shows that Eval leaves the stored
  // formula and the values as they were.
  EXPECT_DOUBLE_EQ(p.Eval(), 2 * 3 + 40 - 2 + 0.5);
  EXPECT_DOUBLE_EQ(p.Eval(), 2 * 3 + 40 - 2 + 0.5);
}

// After a failed store and then a successful one, nothing of the first formula remains. Blanks are
// trimmed from the stored text, the error text is cleared, the set value is back to 0.0, and the
// unit is back to RAD.
TEST(StoreExpression, ReplacesEverythingOfThePreviousFormula) {
  clsMathParser p;
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("  A1+B1 ")));
  EXPECT_EQ(p.Expression(), QStringLiteral("A1+B1"));
  p.VarValue(1, 5);
  p.AngleUnit(QStringLiteral("DEG"));
  EXPECT_FALSE(p.StoreExpression(QStringLiteral("1/")));
  EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Brak argumentu"));
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("A1")));
  EXPECT_EQ(p.ErrorDescription(), QString());
  EXPECT_EQ(p.VarTop(), 1);
  EXPECT_EQ(p.VarValue(1), 0.0);
  EXPECT_EQ(p.AngleUnit(), QStringLiteral("RAD"));
}

// Variables met before the parse error are still listed: X1 and Y1, giving 2.
TEST(StoreExpression, FailedParseKeepsVariablesFoundAndEvalReportsTheParseError) {
  clsMathParser p;
  EXPECT_FALSE(p.StoreExpression(QStringLiteral("X1+Y1+foo(2)")));
  EXPECT_EQ(p.VarTop(), 2);
  try {
    p.Eval();
    FAIL() << "a formula that did not parse evaluated";
  } catch (const FormulaError &e) {
    EXPECT_EQ(e.number, 1001);
    EXPECT_EQ(e.source, QStringLiteral("Formuła matematyczna"));
    // Positions count from 1. "X1+Y1+" takes characters 1 to 6 and "foo" takes 7 to 9, so 10 is
    // the "(" after the unknown name.
    EXPECT_EQ(e.description, QStringLiteral("Funkcja <foo> nieznany argument w pozycji 10"));
  }
}

// Eval1 puts its argument into the single variable for that evaluation only: 3*2+3 = 9. X1 keeps
// 100, so a following Eval gives 100*2+100 = 300.
TEST(Eval1, OneVariableTakesTheArgument) {
  clsMathParser p;
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("X1*2+X1")));
  p.VarValue(1, 100);
  EXPECT_DOUBLE_EQ(p.Eval1(3), 9);
  EXPECT_EQ(p.VarValue(1), 100.0); // the variable keeps its own value
  EXPECT_DOUBLE_EQ(p.Eval(), 300);

  // With no variable, the argument of Eval1 has no place to go, and 2+3 still gives 5.
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("2+3")));
  EXPECT_DOUBLE_EQ(p.Eval1(7), 5);
}

// Eval1 reports every kind of failure with number 1002. The three cases cover more than one
// variable, an evaluation error (X1 = -1 gives Sqr(-1) at position 4, the "("), and a parse error.
TEST(Eval1, FailuresCarryNumber1002) {
  const imagomet::test::LocaleScope c_locale(QStringLiteral("C"));
  struct {
    const char *formula;
    const char *text;
  } const cases[] = {
      {"X1+X2", "Za durzo parametrów!"},
      {"Sqr(X1)", "Błąd przeliczania <Sqr(-1)> w pozycji:4"},
      {"X1+", "Brak argumentu"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.formula);
    clsMathParser p;
    // The result is not checked, so for "X1+" the parse error reaches Eval1.
    p.StoreExpression(QString::fromUtf8(c.formula));
    try {
      p.Eval1(-1);
      ADD_FAILURE() << "no error";
    } catch (const FormulaError &e) {
      EXPECT_EQ(e.number, 1002);
      EXPECT_EQ(e.source, QStringLiteral("Formuła matematyczna"));
      EXPECT_EQ(e.description, QString::fromUtf8(c.text));
      EXPECT_EQ(p.ErrorDescription(), e.description);
    }
  }
}

// StoreExpression resets the unit to RAD, so a unit set before storing has no effect and Sin(90)
// runs in radians.
TEST(AngleUnit, SetAfterStoringAndResetByStoring) {
  clsMathParser p;
  EXPECT_EQ(p.AngleUnit(), QStringLiteral("RAD"));
  p.AngleUnit(QStringLiteral("deg"));
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("Sin(90)")));
  EXPECT_EQ(p.AngleUnit(), QStringLiteral("RAD"));
  EXPECT_NEAR(p.Eval(), std::sin(90.0), 1e-15); // set before storing: no effect

  struct {
    const char *unit, *shown, *formula;
    double value;
  } const cases[] = {
      {"deg", "DEG", "Sin(90)", 1},
      {"DEG", "DEG", "Cos(60)", 0.5},
      {"Deg", "DEG", "Asin(1)", 90},
      {"DEG", "DEG", "Atn(1)", 45},
      {"DEG", "DEG", "Acos(-1)", 180},
      {"DEG", "DEG", "Acot(0)", 90},
      {"DEG", "DEG", "Rad(3.14159265358979)", 180},
      {"DEG", "DEG", "Deg(180)", 180},
      {"grad", "GRAD", "Sin(100)", 1},
      {"GRAD", "GRAD", "Grad(200)", 200},
      {"GRAD", "GRAD", "Asin(1)", 100},
      {"turns", "RAD", "Sin(pi/2)", 1},
      {"", "RAD", "Asin(1)", 1.570796326794895},
  };
  // Each case stores first and then sets the unit, because storing resets it. Names are accepted
  // in any case and shown in upper case. "turns" and the empty name both leave RAD.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.formula);
    ASSERT_TRUE(p.StoreExpression(QString::fromLatin1(c.formula)));
    p.AngleUnit(QString::fromLatin1(c.unit));
    EXPECT_EQ(p.AngleUnit(), QString::fromLatin1(c.shown));
    // Inverse functions answer in the chosen unit. For example, Asin(1) gives 90 in DEG, 100 in
    // GRAD and about 1.5708 in RAD.
    EXPECT_NEAR(p.Eval(), c.value, 1e-12 * std::fmax(1.0, std::fabs(c.value)));
  }
  // An angle written in degrees is degrees whatever the unit.
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("30\u00B0")));
  p.AngleUnit(QStringLiteral("RAD"));
  EXPECT_DOUBLE_EQ(p.Eval(), 30);
}

// The sum builder gives "V1+V2+...+Vn" when distinct is true and n copies of "1" joined by "+"
// otherwise. The test checks the 100-variable and 100-operation limits.
TEST(Limits, HundredVariablesAndHundredOperations) {
  auto sum = [](int terms, bool distinct) {
    QStringList t;
    for (int i = 1; i <= terms; ++i)
      t << (distinct ? QStringLiteral("V%1").arg(i) : QStringLiteral("1"));
    return t.join(u'+');
  };
  clsMathParser p;
  ASSERT_TRUE(p.StoreExpression(sum(100, true)));
  EXPECT_EQ(p.VarTop(), 100);
  for (int i = 1; i <= 100; ++i)
    p.VarValue(i, i);
  // The hundred variables hold 1 to 100, so the sum is 100*101/2 = 5050.
  EXPECT_DOUBLE_EQ(p.Eval(), 5050);
  // A 101st distinct variable makes the store itself fail.
  EXPECT_FALSE(p.StoreExpression(sum(101, true)));
  EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Zbyt wiele zmiennych - błąd wewnętrzny!"));

  // n copies of "1" need n-1 operations, so 101 terms use exactly 100 "+" and the store passes.
  ASSERT_TRUE(p.StoreExpression(sum(101, false))); // 100 operations
  EXPECT_DOUBLE_EQ(p.Eval(), 101);
  // The 101st operation is the "+" at character 202.
  EXPECT_FALSE(p.StoreExpression(sum(102, false)));
  // Each "1+" pair takes two characters, so the 101st "+" ends the 101st pair at 2*101.
  EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Zbyt wiele operacji (ponad 100) w pozycji 202"));
  // After this failed store, Eval throws instead of reusing the 101-term formula stored before.
  EXPECT_THROW(p.Eval(), FormulaError);

  // Nesting depth is not limited by the operation table.
  const QString deep = QString(500, u'(') + QStringLiteral("2*3") + QString(500, u')');
  // The formula holds only the single "*" operation inside 500 bracket pairs, and it gives 2*3 =
  // 6.
  ASSERT_TRUE(p.StoreExpression(deep));
  EXPECT_DOUBLE_EQ(p.Eval(), 6);
}

// Numbers inside error texts use the locale's decimal separator.
class ErrorText : public ::testing::TestWithParam<const char *> {};

// The expected texts are written with ".", which is replaced by the current locale's decimal
// point. In these texts "." appears only inside numbers, so no other characters change.
TEST_P(ErrorText, NumbersUseTheLocaleSeparator) {
  const imagomet::test::LocaleScope scope(QString::fromLatin1(GetParam()));
  const QString sep = QLocale().decimalPoint();
  struct {
    const char *formula;
    const char *text; // with "." for the decimal separator
  } const cases[] = {
      {"0.5/0", "Błąd przeliczania <0.5 / 0> w pozycji:4"},
      {"Mod(2.5;0.25)", "Błąd przeliczania <Mod(2.5 , 0.25)> w pozycji:8"},
      {"Ln(-0.001)", "Błąd przeliczania <Ln(-0.001)> w pozycji:3"},
      {"Sqr(-1E20)", "Błąd przeliczania <Sqr(-1E+20)> w pozycji:4"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.formula);
    clsMathParser p;
    ASSERT_TRUE(p.StoreExpression(QString::fromLatin1(c.formula)));
    QString error;
    // An empty optional means evaluation failed, and the text arrives through error. Here "0.5/0"
    // puts "/" at position 4, and -1E20 is shown as "-1E+20".
    EXPECT_FALSE(tryEval(p, &error));
    EXPECT_EQ(error, QString::fromUtf8(c.text).replace(u'.', sep));
  }
}

// The whole test runs once for each locale listed in kLocales.
INSTANTIATE_TEST_SUITE_P(Locales, ErrorText, ::testing::ValuesIn(imagomet::test::kLocales));

// Over 200 draws every Rnd(1) value must lie in [0, 1) and survive a round trip through float
// unchanged.
TEST(Rnd, ScalesASinglePrecisionFractionBelowOne) {
  clsMathParser p;
  ASSERT_TRUE(p.StoreExpression(QStringLiteral("Rnd(1)")));
  // previous starts at -1 so that the first draw is not compared with anything.
  double previous = -1;
  bool changed = false;
  for (int i = 0; i < 200; ++i) {
    const double r = p.Eval();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    EXPECT_EQ(r, static_cast<double>(static_cast<float>(r)));
    changed = changed || (previous >= 0 && r != previous);
    previous = r;
  }
  // At least one draw must differ from the one before it, which shows that each Eval draws again
  // rather than repeating a stored value.
  EXPECT_TRUE(changed);
}

} // namespace
