#include "jury/solve.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Helpers in a namespace of their own: every source may share one
// translation unit with the others (the single-file build).
namespace jury_solve {

// How the best value of a range was reached: the operator it is split at
// (the range's left part ends with item `split`) and whether each side takes
// its own maximum (else its minimum).
struct Choice {
  std::uint32_t split = 0;
  bool leftMax = true;
  bool rightMax = true;
};

struct Extremes {
  Extended max = 0;
  Extended min = 0;
  Choice maxChoice;
  Choice minChoice;
};

class Table {
 public:
  explicit Table(std::size_t n) : n_(n), cells_(n * n) {}
  Extremes& at(std::size_t i, std::size_t j) { return cells_[i * n_ + j]; }

 private:
  std::size_t n_;
  std::vector<Extremes> cells_;
};

Extended apply(char op, Extended a, Extended b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    default:
      return a * b;
  }
}

// The shape of a subtree as the parser sees it: a number, a sum or
// difference (an expression), a product (a term).
enum class Shape : std::uint8_t { Number, Sum, Product };

class Writer {
 public:
  Writer(const GivenItems& items, Table& table) : items_(items), table_(table) {}

  Shape write(std::size_t i, std::size_t j, bool wantMax, std::string& out) {
    if (i == j) {
      out += items_.texts[i];
      return Shape::Number;
    }
    const Extremes& cell = table_.at(i, j);
    const Choice& choice = wantMax ? cell.maxChoice : cell.minChoice;
    const char op = items_.operators[choice.split];
    const bool product = op == '*';
    std::string left;
    const Shape leftShape = write(i, choice.split, choice.leftMax, left);
    std::string right;
    const Shape rightShape = write(choice.split + 1, j, choice.rightMax, right);
    // The parser groups left to right within a level and a product tighter
    // than a sum: a left operand needs parentheses only when it is a sum under
    // a product; a right one whenever it is not a number and not a product
    // under a sum.
    const bool wrapLeft = product && leftShape == Shape::Sum;
    const bool wrapRight =
        rightShape != Shape::Number && (product || rightShape == Shape::Sum);
    wrapped(left, wrapLeft, out);
    out += op;
    wrapped(right, wrapRight, out);
    return product ? Shape::Product : Shape::Sum;
  }

 private:
  static void wrapped(const std::string& part, bool wrap, std::string& out) {
    if (wrap) out += '(';
    out += part;
    if (wrap) out += ')';
  }

  const GivenItems& items_;
  Table& table_;
};

}  // namespace jury_solve

Solution solve(const GivenItems& items) {
  using namespace jury_solve;
  const std::size_t n = items.values.size();
  Table table(n);
  for (std::size_t i = 0; i < n; ++i) {
    Extremes& cell = table.at(i, i);
    cell.max = cell.min = items.values[i];
  }
  for (std::size_t length = 2; length <= n; ++length) {
    for (std::size_t i = 0; i + length <= n; ++i) {
      const std::size_t j = i + length - 1;
      Extremes& cell = table.at(i, j);
      bool first = true;
      // The last operator first: a tie then keeps the tree that the parser
      // builds from the line as written (left to right), so an expression
      // needs parentheses only where they change the value.
      for (std::size_t k = j; k-- > i;) {
        const Extremes& left = table.at(i, k);
        const Extremes& right = table.at(k + 1, j);
        const char op = items.operators[k];
        const auto consider = [&](bool leftMax, bool rightMax) {
          const Extended value = apply(op, leftMax ? left.max : left.min,
                                       rightMax ? right.max : right.min);
          const Choice choice{static_cast<std::uint32_t>(k), leftMax, rightMax};
          if (first || value > cell.max) {
            cell.max = value;
            cell.maxChoice = choice;
          }
          if (first || value < cell.min) {
            cell.min = value;
            cell.minChoice = choice;
          }
          first = false;
        };
        if (op == '+') {
          consider(true, true);
          consider(false, false);
        } else if (op == '-') {
          consider(true, false);
          consider(false, true);
        } else {
          consider(true, true);
          consider(true, false);
          consider(false, true);
          consider(false, false);
        }
      }
    }
  }
  Solution solution;
  solution.maximum = table.at(0, n - 1).max;
  Writer writer(items, table);
  writer.write(0, n - 1, true, solution.expression);
  return solution;
}
