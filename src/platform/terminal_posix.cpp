// The terminal on POSIX systems: a terminal takes bytes; there is no console
// of the Windows kind.
#include <unistd.h>

#include "platform/terminal.h"

namespace terminal {

Kind kind() { return ::isatty(STDERR_FILENO) == 1 ? Kind::Bytes : Kind::None; }

void setConsoleColour(console::Colour) {}

void writeConsole(StringView) {}

void beepConsole() {}

}  // namespace terminal
