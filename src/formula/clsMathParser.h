#pragma once
// The formula engine of the parameters: parses a formula once into an evaluation plan and
// evaluates it as often as needed with new variable values.
//
//   clsMathParser p;
//   if (p.StoreExpression("Sqr((X2-X1)^2+(Y2-Y1)^2)")) {
//     for (int i = 1; i <= p.VarTop(); ++i) p.VarValue(i, valueOf(p.VarName(i)));
//     double d = p.Eval();   // throws FormulaError when the formula cannot be computed
//   }
//
// Variable indexes are 1-based. One instance holds one formula; it is not thread-safe.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>
#include <vector>

namespace imagomet::formula {

namespace detail {
enum class Op : std::uint8_t; // the operations of the language, defined with the evaluator
}

// An evaluation that could not produce a value. Callers treat it as a value ("Błąd").
class FormulaError : public std::exception {
public:
  FormulaError(int number, const QString &description);
  const char *what() const noexcept override { return what_.constData(); }

  int number;          // 1001 from Eval, 1002 from Eval1
  QString source;      // "Formuła matematyczna"
  QString description; // the parser's ErrorDescription at the time of the failure

private:
  QByteArray what_;
};

class clsMathParser {
public:
  // At most this many operations and this many distinct variables per formula; a longer
  // formula fails to parse with a message saying so.
  static constexpr int MaxOperations = 100;
  static constexpr int MaxVariables = 100;

  bool StoreExpression(const QString &text);
  QString Expression() const { return expression_; }

  int VarTop() const { return static_cast<int>(names_.size()); }
  QString VarName(int i) const;
  double VarValue(int i) const { return i >= 1 && i <= VarTop() ? store_[i - 1] : 0.0; }
  void VarValue(int i, double value) {
    if (i >= 1 && i <= VarTop())
      store_[i - 1] = value;
  }

  QString ErrorDescription() const { return error_; }
  QString AngleUnit() const;
  void AngleUnit(const QString &unit);

  double Eval();
  double Eval1(double x);

private:
  using Op = detail::Op;

  struct Slot {
    double value = 0.0;
    int var = -1; // index of a variable, -1 for a number
  };
  struct Operation {
    QString name; // as written
    Op op;
    int args = 2;
    Slot arg[2];
    std::int64_t priority = 0;
    int position = 0; // 1-based character position in the trimmed text
    int target = -1;  // text index of the receiving operation, -1 for the final one
    int targetSlot = 0;
  };
  // The plan in execution order. Every operand lives in store_: the variables' values first,
  // then two slots per step; a step reads its operands and writes its result by index.
  struct Step {
    Op op;
    int in[2];       // store indexes of the operands
    int out;         // store index receiving the result (a spare cell for the final step)
    int percentBase; // store index of the first operand of the +,-,*,/ before a "%", or -1
  };

  bool parse();
  bool fail(const QString &message);
  bool resolveOperand(const QString &text, Slot &slot);
  bool addOperation(const QString &name, Op op, int args, std::int64_t priority, int position);
  void buildPlan();
  double run(int errorNumber);
  [[noreturn]] void raise(int step, int errorNumber);

  QString expression_;
  QString error_;
  bool parsed_ = false;
  double angleFactor_ = 1.0;
  int angleUnit_ = 0; // 0 RAD, 1 DEG, 2 GRAD
  std::vector<Operation> ops_;
  std::vector<QString> names_; // variable names in order of first appearance
  std::vector<double> store_;
  std::vector<Step> steps_;
  std::vector<int> stepOp_; // text index of the operation of each step
};

} // namespace imagomet::formula

// The engine's names are the system's own; they are usable without the namespace.
using imagomet::formula::clsMathParser;
using imagomet::formula::FormulaError;
