// The console on POSIX systems: standard error, ANSI colours, UTF-8.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/cp866.h"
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

// Appends the UTF-8 form of the glyph for code page 866 byte `b`.  CR and LF
// stay line breaks.
char* appendGlyph(char* out, unsigned char b) {
  if (b == '\r' || b == '\n') {
    *out++ = static_cast<char>(b);
    return out;
  }
  return out + cp866_detail::encodeUtf8(cp866_detail::kGlyphs[b], out);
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

void show(int colour, std::string_view cp866Text) {
  // Every glyph takes at most 3 bytes of UTF-8; texts are short, so one
  // buffer and one write per call.
  char buffer[16 + 3 * 1024];
  char* out = buffer;
  if (colourEnabled()) {
    const int code = kAnsiForeground[colour & 15];
    *out++ = '\x1b';
    *out++ = '[';
    *out++ = static_cast<char>('0' + code / 10);
    *out++ = static_cast<char>('0' + code % 10);
    *out++ = 'm';
  }
  for (std::size_t i = 0; i < cp866Text.size(); ++i) {
    if (out - buffer > static_cast<std::ptrdiff_t>(sizeof buffer) - 4) {
      writeAll(buffer, static_cast<std::size_t>(out - buffer));
      out = buffer;
    }
    out = appendGlyph(out, static_cast<unsigned char>(cp866Text[i]));
  }
  writeAll(buffer, static_cast<std::size_t>(out - buffer));
}

void tone() {
  if (isTerminal()) writeAll("\a", 1);
}

}  // namespace console
