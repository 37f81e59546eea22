// The console: the screen where a verdict is shown to a person.
//
// The platform layer (src/platform/) is the machine beneath the checker: the
// console, files, folders, paths, the command line, the standard streams, the
// process's exit and the processor's features, each one header over a file
// per platform (*_posix, *_windows, *_x86, *_other, chosen by the build; a
// file without a suffix is the same everywhere); and the C++14 stand-ins for
// what later standards have (string_view.h, optional.h, bits.h).  It uses only
// the C++ standard library and the operating system, and knows nothing of
// checking: every layer above may use it.
//
// The console is the standard error stream; the console never writes to the
// standard output (a judge's protocol may, through file.h).  Texts arrive as
// UTF-8, already made safe to show (the caller turns control bytes into
// visible glyphs).
//
// On POSIX, and on Windows when standard error is not a console (a file, a
// pipe, NUL), the console gets the UTF-8 bytes, with ANSI colour sequences
// when colour is on.  A Windows console gets the text as UTF-16 and the
// colours as its own text attributes.
//
// Writes are unbuffered, so everything shown is visible at once and nothing is
// lost when the process ends.  A console that cannot be written to (closed,
// full, a pipe whose reader is gone) is ignored: there is nowhere left to
// report that.
#pragma once

#include <cstdint>

#include "platform/string_view.h"

namespace console {

// The 16 colours of the text palette, in the palette's own order.
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,  // the ordinary text colour
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// Whether `show` sends colour: off when NO_COLOR is set and not empty;
// otherwise on when CLICOLOR_FORCE is set, not empty and not "0"; otherwise on
// only when the console is a terminal (on Windows: a console) and TERM is not
// "dumb".
bool colourEnabled();

// Sets the foreground colour and writes the UTF-8 `text`.  LightGrey is the
// terminal's default foreground; on a Windows console it restores the
// attributes found before the first colour was set, and every other colour
// changes only the foreground bits, keeping the background.
void show(Colour colour, StringView text);

// Sounds the tone of a failure, only on a terminal: the BEL byte on POSIX,
// Beep(100, 30) on a Windows console.
void tone();

}  // namespace console
