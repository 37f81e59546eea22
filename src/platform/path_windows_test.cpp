/*
 * Checks how a UTF-8 name becomes the UTF-16 name for the system, and how a backslash counts when
 * paths are joined and split. Results are converted back to UTF-8, so the tables hold plain
 * strings. Short names must come back untouched, slashes included. The test of relative names
 * changes the current directory of the whole process and restores it as its last step.
 */
#include "platform/path_windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/path.h"
#include "platform/utf16_windows.h"

namespace {

std::string shown(const std::wstring& wide) { return utf16::toUtf8(wide.c_str()); }

// Names whose full path stays below MAX_PATH pass unchanged; longer ones get
// the "\\?\" form of their normalised full path.
TEST(SystemName, LongNamesGetTheExtendedForm) {
  // Three parts of 100 take a full path past 260 characters, while one part alone stays well below
  // it.
  const std::string a(100, 'a');
  const std::string b(100, 'b');
  const std::string c(100, 'c');
  std::string cyrillic;
  for (int i = 0; i < 150; ++i) cyrillic += "ж";
  struct Case {
    std::string name;
    std::string system;
  };
  const Case cases[] = {
      {"", ""},
      {"input.txt", "input.txt"},
      {"C:/short/ответ.txt", "C:/short/ответ.txt"},
      {"NUL", "NUL"},
      {"C:/" + a + "/" + b + "/" + c, "\\\\?\\C:\\" + a + "\\" + b + "\\" + c},
      {"C:\\" + a + "\\.\\x\\..\\" + b + "/" + c, "\\\\?\\C:\\" + a + "\\" + b + "\\" + c},
      {"\\\\server\\share\\" + a + "\\" + b + "\\" + c,
       "\\\\?\\UNC\\server\\share\\" + a + "\\" + b + "\\" + c},
      {"\\\\?\\C:\\" + a + "\\" + b + "\\" + c, "\\\\?\\C:\\" + a + "\\" + b + "\\" + c},
      // The limit counts UTF-16 units: 150 Cyrillic letters are 300 bytes.
      {"C:/" + cyrillic + ".txt", "C:/" + cyrillic + ".txt"},
      {"C:/" + cyrillic + "/" + cyrillic, "\\\\?\\C:\\" + cyrillic + "\\" + cyrillic},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(path::systemName(c.name)), c.system) << c.name;
  }
}

TEST(SystemName, ARelativeNameIsLongWithItsDirectory) {
  wchar_t saved[MAX_PATH];
  ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, saved), 0u);
  // From the root of C: the full path is 3 + 270 = 273 characters, and the expected text does not
  // depend on where the tests were started.
  ASSERT_TRUE(::SetCurrentDirectoryW(L"C:\\"));
  const std::string name(270, 'r');
  EXPECT_EQ(shown(path::systemName(name)), "\\\\?\\C:\\" + name);
  EXPECT_EQ(shown(path::systemName("r.txt")), "r.txt");
  ::SetCurrentDirectoryW(saved);
}

// On Windows a backslash separates as "/" does.
TEST(PathWindows, BackslashSeparatesToo) {
  EXPECT_TRUE(path::isSeparator('\\'));
  struct Case {
    std::string directory;
    std::string name;
    std::string joined;
  };
  // What join adds is "/" on Windows too, so "d\e" becomes "d\e/01" with both separators in it.
  const Case joins[] = {
      {"d\\", "01", "d\\01"},
      {"d\\e", "01", "d\\e/01"},
      {"C:\\", "01", "C:\\01"},
      {"\\\\server\\share", "01", "\\\\server\\share/01"},
  };
  for (const Case& c : joins) {
    EXPECT_EQ(path::join(c.directory, c.name), c.joined)
        << "join(\"" << c.directory << "\", \"" << c.name << "\")";
  }
  struct Start {
    std::string path;
    std::size_t start;
  };
  // In "C:\bin/check.exe" the separators are at 2 and 6; the later one gives 7, whichever kind it
  // is.
  const Start starts[] = {
      {"bin\\check.exe", 4},
      {"d\\", 2},
      {"C:\\bin/check.exe", 7},
      {"a/b\\c", 4},
  };
  for (const Start& c : starts) {
    EXPECT_EQ(path::lastComponentStart(c.path), c.start) << "\"" << c.path << "\"";
  }
}

}  // namespace
