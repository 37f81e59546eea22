// Running the whole checker inside a fuzzer's process.
//
// A fuzz case is one byte of flags followed by the input, output and answer
// files, separated by kSeparator:
//
//   flags input \x1e\x1e output \x1e\x1e answer
//
// Missing parts are empty files.  The files are written to a directory of the
// process (the same paths every time), the checker runs in a new run
// through startup, beginCheck, a parser and endCheck, and the report of its
// quit is delivered as the program delivers it (finish), without ending the
// process.  The console (fd 2) and the standard output (fd 1) go to files of
// the same directory meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checker/check.h"
#include "reals/extended.h"

namespace fuzz {

inline constexpr std::string_view kSeparator = "\x1e\x1e";

// Flag bits of the first byte.
enum : unsigned {
  kWithResultFile = 1,    // name a result file (fourth argument)
  kNoInputFile = 2,       // the input file does not exist
  kNoOutputFile = 4,      // the output file does not exist
  kNoAnswerFile = 8,      // the answer file does not exist
  kEmptyResultName = 16,  // the fourth argument is an empty string
  kScanShift = 5,         // bits 5-6: the read_scan::Isa the streams use
  // Blanks before the output and the answer, so that their data cross the
  // end of the streams' first buffer: it falls at the byte (input size mod
  // 128) of the data.
  kPadToBufferEnd = 128,
};

struct Case {
  unsigned flags = 0;
  std::string_view input;
  std::string_view output;
  std::string_view answer;
};

Case splitCase(const std::uint8_t* data, std::size_t size);

// An expression parser: parses from the current token on, returns the value.
using ExpressionParser = Extended (*)(Check& check);

struct Outcome {
  int exitCode = -1;           // the exit code the program would end with
  std::string console;         // bytes written to fd 2
  std::string standardOutput;  // bytes written to fd 1
  bool resultExists = false;   // the result file exists after the run
  std::string result;          // its bytes
};

// The scanning variant a case asks for (bits 5-6 of its flags).
int scanOf(const Case& c);

// Runs the checker once on `c`, with `parse` (nullptr: the checker's own
// parser).  `resultArgument`: 0 for three arguments, 1
// for the result file path as fourth argument, 2 for an empty fourth argument.
// The streams scan with variant `scan` (a read_scan::Isa), or with the byte
// loop when the processor lacks it.
Outcome runCase(const Case& c, int resultArgument, ExpressionParser parse, int scan);

// Reports a broken property on the original standard error and aborts, so
// that the fuzzer saves the case.
[[noreturn]] void fail(const char* what, const Case& c, const Outcome* a = nullptr,
                       const Outcome* b = nullptr);

// The console's UTF-8 form of code page 866 text, as the console shows it.
std::string consoleGlyphs(std::string_view cp866Text);

}  // namespace fuzz
