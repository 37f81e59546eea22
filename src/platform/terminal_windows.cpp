// The terminal on Windows: a real console gets UTF-16 text and the console's
// own colour attributes; anything else (a file, a pipe, NUL) is no terminal
// and gets the bytes of POSIX.
#include <windows.h>

#include <string>

#include "platform/terminal.h"
#include "platform/utf16_windows.h"
#include "platform/write_loop.h"

namespace terminal {
namespace {

HANDLE consoleHandle() { return ::GetStdHandle(STD_ERROR_HANDLE); }

// The attributes the console had before the first colour was set; colour 7,
// the ordinary text colour, restores them.
WORD startAttributes(HANDLE handle) {
  static const WORD attributes = [handle] {
    CONSOLE_SCREEN_BUFFER_INFO info;
    return ::GetConsoleScreenBufferInfo(handle, &info) ? info.wAttributes : WORD{0x07};
  }();
  return attributes;
}

}  // namespace

// Only a console has a console mode: a file, a pipe or a character device such
// as NUL has none.
Kind kind() {
  const HANDLE handle = consoleHandle();
  DWORD mode = 0;
  const bool console =
      handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
  return console ? Kind::WindowsConsole : Kind::None;
}

// The palette's order is the console's own attribute order, so a colour is
// its foreground bits; the background bits stay.
void setConsoleColour(console::Colour colour) {
  const HANDLE handle = consoleHandle();
  const WORD start = startAttributes(handle);
  const WORD attributes =
      colour == console::Colour::LightGrey
          ? start
          : static_cast<WORD>((start & ~WORD{0x0F}) | (static_cast<WORD>(colour) & 0x0F));
  ::SetConsoleTextAttribute(handle, attributes);
}

void writeConsole(StringView text) {
  const HANDLE handle = consoleHandle();
  const std::wstring wide = utf16::fromUtf8(text);
  write_loop::untilDone(wide.data(), wide.size(), [handle](const wchar_t* p, std::size_t size) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(size < 4096 ? size : 4096);
    return ::WriteConsoleW(handle, p, chunk, &n, nullptr) ? static_cast<long>(n) : 0L;
  });
}

void beepConsole() { ::Beep(100, 30); }

}  // namespace terminal
