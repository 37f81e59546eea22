// The given expression: the first line of the input file, which the
// contestant may only put parentheses into.  One parser reads it, once: its
// first fault, or its items (the numbers as written, their values, the
// operators, and where each stands).  Everything that reads a given line (the
// checker's matching, the validator, the solver) takes what this parser made.
//
// A sound line is a number, then any number of (operator, number), with
// spaces (32 only) before and after any item; an operator is "+", "-" or "*";
// a number is a run of digits and "." that textToReal reads as one (so ".5",
// "5.", "007" and even "." are numbers, "1..2" is not).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/string_view.h"
#include "reals/extended.h"
#include "text/text.h"

// The first fault of a line, scanning left to right: its kind and the 1-based
// position of the character where it is found (the line's length + 1 when
// the line ends too early).  Kind None (position 0) for a sound line.
enum class GivenFault : std::uint8_t {
  None,
  NotANumber,        // the run of digits and "." from pos is not a number
  NumberExpected,    // no number at pos
  OperatorExpected,  // no operator at pos
};
struct GivenLineFault {
  GivenFault kind = GivenFault::None;
  std::size_t pos = 0;
};

// The items of a sound given line; only GivenParse makes one, so holding one
// is holding a sound line.  It holds everything in fixed arrays (no
// allocation), and copies as a value.
class GivenExpression {
 public:
  // The longest line read: a longer one is read by its first kMaxLength
  // characters (the checker's texts hold no more).
  static constexpr std::size_t kMaxLength = Text::kCapacity;
  // The most numbers a sound line holds: one digit each, joined by
  // operators, in kMaxLength characters.
  static constexpr std::size_t kMaxNumbers = (kMaxLength + 1) / 2;

  // The numbers: at least one, at most kMaxNumbers; one operator fewer.
  std::size_t numbers() const { return numbers_; }
  // The items in the line's order, numbers and operators in turn: item 2k is
  // number k, item 2k + 1 the operator after it.
  std::size_t items() const { return 2 * numbers_ - 1; }

  // Number k as written ("007", ".5", "5." stay so), its value as textToReal
  // reads it, and the 1-based position of its first character.
  StringView text(std::size_t k) const { return line_.view().substr(start_[k], length_[k]); }
  Extended value(std::size_t k) const { return values_[k]; }
  std::size_t numberPos(std::size_t k) const { return std::size_t{start_[k]} + 1; }
  // The operator after number k ('+', '-' or '*') and its 1-based position.
  char operatorAfter(std::size_t k) const { return operators_[k]; }
  std::size_t operatorPos(std::size_t k) const { return std::size_t{operatorStart_[k]} + 1; }

  // The values of all the numbers and the operators, in order.
  const Extended* values() const { return values_; }
  const char* operators() const { return operators_; }

 private:
  friend class GivenParse;
  GivenExpression() = default;

  Text line_;
  std::size_t numbers_ = 0;
  // 0-based offsets into line_: below kMaxLength, so a byte each.
  std::uint8_t start_[kMaxNumbers] = {};
  std::uint8_t length_[kMaxNumbers] = {};
  std::uint8_t operatorStart_[kMaxNumbers] = {};
  char operators_[kMaxNumbers] = {};
  Extended values_[kMaxNumbers] = {};
};

// A line parsed: its first fault, or its items.  Allocates nothing.
class GivenParse {
 public:
  // The empty line parsed (its fault: no number at 1).
  GivenParse() { parse(StringView()); }
  // `line` parsed, by its first GivenExpression::kMaxLength characters.
  explicit GivenParse(StringView line) { parse(line); }

  // Parses `line` in place of what was parsed before.
  void parse(StringView line);

  // The first fault; kind None for a sound line.
  const GivenLineFault& fault() const { return fault_; }
  // The items of a sound line; nullptr when the line has a fault.
  const GivenExpression* expression() const {
    return fault_.kind == GivenFault::None ? &expression_ : nullptr;
  }

 private:
  GivenLineFault fault_;
  GivenExpression expression_;
};
