#include "jury/solve.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// How the best value of a range was reached: the operator it is split at
// (the range's left part ends with item `split`) and whether each side takes
// its own maximum (else its minimum).
struct Choice {
  std::uint32_t split = 0;
  bool leftMax = true;
  bool rightMax = true;
};

// The best values of every range i..j and how they were reached, each also
// stored by (j, i), so that the scan over the splits of a range reads both
// its left parts (i, k) and its right parts (k + 1, j) in order.
class Table {
 public:
  explicit Table(std::size_t n)
      : n_(n),
        max_(n * n),
        min_(n * n),
        maxByEnd_(n * n),
        minByEnd_(n * n),
        maxChoice_(n * n),
        minChoice_(n * n) {}

  void set(std::size_t i, std::size_t j, Extended max, Extended min) {
    max_[i * n_ + j] = maxByEnd_[j * n_ + i] = max;
    min_[i * n_ + j] = minByEnd_[j * n_ + i] = min;
  }
  const Extended* maxFrom(std::size_t i) const { return &max_[i * n_]; }
  const Extended* minFrom(std::size_t i) const { return &min_[i * n_]; }
  const Extended* maxTo(std::size_t j) const { return &maxByEnd_[j * n_]; }
  const Extended* minTo(std::size_t j) const { return &minByEnd_[j * n_]; }
  Extended max(std::size_t i, std::size_t j) const { return max_[i * n_ + j]; }
  Choice& maxChoice(std::size_t i, std::size_t j) { return maxChoice_[i * n_ + j]; }
  Choice& minChoice(std::size_t i, std::size_t j) { return minChoice_[i * n_ + j]; }

 private:
  std::size_t n_;
  std::vector<Extended> max_, min_, maxByEnd_, minByEnd_;
  std::vector<Choice> maxChoice_, minChoice_;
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
    const Choice choice = wantMax ? table_.maxChoice(i, j) : table_.minChoice(i, j);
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

}  // namespace

Solution solve(const GivenItems& items) {
  const std::size_t n = items.values.size();
  Table table(n);
  for (std::size_t i = 0; i < n; ++i) table.set(i, i, items.values[i], items.values[i]);
  for (std::size_t length = 2; length <= n; ++length) {
    for (std::size_t i = 0; i + length <= n; ++i) {
      const std::size_t j = i + length - 1;
      const Extended* leftMax = table.maxFrom(i);
      const Extended* leftMin = table.minFrom(i);
      const Extended* rightMax = table.maxTo(j);
      const Extended* rightMin = table.minTo(j);
      Best high{0, true, true};
      Best low{0, true, true};
      std::size_t highSplit = j;
      std::size_t lowSplit = j;
      // The last operator first: a tie then keeps the tree that the parser
      // builds from the line as written (left to right), so an expression
      // needs parentheses only where they change the value.
      for (std::size_t k = j; k-- > i;) {
        const Extended a = leftMax[k];
        const Extended b = leftMin[k];
        const Extended c = rightMax[k + 1];
        const Extended d = rightMin[k + 1];
        Best splitHigh;
        Best splitLow;
        switch (items.operators[k]) {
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
      table.set(i, j, high.value, low.value);
      table.maxChoice(i, j) = {static_cast<std::uint32_t>(highSplit), high.leftMax, high.rightMax};
      table.minChoice(i, j) = {static_cast<std::uint32_t>(lowSplit), low.leftMax, low.rightMax};
    }
  }
  Solution solution;
  solution.maximum = table.max(0, n - 1);
  Writer writer(items, table);
  writer.write(0, n - 1, true, solution.expression);
  return solution;
}
