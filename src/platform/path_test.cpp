// Joining and splitting paths where only "/" is involved: the same on every
// platform.  The platforms' own separators are in path_posix_test.cpp and
// path_windows_test.cpp.
#include "platform/path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Path, SlashSeparatesEverywhere) {
  EXPECT_TRUE(path::isSeparator('/'));
  // The explicit length 6 keeps the NUL at the end in the string; built from the literal alone, it
  // would stop before it.
  for (const char c : std::string("a.:- \0", 6)) {
    EXPECT_FALSE(path::isSeparator(c)) << "character " << static_cast<int>(c);
  }
}

TEST(Path, JoinAddsASlashOnlyWhereNoneEndsTheDirectory) {
  struct Case {
    std::string directory;
    std::string name;
    std::string joined;
  };
  // An empty directory adds no slash, or "01" would turn into "/01", a name in the root. An empty
  // name still gets one after "d". Only the last byte is looked at, so "d//" is not collapsed.
  const Case cases[] = {
      {"", "01", "01"},
      {"d", "01", "d/01"},
      {"d/", "01", "d/01"},
      {"/", "01", "/01"},
      {"d//", "01", "d//01"},
      {"tests/d", "01.in", "tests/d/01.in"},
      {".", "judgemessage.txt", "./judgemessage.txt"},
      {"d", "", "d/"},
      {"", "", ""},
      {"папка", "тест", "папка/тест"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(path::join(c.directory, c.name), c.joined)
        << "join(\"" << c.directory << "\", \"" << c.name << "\")";
  }
}

TEST(Path, TheLastComponentStartsAfterTheLastSlash) {
  struct Case {
    std::string path;
    std::size_t start;
  };
  // "d/" gives 2, its own length, which leaves an empty last component. In "a//b" the slashes are
  // at 1 and 2, and the later one gives 3.
  const Case cases[] = {
      {"", 0},   {"check", 0}, {"/check", 1}, {"bin/check", 4}, {"/usr/bin/check", 9},
      {"d/", 2}, {"/", 1},     {"a//b", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(path::lastComponentStart(c.path), c.start) << "\"" << c.path << "\"";
  }
}

}  // namespace
