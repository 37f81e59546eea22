// The jury's tools on any input file.
//
// The bytes are an input file.  ValidatedInput never fails on them; when it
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

#include "checker/given_expression.h"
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
std::vector<Extended> allTrees(const GivenExpression& items, std::size_t i, std::size_t j) {
  if (i == j) return {items.value(i)};
  std::vector<Extended> values;
  for (std::size_t k = i; k < j; ++k) {
    const char op = items.operatorAfter(k);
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
  const ValidatedInput validated(bytes, size > kInputPrefix);
  if (const auto& fault = validated.fault()) {
    if (fault->line == 1 && (fault->column < 1 || fault->column > 256)) broken("column", bytes);
    return 0;
  }
  const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
  if (validated.expression() == nullptr) broken("a valid file's line has no items", line);
  const GivenExpression& items = *validated.expression();
  if (items.numbers() == 0 || items.items() != 2 * items.numbers() - 1) broken("items", line);
  for (std::size_t k = 0; k < items.numbers(); ++k) {
    if (!isFinite(items.value(k))) broken("a number is not finite", line);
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
  if (items.numbers() <= 7) {
    const std::vector<Extended> values = allTrees(items, 0, items.numbers() - 1);
    Extended best = values[0];
    for (const Extended v : values) {
      if (v > best) best = v;
    }
    if (!(best == solution.maximum)) broken("the maximum is not the best tree's", line);
  }
  return 0;
}
