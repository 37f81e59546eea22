// The writes a report's delivery makes, as one seam: the standard output, the
// standard error, a whole file, and the console.  The program passes the
// platform's own (kSystemOutput); a test passes one of its own, to see every
// byte that a delivery writes and to make any write fail, without the
// operating system's help.
//
// Each write has the contract of the platform's function it stands for
// (file.h, console.h): a write that fails returns false and ends nothing.
#pragma once

#include "platform/console.h"
#include "platform/file.h"
#include "platform/string_view.h"

struct Output {
  bool (*standardOutput)(StringView data);                // file::writeStandardOutput
  bool (*standardError)(StringView data);                 // file::writeStandardError
  bool (*whole)(const char* name, StringView data);       // file::writeWhole
  void (*show)(console::Colour colour, StringView text);  // console::show
  void (*tone)();                                         // console::tone
};

// The platform's writes.
constexpr Output kSystemOutput{file::writeStandardOutput, file::writeStandardError,
                               file::writeWhole, console::show, console::tone};
