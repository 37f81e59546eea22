// The given expression: the first line of the input file, which the
// contestant may only put parentheses into, and its own faults.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/text.h"

// The line followed by the end marker "$".  The marker always follows the
// line, whatever its length.
class GivenExpression {
 public:
  static constexpr std::size_t kCapacity = Text::kCapacity + 1;

  GivenExpression() = default;
  explicit GivenExpression(const Text& line) : line_(line) {}

  // The length of the line, without the marker.
  std::size_t size() const { return line_.size(); }
  // The character at 1-based `pos`; "$" at the marker and beyond it.
  char at(std::size_t pos) const { return pos <= line_.size() ? line_[pos - 1] : '$'; }

 private:
  Text line_;
};

// Whether `c` may stand in a number of the given expression: a digit or ".".
constexpr bool isGivenNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The run of digits and "." of `given` from 1-based `pos`; `pos` ends past it.
Text givenNumberFrom(const GivenExpression& given, std::size_t& pos);

// The first fault of a given line, scanning left to right: its kind and the
// 1-based position of the character where it is found (the line's length + 1
// when the line ends too early).  Kind None (position 0) for a sound line:
// a number, then any number of (operator, number), with spaces (32 only)
// before and after any item.
enum class GivenFault : std::uint8_t {
  None,
  NotANumber,  // "Проверьте входной файл!": the run of digits and "." from pos
  NumberExpected,  // "Внимательно проверьте входной файл!": no number at pos
  OperatorExpected,  // "Внимательно проверьте входной файл!": no operator at pos
};
struct GivenLineFault {
  GivenFault kind = GivenFault::None;
  std::size_t pos = 0;
};
GivenLineFault findGivenFault(const GivenExpression& given);
