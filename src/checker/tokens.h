// Tokens of the contestant's expression, each matched against the given one.
//
// The contestant may only add parentheses to the given expression: every
// number and operator read from the output stream is matched at once against
// the next item of the given expression, and any difference ends the run
// through expressionError.  Parentheses are not matched; the parser checks
// their balance.
#pragma once

#include <cstddef>
#include <cstdint>

#include "reals/extended.h"
#include "text/text.h"

enum TokenKind : std::uint8_t {
  Number = 1,
  Plus = 2,
  Times = 3,
  Minus = 4,
  Open = 5,   // "("
  Close = 6,  // ")"
  End = 7,    // no more tokens
};

// Whether a token of this kind is matched against the given expression: the
// numbers and the operators, not the parentheses or the end.
constexpr bool isMatched(TokenKind kind) { return kind >= Number && kind <= Minus; }

// The given expression: the first line of the input file followed by the end
// marker "$".  The marker always follows the line, whatever its length.
class GivenExpression {
 public:
  static constexpr std::size_t kCapacity = Text::kCapacity + 1;

  void set(const Text& line);
  // The length of the line, without the marker.
  std::size_t size() const { return line_.size(); }
  // The character at 1-based `pos`; "$" at the marker and beyond it.
  char at(std::size_t pos) const { return pos <= line_.size() ? line_[pos - 1] : '$'; }

 private:
  Text line_;
};

extern GivenExpression givenExpression;

// Checks the whole given line before any token is matched against it, so that
// a broken input file is always the jury's failure and never the contestant's
// fault.  Scanning left to right, the first fault ends the run:
//   "Проверьте входной файл!"              a run of digits and "." that is not a number
//   "Внимательно проверьте входной файл!"  anything else out of place: an empty line, a
//                                          missing number or operator, a tab, a letter
// Returns when the line is a number, then any number of (operator, number),
// with spaces (32 only) before and after any item.
void checkGivenExpression();

// The first fault of the given line as checkGivenExpression finds it, for
// tools that report it instead of ending the run: its kind and the 1-based
// position of the character where it is found (the line's length + 1 when the
// line ends too early).  Kind None (position 0) for a sound line.
enum class GivenFault : std::uint8_t {
  None,
  NotANumber,        // "Проверьте входной файл!": the run of digits and "." from pos
  NumberExpected,    // "Внимательно проверьте входной файл!": no number at pos
  OperatorExpected,  // "Внимательно проверьте входной файл!": no operator at pos
};
struct GivenLineFault {
  GivenFault kind = GivenFault::None;
  std::size_t pos = 0;
};
GivenLineFault findGivenFault();
// 1-based position of the next unmatched character of givenExpression.
extern std::size_t givenPos;

extern TokenKind tokenKind;
// The value of the current Number token.  Once the number has matched, it is
// the given number's value: the expression is evaluated with the given
// expression's own numbers, so a rewritten number cannot move the value.
extern Extended tokenValue;

// Reads the next token of outputStream into tokenKind and tokenValue and
// matches it (numbers and operators).  At the end of the stream the token is
// End, never matched.  A number is a run of digits, ".", "E", "e", and "+" or
// "-" right after "E" or "e"; it keeps its first 255 characters.
//   "Число в выражениии не является числом. Странно, да?"  a number that is not one
//   "Нечто странное в выражении...."                      any other character
void nextToken();

// Matches the current token against givenExpression at givenPos, skipping
// spaces of the given expression first.
//   "Не то число <n> в выражении! Обманываете-с!"   the given item is the number n
//   "Ваше выражение длиннее исходного! Бардак!"      the given expression is done
//   "В исходном выражении +. А у вас что?!"           (and likewise * and -)
// Faults of the given expression itself are failures, whatever the claimed
// value: "Проверьте входной файл!" for a given number that is not a number,
// "Внимательно проверьте входной файл!" for any other character in it.  The
// main flow finds them all with checkGivenExpression before the first token;
// here they are only met on a line that was not checked.
void matchGiven();

// How the given line is checked before the first token: whole, as the main
// flow does, or only item by item as the tokens are matched.
enum class GivenCheck : std::uint8_t { Whole, AsMatched };

// The one set-up of the checker's state for reading the contestant's
// expression from outputStream: reads past the end allowed, `line` as the
// given expression (checked whole first when `check` says so, which may end
// the run), the cursor at its start, valueWrong := `claimedWrong` (whether
// the claimed value differs from the jury's), and the first token read.
void startExpression(const Text& line, GivenCheck check, bool claimedWrong);
