/*
 * Tests the validator from outside, through findInputFault and describe. A table pairs whole files
 * with the fault expected first, or with none, and one more call covers a file that goes on past
 * the bytes given. The texts are then compared for hand-built faults, so they do not depend on the
 * scanning.
 */
#include "jury/validate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/bytes.h"
#include "text/cp866.h"

namespace {

// Every fault the validator finds, at its column, and the files it takes:
// the checker's whole-line check, then the file's shape.
TEST(Validate, FirstFaultOfEachFile) {
  using K = InputFault::Kind;
  // Valid rows leave line and column at their defaults, which are not compared.
  struct Case {
    std::string bytes;
    std::optional<K> kind;  // empty: valid
    std::size_t line = 1;
    std::size_t column = 0;
  };
  // 1 + 126 + 1 + 127 characters make 255, the longest line allowed; one more digit gives TooLong
  // at column 256.
  const std::string longest = "1" + std::string(126, '0') + "+" + std::string(127, '9');  // 255
  // Literals are split after \x1A and \xBF because a hex escape takes all the hex digits that
  // follow it, here the 2 of "2+3".
  const Case cases[] = {
      {"2 + 3 * 4\n", std::nullopt},
      {"2 + 3 * 4\r\n", std::nullopt},
      {"  .5*5.-007 \n", std::nullopt},
      {".\n", std::nullopt},
      {longest + "\n", std::nullopt},
      {"\n", K::NumberExpected, 1, 1},
      {"", K::NumberExpected, 1, 1},
      {"2 +\n", K::NumberExpected, 1, 4},
      {"2 + x\n", K::NumberExpected, 1, 5},
      {"-2\n", K::NumberExpected, 1, 1},
      {"2 3\n", K::OperatorExpected, 1, 3},
      {"2\t+ 3\n", K::OperatorExpected, 1, 2},
      {"2 + (3)\n", K::NumberExpected, 1, 5},
      {"2 / 3\n", K::OperatorExpected, 1, 3},
      {"1 + 1..2\n", K::NotANumber, 1, 5},
      {"1e5\n", K::OperatorExpected, 1, 2},
      {longest + "1\n", K::TooLong, 1, 256},
      {"x" + longest + "\n", K::NumberExpected, 1, 1},
      {"2+3", K::NoLineBreak, 1, 4},
      {"2+3\r", K::LoneCr, 1, 4},
      {"2+3\r5\n", K::LoneCr, 1, 4},
      {"2+3\x1A\n", K::EndCharacter, 1, 4},
      {"2+\x1A\n", K::EndCharacter, 1, 3},
      {"\x1A" "2+3\n", K::EndCharacter, 1, 1},
      {"2+3\n\n", K::MoreAfterLine, 2, 1},
      {"\xEF\xBB\xBF" "2+3\n", K::ByteOrderMark, 1, 1},
      {"2+3\r\n1\r\n", K::MoreAfterLine, 2, 1},
      {"2+3\n\x1A", K::MoreAfterLine, 2, 1},
      {"2+3\n\r", K::MoreAfterLine, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("file \"" + printable(c.bytes) + "\"");
    const auto fault = findInputFault(c.bytes, false);
    // A mismatch ends the whole test, not just this row; past it, a fault found means that c.kind
    // holds a value to compare.
    ASSERT_EQ(fault.hasValue(), c.kind.has_value());
    if (!fault) continue;
    EXPECT_EQ(fault->kind, *c.kind);
    EXPECT_EQ(fault->line, c.line);
    EXPECT_EQ(fault->column, c.column);
  }
  // A file longer than the bytes looked at has more after its line.
  const auto more = findInputFault("2+3\n", true);
  // The same bytes with false would be valid, so the fault comes from the flag alone. The
  // assertion guards the dereference after it.
  ASSERT_TRUE(more.hasValue());
  EXPECT_EQ(more->kind, InputFault::MoreAfterLine);
}

// MoreAfterLine covers the text returned after the switch, and ByteOrderMark is checked in both
// languages.
TEST(Validate, FaultTexts) {
  EXPECT_EQ(describe({InputFault::NumberExpected, 1, 8}, Language::Russian),
            Text(cp866("Строка 1, столбец 8: ожидалось число")));
  EXPECT_EQ(describe({InputFault::MoreAfterLine, 2, 1}, Language::Russian),
            Text(cp866("Строка 2, столбец 1: после первой строки есть ещё данные")));
  EXPECT_EQ(describe({InputFault::TooLong, 1, 256}, Language::Russian),
            Text(cp866("Строка 1, столбец 256: строка длиннее 255 символов")));
  EXPECT_EQ(describe({InputFault::ByteOrderMark, 1, 1}, Language::Russian),
            Text(cp866("Строка 1, столбец 1: метка порядка байтов UTF-8 в начале файла, а не "
                       "число")));
  EXPECT_EQ(describe({InputFault::ByteOrderMark, 1, 1}, Language::English),
            Text("Line 1, column 1: the UTF-8 byte order mark at the start of the file, not a "
                 "number"));
}

}  // namespace
