// The jury's tools on any input file.
//
// The bytes are an input file.  findInputFault never fails on them; when it
// finds the file valid, its line's items are finite numbers, the solution's
// maximum is a finite value that is zero or normal (a valid line cannot
// overflow or reach the subnormals), its shortest text reads back to the
// same bits, its expression is the line with parentheses added and spaces
// dropped, and on lines of up to 7 numbers the maximum equals the best of
// every tree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jury/given_items.h"
#include "jury/input_file.h"
#include "jury/solve.h"
#include "jury/validate.h"
#include "reals/decimal.h"
#include "reals/shortest_text.h"
#include "support/extended_cases.h"

namespace {

[[noreturn]] void broken(const char* what, std::string_view line) {
  std::fprintf(stderr, "\n*** broken property: %s\nline: \"%.*s\"\n", what,
               static_cast<int>(line.size()), line.data());
  std::abort();
}

// The value of every tree of items i..j.
std::vector<Extended> allTrees(const GivenItems& items, std::size_t i, std::size_t j) {
  if (i == j) return {items.values[i]};
  std::vector<Extended> values;
  for (std::size_t k = i; k < j; ++k) {
    const char op = items.operators[k];
    for (const Extended a : allTrees(items, i, k)) {
      for (const Extended b : allTrees(items, k + 1, j)) {
        values.push_back(op == '+' ? a + b : op == '-' ? a - b : a * b);
      }
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data),
                               size < kInputPrefix ? size : kInputPrefix);
  const auto fault = findInputFault(bytes, size > kInputPrefix);
  if (fault) {
    if (fault->line == 1 && (fault->column < 1 || fault->column > 256)) broken("column", bytes);
    return 0;
  }
  InputPrefix input;
  input.bytes = std::string(bytes);
  const std::string line = validLine(input);
  const GivenItems items = readGivenItems(line);
  if (items.values.empty() || items.operators.size() + 1 != items.values.size())
    broken("items", line);
  for (const Extended v : items.values) {
    if (!isFinite(v)) broken("a number is not finite", line);
  }
  const Solution solution = solve(items);
  const ExtendedBits bits = toBits(solution.maximum);
  if (!isFinite(solution.maximum)) broken("the maximum is not finite", line);
  if (bits.exponent == 0 && bits.significand != 0) broken("the maximum is subnormal", line);
  const Optional<Extended> back = textToReal(shortestText(solution.maximum).view());
  if (!back || !sameBits(*back, solution.maximum)) broken("the maximum's text", line);
  std::string bare;
  for (const char c : solution.expression) {
    if (c != '(' && c != ')') bare += c;
  }
  std::string spaceless;
  for (const char c : line) {
    if (c != ' ') spaceless += c;
  }
  if (bare != spaceless) broken("the expression is not the line", line);
  if (items.values.size() <= 7) {
    const std::vector<Extended> values = allTrees(items, 0, items.values.size() - 1);
    Extended best = values[0];
    for (const Extended v : values) {
      if (v > best) best = v;
    }
    if (!(best == solution.maximum)) broken("the maximum is not the best tree's", line);
  }
  return 0;
}
