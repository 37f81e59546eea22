// The console's rules, the same on every platform: when to colour, the ANSI
// palette, and what goes out in one write.  The terminal's raw calls are the
// platform's (terminal.h).
#include "platform/console.h"

#include <cstdlib>
#include <cstring>

#include "platform/file.h"
#include "platform/terminal.h"

namespace console {
namespace {

bool setAndNotEmpty(const char* value) { return value != nullptr && *value != '\0'; }

// ANSI foreground codes for the 16 text-mode colours.  Colour 7, the ordinary
// text colour, is the terminal's default foreground so that light and dark
// terminals both stay readable.
constexpr int kAnsiForeground[16] = {30, 34, 32, 36, 31, 35, 33, 39,
                                     90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

bool colourEnabled() {
  if (setAndNotEmpty(std::getenv("NO_COLOR"))) return false;
  const char* force = std::getenv("CLICOLOR_FORCE");
  if (setAndNotEmpty(force) && std::strcmp(force, "0") != 0) return true;
  if (terminal::kind() == terminal::Kind::None) return false;
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

void show(Colour colour, StringView text) {
  if (terminal::kind() == terminal::Kind::WindowsConsole) {
    if (colourEnabled()) terminal::setConsoleColour(colour);
    terminal::writeConsole(text);
    return;
  }
  // The colour and a short text go out in one write; texts are short.
  char buffer[1024];
  std::size_t size = 0;
  if (colourEnabled()) {
    const int code = kAnsiForeground[static_cast<int>(colour) & 15];
    buffer[size++] = '\x1b';
    buffer[size++] = '[';
    buffer[size++] = static_cast<char>('0' + code / 10);
    buffer[size++] = static_cast<char>('0' + code % 10);
    buffer[size++] = 'm';
  }
  if (text.size() <= sizeof buffer - size) {
    std::memcpy(buffer + size, text.data(), text.size());
    file::writeStandardError(StringView(buffer, size + text.size()));
    return;
  }
  file::writeStandardError(StringView(buffer, size));
  file::writeStandardError(text);
}

void tone() {
  switch (terminal::kind()) {
    case terminal::Kind::None:
      return;
    case terminal::Kind::Bytes:
      file::writeStandardError("\a");
      return;
    case terminal::Kind::WindowsConsole:
      terminal::beepConsole();
      return;
  }
}

}  // namespace console
