// The console on POSIX systems: standard error, ANSI colours, UTF-8.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"

namespace console {
namespace {

constexpr int kConsole = STDERR_FILENO;

bool isTerminal() { return isatty(kConsole) == 1; }

bool setAndNotEmpty(const char* value) { return value != nullptr && *value != '\0'; }

// ANSI foreground codes for the 16 text-mode colours.  Colour 7, the ordinary
// text colour, is the terminal's default foreground so that light and dark
// terminals both stay readable.
constexpr int kAnsiForeground[16] = {30, 34, 32, 36, 31, 35, 33, 39,
                                     90, 94, 92, 96, 91, 95, 93, 97};

void writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(kConsole, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace

bool colourEnabled() {
  if (setAndNotEmpty(std::getenv("NO_COLOR"))) return false;
  const char* force = std::getenv("CLICOLOR_FORCE");
  if (setAndNotEmpty(force) && std::strcmp(force, "0") != 0) return true;
  if (!isTerminal()) return false;
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

void show(Colour colour, std::string_view text) {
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
    writeAll(buffer, size + text.size());
    return;
  }
  writeAll(buffer, size);
  writeAll(text.data(), text.size());
}

void tone() {
  if (isTerminal()) writeAll("\a", 1);
}

}  // namespace console
