/*
 * Holds Text to its limit of 255 bytes, in constant evaluation and at run time. The main test
 * builds the same content through several constructors and appends and compares each with a
 * std::string cut at 255, so the paths must agree. The last test shows that bytes pass through
 * unchanged, zero included.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every way of building a text keeps its first 255 characters.
constexpr Text kBuiltAtCompileTime = Text(std::string_view(
    "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
    "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"
    "2345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"));
static_assert(kBuiltAtCompileTime.size() == 255 && kBuiltAtCompileTime.full());
// The digits repeat by index, so index 254, the last one kept, holds '4'.
static_assert(kBuiltAtCompileTime[254] == '4');

TEST(Text, EveryAppendKeepsTheFirst255Characters) {
  struct Case {
    std::size_t start;   // characters already in the text ("a")
    std::size_t append;  // characters appended ("b")
  };
  // The length is a uint8_t, so storing a 256th character would wrap it to 0.
  const Case cases[] = {{0, 0},     {0, 255}, {0, 256}, {0, 600}, {100, 155},
                        {100, 156}, {254, 1}, {254, 2}, {255, 1}, {255, 0}};
  for (const Case& c : cases) {
    const std::string start(c.start, 'a');
    const std::string more(c.append, 'b');
    std::string expected = (start + more).substr(0, 255);
    const std::string what = std::to_string(c.start) + " + " + std::to_string(c.append);

    Text byView(start);
    byView.append(std::string_view(more));
    EXPECT_EQ(byView.view(), expected) << "append(view) " << what;

    Text byChar(start);
    for (char ch : more) byChar.append(ch);
    EXPECT_EQ(byChar.view(), expected) << "append(char) " << what;

    Text byOperator(start.c_str());
    byOperator += more;
    EXPECT_EQ(byOperator.view(), expected) << "+= " << what;

    EXPECT_EQ((Text(start) + more).view(), expected) << "+ " << what;
    EXPECT_EQ((Text(start + more)).view(), expected) << "constructor " << what;
    EXPECT_EQ(byView.full(), expected.size() == 255) << what;
  }

  Text full(std::string(255, 'a'));
  full += 'z';
  // operator+ takes its left side by value, so the append works on a copy.
  EXPECT_EQ((full + 'z').view(), std::string(255, 'a'));
  EXPECT_EQ(full.view(), std::string(255, 'a'));
}

TEST(Text, KeepsEveryByteValue) {
  // The length 6 is explicit because a C string would end at the leading zero byte.
  const std::string bytes("\0\x1a\r\n\x80\xff", 6);
  const Text text(bytes);
  EXPECT_EQ(text.size(), 6u);
  EXPECT_EQ(text.view(), bytes);
  EXPECT_EQ(Text(std::string(300, '\0')).size(), 255u);
}

}  // namespace
