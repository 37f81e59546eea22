#include "jury/solve.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/string_view.h"

namespace {

constexpr std::size_t kMaxItems = GivenExpression::kMaxNumbers;

// How the best value of a range was reached: the operator it is split at
// (the range's left part ends with item `split`) and whether each side takes
// its own maximum (else its minimum).
struct Choice {
  std::uint8_t split = 0;  // below kMaxItems
  bool leftMax = true;
  bool rightMax = true;
};
static_assert(kMaxItems <= 256, "a split is a byte");

// The best values of a range and how they were reached.  Trivial, so that a
// table of them in static storage lies in zero-filled memory.
struct Bounds {
  Extended max;
  Extended min;
};
struct Choices {
  Choice max;
  Choice min;
};

// The best values of every range i..j (i <= j) and how they were reached, in
// triangles for the at most kMaxItems numbers of a given line.  The values
// are kept twice, by start and by end, so that the scan over the splits of a
// range reads both its left parts (i, k) and its right parts (k + 1, j) in
// order.
class Table {
 public:
  explicit Table(std::size_t n)
      : n_(n), byStart_(n * (n + 1) / 2), byEnd_(n * (n + 1) / 2), choices_(n * (n + 1) / 2) {}

  // The ranges i..k for k = i, i + 1, ...
  const Bounds* from(std::size_t i) const { return &byStart_[startIndex(i, i)]; }
  // The ranges k..j for k = 0, 1, ..., j.
  const Bounds* to(std::size_t j) const { return &byEnd_[endIndex(0, j)]; }
  void set(std::size_t i, std::size_t j, const Bounds& best, const Choices& choices) {
    byStart_[startIndex(i, j)] = byEnd_[endIndex(i, j)] = best;
    choices_[startIndex(i, j)] = choices;
  }
  const Bounds& best(std::size_t i, std::size_t j) const { return byStart_[startIndex(i, j)]; }
  const Choices& choices(std::size_t i, std::size_t j) const { return choices_[startIndex(i, j)]; }

 private:
  std::size_t startIndex(std::size_t i, std::size_t j) const {
    return i * n_ - i * (i - 1) / 2 + (j - i);
  }
  static std::size_t endIndex(std::size_t i, std::size_t j) { return j * (j + 1) / 2 + i; }

  std::size_t n_;
  std::vector<Bounds> byStart_, byEnd_;
  std::vector<Choices> choices_;
};

// The best of one split's candidates, tried in order, the first kept on ties.
struct Best {
  Extended value;
  bool leftMax;
  bool rightMax;
};

// The shape of a subtree as the parser sees it: a number, a sum or
// difference (an expression), a product (a term).
enum class Shape : std::uint8_t { Number, Sum, Product };

class Writer {
 public:
  Writer(const GivenExpression& given, Table& table) : given_(given), table_(table) {}

  Shape write(std::size_t i, std::size_t j, bool wantMax, std::string& out) {
    if (i == j) {
      const StringView text = given_.text(i);
      out.append(text.data(), text.size());
      return Shape::Number;
    }
    const Choices& choices = table_.choices(i, j);
    const Choice choice = wantMax ? choices.max : choices.min;
    const char op = given_.operatorAfter(choice.split);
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
    const bool wrapRight = rightShape != Shape::Number && (product || rightShape == Shape::Sum);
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

  const GivenExpression& given_;
  Table& table_;
};

// The value of the line as written: what the checker's parser gives it
// without parentheses (products first, then sums and differences, each left
// to right).
Extended valueAsWritten(const GivenExpression& given) {
  Extended sum = 0;
  Extended term = given.value(0);
  char sumOp = '+';
  bool first = true;
  for (std::size_t k = 0; k + 1 < given.numbers(); ++k) {
    const char op = given.operatorAfter(k);
    if (op == '*') {
      term = term * given.value(k + 1);
      continue;
    }
    sum = first ? term : sumOp == '+' ? sum + term : sum - term;
    first = false;
    sumOp = op;
    term = given.value(k + 1);
  }
  return first ? term : sumOp == '+' ? sum + term : sum - term;
}

// The line as written, without blanks.
std::string writtenLine(const GivenExpression& given) {
  std::string line;
  for (std::size_t k = 0; k < given.numbers(); ++k) {
    if (k > 0) line += given.operatorAfter(k - 1);
    const StringView text = given.text(k);
    line.append(text.data(), text.size());
  }
  return line;
}

}  // namespace

namespace {

// The best values of every range of the `n` numbers `values` joined by
// `operators`, into `ranges`: a Table, or the bounds alone (BoundsTable).
// Its from(i) and to(j) give the ranges i..k (indexed by k - i) and k..j
// (indexed by k), read in order by the scan over a range's splits, and
// set(i, j, bounds, choices) keeps a range's bounds and how they were
// reached.
template <class Ranges>
void fillRanges(Ranges& ranges, const Extended* values, const char* operators, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) ranges.set(i, i, Bounds{values[i], values[i]}, Choices{});
  for (std::size_t length = 2; length <= n; ++length) {
    for (std::size_t i = 0; i + length <= n; ++i) {
      const std::size_t j = i + length - 1;
      const auto lefts = ranges.from(i);
      const auto rights = ranges.to(j);
      Best high{0, true, true};
      Best low{0, true, true};
      std::size_t highSplit = j;
      std::size_t lowSplit = j;
      // The last operator first: a tie then keeps the tree that the parser
      // builds from the line as written (left to right), so an expression
      // needs parentheses only where they change the value.
      for (std::size_t k = j; k-- > i;) {
        const Bounds& left = lefts[k - i];
        const Bounds& right = rights[k + 1];
        const Extended a = left.max;
        const Extended b = left.min;
        const Extended c = right.max;
        const Extended d = right.min;
        Best splitHigh;
        Best splitLow;
        switch (operators[k]) {
          case '+':
            splitHigh = {a + c, true, true};
            splitLow = {b + d, false, false};
            break;
          case '-':
            splitHigh = {a - d, true, false};
            splitLow = {b - c, false, true};
            break;
          default: {
            // The corners in the order max*max, max*min, min*max, min*min.
            const Best corners[4] = {{a * c, true, true},
                                     {a * d, true, false},
                                     {b * c, false, true},
                                     {b * d, false, false}};
            splitHigh = splitLow = corners[0];
            for (int q = 1; q < 4; ++q) {
              if (corners[q].value > splitHigh.value) splitHigh = corners[q];
              if (corners[q].value < splitLow.value) splitLow = corners[q];
            }
          }
        }
        if (highSplit == j || splitHigh.value > high.value) {
          high = splitHigh;
          highSplit = k;
        }
        if (lowSplit == j || splitLow.value < low.value) {
          low = splitLow;
          lowSplit = k;
        }
      }
      ranges.set(i, j, Bounds{high.value, low.value},
                 Choices{{static_cast<std::uint8_t>(highSplit), high.leftMax, high.rightMax},
                         {static_cast<std::uint8_t>(lowSplit), low.leftMax, low.rightMax}});
    }
  }
}

// The bounds alone of every range of at most kMaxItems numbers, in one
// triangle of fixed size (about 260 KiB).  from() and to() are views that
// find each range in it.
class BoundsTable {
 public:
  // Holds the ranges of `n` numbers from now on.
  void start(std::size_t n) { n_ = n; }

  struct From {
    const BoundsTable* table;
    std::size_t i;
    const Bounds& operator[](std::size_t d) const { return table->best(i, i + d); }
  };
  struct To {
    const BoundsTable* table;
    std::size_t j;
    const Bounds& operator[](std::size_t k) const { return table->best(k, j); }
  };

  From from(std::size_t i) const { return From{this, i}; }
  To to(std::size_t j) const { return To{this, j}; }
  void set(std::size_t i, std::size_t j, const Bounds& best, const Choices&) {
    bounds_[index(i, j)] = best;
  }
  const Bounds& best(std::size_t i, std::size_t j) const { return bounds_[index(i, j)]; }

 private:
  std::size_t index(std::size_t i, std::size_t j) const {
    return i * n_ - i * (i - 1) / 2 + (j - i);
  }

  std::size_t n_;
  Bounds bounds_[kMaxItems * (kMaxItems + 1) / 2];
};

// The table of solveMaximum, in static storage: zero-filled memory that the
// process has from its start, as the run's streams do, so that solving needs
// no allocation and no stack of that size, which could not grow under a
// tight address-space limit.  Untouched, it costs no memory.
BoundsTable maximumRanges;

}  // namespace

Extended solveMaximum(const GivenExpression& given) {
  const std::size_t n = given.numbers();
  BoundsTable& ranges = maximumRanges;
  ranges.start(n);
  fillRanges(ranges, given.values(), given.operators(), n);
  return ranges.best(0, n - 1).max;
}

Solution solve(const GivenExpression& given) {
  const std::size_t n = given.numbers();
  Table table(n);
  fillRanges(table, given.values(), given.operators(), n);
  Solution solution;
  solution.maximum = table.best(0, n - 1).max;
  // A line already worth the maximum (to the bit) is written as it stands.
  if (toBits(valueAsWritten(given)) == toBits(solution.maximum)) {
    solution.expression = writtenLine(given);
    return solution;
  }
  Writer writer(given, table);
  writer.write(0, n - 1, true, solution.expression);
  return solution;
}
