// The terminal beneath the console: the raw calls each platform makes.
//
// Only console.cpp uses these; it holds the rules (when to colour, the ANSI
// palette, what goes out in one write).  A terminal that takes bytes gets
// them through the standard error's file writes (file.h).
#pragma once

#include <cstdint>

#include "platform/console.h"
#include "platform/string_view.h"

namespace terminal {

enum class Kind : std::uint8_t {
  None,            // a file, a pipe, a device such as NUL, or no standard error
  Bytes,           // a POSIX terminal: UTF-8 bytes and ANSI sequences
  WindowsConsole,  // UTF-16 text through the console's calls, colours as attributes
};

// What the standard error is, asked anew on every call.
Kind kind();

// The Windows console's own calls; on other platforms they do nothing.

// Sets the console's foreground colour: LightGrey restores the attributes
// found before the first colour was set, every other colour changes only the
// foreground bits, keeping the background.
void setConsoleColour(console::Colour colour);

// Writes the UTF-8 `text` to the console as UTF-16; stops at a failed write.
void writeConsole(StringView text);

// Beep(100, 30).
void beepConsole();

}  // namespace terminal
