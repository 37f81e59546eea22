/*
 * Checks the view twice over: static_asserts that must hold for the file to compile, then tables
 * of cases run as tests. The tables compare copies made with str() where the characters matter;
 * pointers from data() are compared where the place matters, to show that a view refers to the
 * caller's characters. Failure messages carry the label or the inputs of the row.
 */
#include "platform/string_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A view's functions work in constant expressions.
constexpr StringView kHello = "hello";
static_assert(kHello.size() == 5 && !kHello.empty(), "the length of a literal");
static_assert(kHello[1] == 'e' && kHello.front() == 'h' && kHello.back() == 'o', "characters");
// substr(9) on five characters moves the start back to 5, which leaves nothing to take.
static_assert(kHello.substr(1, 3) == "ell" && kHello.substr(9).empty(), "parts");
static_assert(kHello.find('l') == 2 && kHello.find('z') == kNotFound, "finding");
static_assert(kHello.startsWith("he") && kHello.endsWith("lo") && kHello != "hell", "comparing");
static_assert(StringView().empty() && StringView(nullptr).empty(), "empty views");
// The size has to be given: from the pointer alone the length would stop at the NUL and be 1.
static_assert(StringView("a\0b", 3).size() == 3, "a view may hold NULs");

TEST(StringView, ConstructionGivesTheCharactersAndTheirLength) {
  const std::string held = "held";
  struct Case {
    const char* what;
    StringView view;
    std::string expected;
  };
  // The expected text with a NUL also needs its size, or it would be just "a".
  const Case cases[] = {
      {"default", StringView(), ""},
      {"nullptr", StringView(nullptr), ""},
      {"empty literal", StringView(""), ""},
      {"literal", StringView("abc"), "abc"},
      {"pointer and size", StringView("abcdef", 4), "abcd"},
      {"nullptr and 0", StringView(nullptr, 0), ""},
      {"with NUL", StringView("a\0b", 3), std::string("a\0b", 3)},
      {"std::string", StringView(held), "held"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.view.str(), c.expected) << c.what;
    EXPECT_EQ(c.view.size(), c.expected.size()) << c.what;
    EXPECT_EQ(c.view.empty(), c.expected.empty()) << c.what;
    EXPECT_NE(c.view.data(), nullptr) << c.what;
    EXPECT_EQ(std::string(c.view.begin(), c.view.end()), c.expected) << c.what;
  }
  // The same address shows that nothing was copied, which is why `held` must outlive the views in
  // the table.
  EXPECT_EQ(StringView(held).data(), held.data());
}

TEST(StringView, SubstrClampsThePositionAndTheCount) {
  struct Case {
    std::size_t pos;
    std::size_t count;
    std::string expected;
  };
  // In the last row pos + count would wrap round to 0. substr compares the count with the 3
  // characters that are left instead, and so gives "llo".
  const Case cases[] = {
      {0, kWhole, "hello"}, {0, 0, ""},      {0, 2, "he"},           {1, 3, "ell"},
      {3, kWhole, "lo"},    {3, 10, "lo"},   {5, kWhole, ""},        {5, 1, ""},
      {6, kWhole, ""},      {kWhole, 2, ""}, {2, kWhole - 1, "llo"},
  };
  const StringView hello = "hello";
  for (const Case& c : cases) {
    EXPECT_EQ(hello.substr(c.pos, c.count).str(), c.expected)
        << "\"hello\".substr(" << c.pos << ", " << c.count << ")";
  }
  EXPECT_EQ(hello.substr(2).str(), "llo");
  // Past the end, the empty view sits at the end.
  EXPECT_EQ(hello.substr(9).data(), hello.data() + 5);
}

TEST(StringView, FindGivesTheFirstPlaceAtOrAfterFrom) {
  struct Case {
    const char* text;
    char c;
    std::size_t from;
    std::size_t expected;
  };
  // `from` itself is searched, so 3 finds the "a" at 3, while 4 is the size and finds nothing.
  const Case cases[] = {
      {"", 'a', 0, kNotFound},     {"abca", 'a', 0, 0},         {"abca", 'a', 1, 3},
      {"abca", 'a', 3, 3},         {"abca", 'a', 4, kNotFound}, {"abca", 'a', 99, kNotFound},
      {"abca", 'z', 0, kNotFound}, {"abca", 'c', 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringView(c.text).find(c.c, c.from), c.expected)
        << "\"" << c.text << "\".find('" << c.c << "', " << c.from << ")";
  }
  // The search is bounded by the size, so a NUL is found like any other character.
  EXPECT_EQ(StringView("a\0b", 3).find('\0'), 1u);
  EXPECT_EQ(StringView("abca").find('c'), 2u);
}

TEST(StringView, StartsWithAndEndsWith) {
  struct Case {
    const char* text;
    const char* part;
    bool starts;
    bool ends;
  };
  // A part longer than the text must fail on its size first: for "abc" and "xabc", endsWith would
  // otherwise subtract 4 from 3 and wrap round.
  const Case cases[] = {
      {"", "", true, true},          {"abc", "", true, true},       {"", "a", false, false},
      {"abc", "a", true, false},     {"abc", "c", false, true},     {"abc", "abc", true, true},
      {"abc", "abcd", false, false}, {"abc", "xabc", false, false}, {"abc", "b", false, false},
      {"abab", "ab", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringView(c.text).startsWith(c.part), c.starts)
        << "\"" << c.text << "\".startsWith(\"" << c.part << "\")";
    EXPECT_EQ(StringView(c.text).endsWith(c.part), c.ends)
        << "\"" << c.text << "\".endsWith(\"" << c.part << "\")";
  }
}

TEST(StringView, ViewsAreEqualWhenTheirBytesAre) {
  struct Case {
    StringView a;
    StringView b;
    bool equal;
  };
  // The views "a\0b" and "a\0c" differ only after the NUL, so a comparison that stopped there
  // would call them equal. The "ab" cut to size 1 equals "a", as bytes past the size do not count.
  // The bytes E2 82 are an incomplete UTF-8 sequence and are compared without being decoded.
  const Case cases[] = {
      {"", "", true},
      {"a", "a", true},
      {"a", "b", false},
      {"a", "ab", false},
      {"ab", "a", false},
      {"", StringView(nullptr), true},
      {StringView("ab", 1), "a", true},
      {StringView("a\0b", 3), StringView("a\0c", 3), false},
      {"\xE2\x82", "\xE2\x82", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << "\"" << c.a.str() << "\" == \"" << c.b.str() << "\"";
    EXPECT_EQ(c.a != c.b, !c.equal) << "\"" << c.a.str() << "\" != \"" << c.b.str() << "\"";
  }
  // The same characters in two places are equal.
  const std::string copy = "hello";
  // The operator is a friend taking two views and not a template, so a literal or a std::string
  // converts on either side.
  EXPECT_TRUE(StringView(copy) == "hello");
  EXPECT_TRUE("hello" == StringView(copy));
  EXPECT_TRUE(copy == StringView("hello"));
}

}  // namespace
