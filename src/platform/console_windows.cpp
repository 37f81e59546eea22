// The console on Windows: a real console gets UTF-16 text and the console's
// own colour attributes; anything else (a file, a pipe, NUL) gets exactly the
// bytes of POSIX.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/utf16_windows.h"

namespace console {
namespace {

HANDLE consoleHandle() { return ::GetStdHandle(STD_ERROR_HANDLE); }

// Only a console has a console mode: a file, a pipe or a character device such
// as NUL has none.
bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

bool setAndNotEmpty(const char* value) { return value != nullptr && *value != '\0'; }

// The attributes the console had before the first colour was set; colour 7,
// the ordinary text colour, restores them.
WORD startAttributes(HANDLE handle) {
  static const WORD attributes = [handle] {
    CONSOLE_SCREEN_BUFFER_INFO info;
    return ::GetConsoleScreenBufferInfo(handle, &info) ? info.wAttributes : WORD{0x07};
  }();
  return attributes;
}

// The palette's order is the console's own attribute order, so a colour is
// its foreground bits; the background bits stay.
void setColour(HANDLE handle, Colour colour) {
  const WORD start = startAttributes(handle);
  const WORD attributes =
      colour == Colour::LightGrey
          ? start
          : static_cast<WORD>((start & ~WORD{0x0F}) | (static_cast<WORD>(colour) & 0x0F));
  ::SetConsoleTextAttribute(handle, attributes);
}

void writeToConsole(HANDLE handle, std::string_view utf8) {
  const std::wstring wide = utf16::fromUtf8(utf8);
  const wchar_t* p = wide.data();
  std::size_t left = wide.size();
  while (left > 0) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(left < 4096 ? left : 4096);
    if (!::WriteConsoleW(handle, p, chunk, &n, nullptr) || n == 0) return;
    p += n;
    left -= n;
  }
}

void writeBytes(HANDLE handle, const char* data, std::size_t size) {
  while (size > 0) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    if (!::WriteFile(handle, data, chunk, &n, nullptr) || n == 0) return;
    data += n;
    size -= n;
  }
}

// ANSI foreground codes for the 16 text-mode colours, as on POSIX.
constexpr int kAnsiForeground[16] = {30, 34, 32, 36, 31, 35, 33, 39,
                                     90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

bool colourEnabled() {
  if (setAndNotEmpty(std::getenv("NO_COLOR"))) return false;
  const char* force = std::getenv("CLICOLOR_FORCE");
  if (setAndNotEmpty(force) && std::strcmp(force, "0") != 0) return true;
  if (!isConsole(consoleHandle())) return false;
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

void show(Colour colour, std::string_view text) {
  const HANDLE handle = consoleHandle();
  if (isConsole(handle)) {
    if (colourEnabled()) setColour(handle, colour);
    writeToConsole(handle, text);
    return;
  }
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  // The colour and the text go out in one write, as on POSIX.
  std::string bytes;
  if (colourEnabled()) {
    const int code = kAnsiForeground[static_cast<int>(colour) & 15];
    bytes = "\x1b[" + std::to_string(code) + "m";
  }
  bytes.append(text);
  writeBytes(handle, bytes.data(), bytes.size());
}

void tone() {
  if (isConsole(consoleHandle())) ::Beep(100, 30);
}

}  // namespace console
