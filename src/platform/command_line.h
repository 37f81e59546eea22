// The command line as the checker reads it: UTF-8 arguments.
//
// POSIX gives the arguments as bytes, which pass unchanged.  Windows gives
// `main` the arguments in the ANSI code page, which cannot hold every name;
// there they are read again from the system's UTF-16 command line and
// converted to UTF-8.
#pragma once

namespace command_line {

struct Arguments {
  int count;                  // argument 0, the program's path, included
  const char* const* values;  // count of them, then nullptr
};

// The arguments of this process; `argc` and `argv` are those given to `main`.
// Fails only when the system cannot give them (out of memory); then it gives
// `argv` as it is.  They live until the process ends.
Arguments utf8Arguments(int argc, char** argv);

}  // namespace command_line
