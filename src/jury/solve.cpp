#include "jury/solve.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/string_view.h"

namespace {

// How the best value of a range was reached: the operator it is split at
// (the range's left part ends with item `split`) and whether each side takes
// its own maximum (else its minimum).
struct Choice {
  std::uint8_t split = 0;  // below kMaxItems
  bool leftMax = true;
  bool rightMax = true;
};
static_assert(kMaxItems <= 256, "a split is a byte");

// The best values of every range i..j (i <= j) and how they were reached,
// in one triangle for the at most kMaxItems numbers of a valid line.
class Table {
 public:
  explicit Table(std::size_t n) : n_(n), entries_(n * (n + 1) / 2) {}

  struct Entry {
    Extended max = 0;
    Extended min = 0;
    Choice maxChoice;
    Choice minChoice;
  };

  Entry& at(std::size_t i, std::size_t j) { return entries_[i * n_ - i * (i - 1) / 2 + (j - i)]; }
  void choose(Entry& entry, Choice max, Choice min) {
    entry.maxChoice = max;
    entry.minChoice = min;
  }

 private:
  std::size_t n_;
  std::vector<Entry> entries_;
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
  Writer(const GivenItems& items, Table& table) : items_(items), table_(table) {}

  Shape write(std::size_t i, std::size_t j, bool wantMax, std::string& out) {
    if (i == j) {
      out += items_.texts[i];
      return Shape::Number;
    }
    const Table::Entry& entry = table_.at(i, j);
    const Choice choice = wantMax ? entry.maxChoice : entry.minChoice;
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

  const GivenItems& items_;
  Table& table_;
};

// The value of the line as written: what the checker's parser gives it
// without parentheses (products first, then sums and differences, each left
// to right).
Extended valueAsWritten(const GivenItems& items) {
  Extended sum = 0;
  Extended term = items.values[0];
  char sumOp = '+';
  bool first = true;
  for (std::size_t k = 0; k < items.operators.size(); ++k) {
    const char op = items.operators[k];
    if (op == '*') {
      term = term * items.values[k + 1];
      continue;
    }
    sum = first ? term : sumOp == '+' ? sum + term : sum - term;
    first = false;
    sumOp = op;
    term = items.values[k + 1];
  }
  return first ? term : sumOp == '+' ? sum + term : sum - term;
}

// The line as written, without blanks.
std::string writtenLine(const GivenItems& items) {
  std::string line = items.texts[0];
  for (std::size_t k = 0; k < items.operators.size(); ++k) {
    line += items.operators[k];
    line += items.texts[k + 1];
  }
  return line;
}

}  // namespace

namespace {

// The best value of every range of the `n` numbers `values` joined by
// `operators`, into `ranges` (a Table, or the bounds alone: BoundsTable),
// whose at(i, j) gives the range's entry and choose(entry, max, min) keeps
// how its bounds were reached.
template <class Ranges>
void fillRanges(Ranges& ranges, const Extended* values, const char* operators, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    auto& single = ranges.at(i, i);
    single.max = single.min = values[i];
  }
  for (std::size_t length = 2; length <= n; ++length) {
    for (std::size_t i = 0; i + length <= n; ++i) {
      const std::size_t j = i + length - 1;
      Best high{0, true, true};
      Best low{0, true, true};
      std::size_t highSplit = j;
      std::size_t lowSplit = j;
      // The last operator first: a tie then keeps the tree that the parser
      // builds from the line as written (left to right), so an expression
      // needs parentheses only where they change the value.
      for (std::size_t k = j; k-- > i;) {
        const auto& left = ranges.at(i, k);
        const auto& right = ranges.at(k + 1, j);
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
      auto& entry = ranges.at(i, j);
      entry.max = high.value;
      entry.min = low.value;
      ranges.choose(entry, Choice{static_cast<std::uint8_t>(highSplit), high.leftMax, high.rightMax},
                    Choice{static_cast<std::uint8_t>(lowSplit), low.leftMax, low.rightMax});
    }
  }
}

// The bounds alone of every range of at most kMaxItems numbers, in one
// triangle of fixed size: no allocation.
class BoundsTable {
 public:
  explicit BoundsTable(std::size_t n) : n_(n) {}

  struct Entry {
    Extended max = 0;
    Extended min = 0;
  };

  Entry& at(std::size_t i, std::size_t j) { return entries_[i * n_ - i * (i - 1) / 2 + (j - i)]; }
  void choose(Entry&, Choice, Choice) {}

 private:
  std::size_t n_;
  Entry entries_[kMaxItems * (kMaxItems + 1) / 2];
};

}  // namespace

Extended solveMaximum(StringView line) {
  Extended values[kMaxItems];
  char operators[kMaxItems];
  std::size_t n = 0;
  std::size_t m = 0;
  // (A sound line holds at most kMaxItems numbers; the bounds only guard.)
  forEachGivenItem(
      line,
      [&](StringView text) {
        if (n < kMaxItems) values[n++] = givenValue(text);
      },
      [&](char c) {
        if (m < kMaxItems) operators[m++] = c;
      });
  BoundsTable ranges(n);
  fillRanges(ranges, values, operators, n);
  return ranges.at(0, n - 1).max;
}

Solution solve(const GivenItems& items) {
  const std::size_t n = items.values.size();
  Table table(n);
  fillRanges(table, items.values.data(), items.operators.data(), n);
  Solution solution;
  solution.maximum = table.at(0, n - 1).max;
  // A line already worth the maximum (to the bit) is written as it stands.
  if (toBits(valueAsWritten(items)) == toBits(solution.maximum)) {
    solution.expression = writtenLine(items);
    return solution;
  }
  Writer writer(items, table);
  writer.write(0, n - 1, true, solution.expression);
  return solution;
}
