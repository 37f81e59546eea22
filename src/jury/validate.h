// The input validator: exactly the input files the checker judges with.
//
// A valid input file is one line, then its line break (LF or CR LF), and
// nothing after it.  The line has at most 255 characters and is a sound
// given line, as the checker's one parser of it reads it
// (checker/given_expression.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "checker/given_expression.h"
#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/language.h"
#include "text/text.h"

struct InputFault {
  enum Kind : std::uint8_t {
    NotANumber,        // a run of digits and "." that is no number
    NumberExpected,    // no number where one must stand
    OperatorExpected,  // no operator where one must stand
    TooLong,           // the line goes on past 255 characters
    EndCharacter,      // a byte 26 in the line (the checker's data end there)
    NoLineBreak,       // the file ends without the line's line break
    LoneCr,            // a CR not followed by LF
    MoreAfterLine,     // anything after the line break
    ByteOrderMark,     // the file starts with the UTF-8 byte order mark
  };
  Kind kind;
  // Where it is found: 1-based, line 2 column 1 for anything after the line.
  std::size_t line;
  std::size_t column;
};

// The bytes of an input file that decide its validity: the first
// kInputPrefix bytes, or all of a shorter file.  Whatever follows is past the
// line break of any valid file.
constexpr std::size_t kInputPrefix = 512;

// The input file whose first bytes are `bytes` (at most kInputPrefix;
// `more` when the file goes on after them) judged: its first fault, scanning
// left to right, or the given line of a valid file, parsed.  The line is
// judged by the checker's own parser of the given line (GivenParse).
class ValidatedInput {
 public:
  ValidatedInput(StringView bytes, bool more);

  // The first fault; empty for a valid file.
  const Optional<InputFault>& fault() const { return fault_; }
  // The valid file's given line; nullptr when the file has a fault.
  const GivenExpression* expression() const { return fault_ ? nullptr : line_.expression(); }

 private:
  GivenParse line_;
  Optional<InputFault> fault_;
};

// The first fault of the input file whose first bytes are `bytes`:
// ValidatedInput(bytes, more).fault().
Optional<InputFault> findInputFault(StringView bytes, bool more);

// The fault as one line: "Строка 1, столбец 7: ожидалось число" and so on,
// in `language`.
Text describe(const InputFault& fault, Language language);
