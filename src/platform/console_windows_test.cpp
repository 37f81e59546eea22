// The Windows console when standard error is not a console: exactly the
// bytes of POSIX, and neither colour nor tone for a character device such as
// NUL (which a C library's isatty takes for a terminal).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/console.h"
#include "support/bytes.h"
#include "support/environment.h"

namespace {

class WindowsConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ::GetStdHandle(STD_ERROR_HANDLE);
    unsetEnv("NO_COLOR");
    unsetEnv("CLICOLOR_FORCE");
    setEnv("TERM", "xterm");
  }
  void TearDown() override {
    ::SetStdHandle(STD_ERROR_HANDLE, saved_);
    unsetEnv("CLICOLOR_FORCE");
  }

  // Runs `body` with standard error on a pipe; returns what reached it.
  template <typename Body>
  std::string throughPipe(Body body) {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    EXPECT_TRUE(::CreatePipe(&read, &write, nullptr, 1 << 16));
    ::SetStdHandle(STD_ERROR_HANDLE, write);
    body();
    ::SetStdHandle(STD_ERROR_HANDLE, saved_);
    ::CloseHandle(write);
    std::string content;
    char buffer[256];
    DWORD n = 0;
    while (::ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0) content.append(buffer, n);
    ::CloseHandle(read);
    return content;
  }

  HANDLE saved_ = nullptr;
};

TEST_F(WindowsConsoleTest, APipeGetsThePosixBytes) {
  const std::string plain = throughPipe([] {
    console::show(console::Colour::LightRed, "ОШИБКА");
    console::tone();
    console::show(console::Colour::LightGrey, " сбой \r\n");
  });
  EXPECT_EQ(printable(plain), printable("ОШИБКА сбой \r\n"));

  setEnv("CLICOLOR_FORCE", "1");
  const std::string coloured = throughPipe([] {
    console::show(console::Colour::LightRed, "ОШИБКА");
    console::tone();
    console::show(console::Colour::LightGrey, " сбой \r\n");
  });
  EXPECT_EQ(printable(coloured), printable("\x1b[91mОШИБКА\x1b[39m сбой \r\n"));
}

TEST_F(WindowsConsoleTest, NulIsNoConsole) {
  const HANDLE nul =
      ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(nul, INVALID_HANDLE_VALUE);
  ::SetStdHandle(STD_ERROR_HANDLE, nul);
  EXPECT_FALSE(console::colourEnabled());
  console::show(console::Colour::LightRed, "ОШИБКА");  // goes nowhere, and does not fail
  ::SetStdHandle(STD_ERROR_HANDLE, saved_);
  ::CloseHandle(nul);
}

}  // namespace
