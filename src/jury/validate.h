// The input validator: exactly the input files the checker judges with.
//
// A valid input file is one line, then its line break (LF or CR LF), and
// nothing after it.  The line has at most 255 characters and is what the
// checker's whole-line check of the given line accepts: a number, then any
// number of (operator, number), with spaces (32 only) before and after any
// item; a number is a run of digits and "." that the checker reads as one
// (so ".5", "5.", "007" and even "." are numbers, "1..2" is not).
#pragma once

#include <cstddef>
#include <cstdint>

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

// The first fault of the input file whose first bytes are `bytes` (at most
// kInputPrefix; `more` when the file goes on after them), scanning left to
// right; empty for a valid file.  The line is judged by the checker's own
// rule for the given expression (findGivenFault).
Optional<InputFault> findInputFault(StringView bytes, bool more);

// The fault as one line: "Строка 1, столбец 7: ожидалось число" and so on,
// in `language`.
Text describe(const InputFault& fault, Language language);
