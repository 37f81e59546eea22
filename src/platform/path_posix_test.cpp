// On POSIX only "/" separates: a backslash is a character of a name.
#include <gtest/gtest.h>

#include <string>

#include "platform/path.h"

namespace {

TEST(PathPosix, BackslashIsPartOfAName) {
  EXPECT_FALSE(path::isSeparator('\\'));
  struct Case {
    std::string directory;
    std::string name;
    std::string joined;
  };
  // In "d\/" the last byte is a slash, so join adds nothing; in "d\" it is a backslash, which does
  // not count here, so a slash is added after it.
  const Case joins[] = {
      {"d\\", "01", "d\\/01"},
      {"d\\e", "01", "d\\e/01"},
      {"\\", "01", "\\/01"},
      {"d\\/", "01", "d\\/01"},
  };
  for (const Case& c : joins) {
    EXPECT_EQ(path::join(c.directory, c.name), c.joined)
        << "join(\"" << c.directory << "\", \"" << c.name << "\")";
  }
  struct Start {
    std::string path;
    std::size_t start;
  };
  // In "a/b\c" the slash at index 1 gives 2, and the backslash at index 3 does not move it.
  const Start starts[] = {
      {"bin\\check", 0},
      {"d\\", 0},
      {"a/b\\c", 2},
  };
  for (const Start& c : starts) {
    EXPECT_EQ(path::lastComponentStart(c.path), c.start) << "\"" << c.path << "\"";
  }
}

}  // namespace
