#include "judges/judge_message.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bytes.h"

namespace {

Report report(std::string description, std::string comment) {
  Report r;
  r.code = 1;
  r.description = Text(description);
  r.comment = Text(comment);
  return r;
}

TEST(JudgeMessage, DescriptionThenComment) {
  EXPECT_EQ(
      JudgeMessage(report(CP("WA Неверный ответ"), CP("Э-э, батенька! Это не максимум!"))).line(),
      "WA Неверный ответ: Э-э, батенька! Это не максимум!\n");
  EXPECT_EQ(JudgeMessage(report("ok", "")).line(), "ok\n");
}

// Bytes quoted from a contestant's file are shown as screen glyphs, line
// breaks included, so the message stays one harmless line.
TEST(JudgeMessage, ControlBytesBecomeGlyphs) {
  EXPECT_EQ(JudgeMessage(report("PE", std::string("\"a\x1b[31m\r\n\x7f\x01\"", 12))).line(),
            "PE: \"a←[31m♪◙⌂☺\"\n");
}

struct CutCase {
  std::string text;
  std::size_t limit;
  std::size_t expected;
};

class CutAtCharacter : public testing::TestWithParam<CutCase> {};

TEST_P(CutAtCharacter, NeverInsideASequence) {
  const CutCase& c = GetParam();
  EXPECT_EQ(cutAtCharacter(c.text, c.limit), c.expected)
      << printable(c.text) << " limit " << c.limit;
}

INSTANTIATE_TEST_SUITE_P(Cases, CutAtCharacter,
                         testing::Values(CutCase{"abc", 5, 3}, CutCase{"abc", 3, 3},
                                         CutCase{"abc", 2, 2}, CutCase{"aЖ", 2, 1},
                                         CutCase{"aЖ", 3, 3}, CutCase{"a♪b", 2, 1},
                                         CutCase{"a♪b", 3, 1}, CutCase{"a♪b", 4, 4},
                                         CutCase{"Ж", 0, 0}));

// A judge that keeps fewer bytes takes the line without its LF, cut so that
// it and an LF fit, never inside a character.
TEST(JudgeMessage, CutToAJudgesLimit) {
  const JudgeMessage message(report("PE", CP("Жук")));  // "PE: Жук": 10 bytes
  EXPECT_EQ(message.cutTo(100), "PE: Жук");
  EXPECT_EQ(message.cutTo(11), "PE: Жук");
  EXPECT_EQ(message.cutTo(10), "PE: Жу");
  EXPECT_EQ(message.cutTo(7), "PE: Ж");
  EXPECT_EQ(message.cutTo(6), "PE: ");
  EXPECT_EQ(message.cutTo(1), "");
}

// The longest possible message, two full texts of three-byte glyphs, fits
// within the limit as it is; the cut keeps a longer text within it.
TEST(JudgeMessage, KeepsWithinTheLimit) {
  const std::string glyphs(Text::kCapacity, '\x01');  // each a three-byte ☺
  const std::string line(JudgeMessage(report(glyphs, glyphs)).line());
  EXPECT_EQ(line.size(), 2 * 3 * Text::kCapacity + 3) << "the longest line fits as it is";
  // Cut a longer text to the limit by hand, as the message does.
  std::string longer;
  for (int i = 0; i < 700; ++i) longer += "☺";
  EXPECT_EQ(cutAtCharacter(longer, kMessageLimit - 1), 666u * 3);
}

}  // namespace
