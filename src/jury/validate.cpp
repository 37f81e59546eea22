/*
 * Judges an input file from its first bytes and words the fault it finds. The first line is
 * measured, at most 255 characters of it are parsed, then what ends the line and what follows it
 * are checked. The first hit wins, so the order of the checks decides which fault is reported. The
 * parse stays in the ValidatedInput, which can then hand out the expression of a valid file.
 */
#include "jury/validate.h"

#include "checker/given_expression.h"
#include "run/read_stream.h"
#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/integer_text.h"
#include "text/language.h"

namespace {

constexpr std::size_t kMaxLine = GivenExpression::kMaxLength;

InputFault at(InputFault::Kind kind, std::size_t column) { return {kind, 1, column}; }

// The first fault of the input file whose first bytes are `bytes`, its line
// parsed into `line`.
Optional<InputFault> inputFault(StringView bytes, bool more, GivenParse& line) {
  // Must precede the parse, which would otherwise report its own fault at column 1.
  if (bytes.startsWith(kByteOrderMark)) return at(InputFault::ByteOrderMark, 1);
  std::size_t end = 0;  // the line's length: up to CR, LF, byte 26 or the end
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != 26) ++end;
  // A longer line is still parsed up to the limit, so a bad character within it is reported before
  // TooLong.
  const std::size_t kept = end < kMaxLine ? end : kMaxLine;
  line.parse(bytes.substr(0, kept));
  const GivenLineFault given = line.fault();
  // A fault at a character of the line comes first; one at its end (the
  // line stops too early) only when the line really ends there, not at a
  // byte 26 or past 255 characters.
  if (given.kind != GivenFault::None) {
    // For "2 +" and LF, kept is 3 and the fault is at 4: outside, but a real end, so it is
    // reported. For "2+" and byte 26 it is at 3 with kept 2 and no real end, so EndCharacter is
    // reported below.
    const bool inside = given.pos <= kept;
    const bool realEnd = end <= kMaxLine && (end == bytes.size() || bytes[end] != 26);
    if (inside || realEnd) {
      switch (given.kind) {
        case GivenFault::NotANumber:
          return at(InputFault::NotANumber, given.pos);
        case GivenFault::NumberExpected:
          return at(InputFault::NumberExpected, given.pos);
        default:
          return at(InputFault::OperatorExpected, given.pos);
      }
    }
  }
  if (end > kMaxLine) return at(InputFault::TooLong, kMaxLine + 1);
  // Here end is at most 255, so a full prefix of 512 bytes cannot run out: the file itself has
  // ended.
  if (end == bytes.size()) return at(InputFault::NoLineBreak, end + 1);
  if (bytes[end] == 26) return at(InputFault::EndCharacter, end + 1);
  std::size_t next = end + 1;
  if (bytes[end] == '\r') {
    if (next == bytes.size() || bytes[next] != '\n') return at(InputFault::LoneCr, end + 1);
    ++next;
  }
  if (next < bytes.size() || more) return InputFault{InputFault::MoreAfterLine, 2, 1};
  return kNone;
}

}  // namespace

// line_ is declared before fault_ and so is already constructed when inputFault parses into it;
// the members must keep that order.
ValidatedInput::ValidatedInput(StringView bytes, bool more)
    : fault_(inputFault(bytes, more, line_)) {}

// The fault is returned by value because the ValidatedInput it lives in is a temporary.
Optional<InputFault> findInputFault(StringView bytes, bool more) {
  return ValidatedInput(bytes, more).fault();
}

Text describe(const InputFault& fault, Language language) {
  Text out = Text(cp866("Строка ", "Line ").in(language)) +
             decimalText(static_cast<int>(fault.line)) +
             cp866(", столбец ", ", column ").in(language) +
             decimalText(static_cast<int>(fault.column)) + ": ";
  switch (fault.kind) {
    case InputFault::NotANumber:
      return out + cp866("число, которое не читается как число",
                         "a number that does not read as a number")
                       .in(language);
    case InputFault::NumberExpected:
      return out + cp866("ожидалось число", "a number expected").in(language);
    case InputFault::OperatorExpected:
      return out + cp866("ожидался знак +, - или *", "an operator +, - or * expected").in(language);
    case InputFault::TooLong:
      return out + cp866("строка длиннее 255 символов", "the line is longer than 255 characters")
                       .in(language);
    case InputFault::EndCharacter:
      return out + cp866("байт 26 в строке", "a byte 26 in the line").in(language);
    case InputFault::NoLineBreak:
      return out + cp866("нет перевода строки в конце строки", "no line break after the line")
                       .in(language);
    case InputFault::LoneCr:
      return out + cp866("CR без LF после него", "a CR without LF after it").in(language);
    case InputFault::ByteOrderMark:
      return out + cp866("метка порядка байтов UTF-8 в начале файла, а не число",
                         "the UTF-8 byte order mark at the start of the file, not a number")
                       .in(language);
    // Leaves the switch for the final return, so the function also returns a text after the last
    // case.
    case InputFault::MoreAfterLine:
      break;
  }
  return out + cp866("после первой строки есть ещё данные", "more data after the first line")
                   .in(language);
}
