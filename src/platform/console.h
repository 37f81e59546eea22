// The console: the screen where a verdict is shown to a person.
//
// The console is the standard error stream; nothing is ever written to the
// standard output.  Texts are code page 866 and appear as UTF-8.  The control
// bytes 0x00-0x1F (but CR and LF) and 0x7F appear as the glyphs a text screen
// draws for them, so bytes copied from a contestant's file can never act as
// terminal control sequences.
//
// Writes are unbuffered, so everything shown is visible at once and nothing is
// lost when the process ends.  A console that cannot be written to (closed,
// full) is ignored: there is nowhere left to report that.
#pragma once

#include <string_view>

namespace console {

// Whether `show` sends colour: off when NO_COLOR is set and not empty;
// otherwise on when CLICOLOR_FORCE is set, not empty and not "0"; otherwise on
// only when the console is a terminal and TERM is not "dumb".
bool colourEnabled();

// Sets the foreground colour of the 16-colour text palette (7 is the ordinary
// text colour, shown as the terminal's default foreground) and writes `text`.
void show(int colour, std::string_view cp866Text);

// Sounds the tone of a failure: the BEL byte, only when the console is a
// terminal.
void tone();

}  // namespace console
