// Start-up: the command line, the result file and the three streams.
//
//   check <input file> <output file> <answer file> [<result file>]
#pragma once

// Checks the command line and opens the streams in the order input, output,
// answer.  Any other number of arguments than 3 or 4 ends the run with a
// failure whose comment is the usage text.  A missing output file ends the run
// with a presentation error (after the input stream is open and before the
// answer stream is); a missing input or answer file reads as empty.
//
// A write that fails (the console a pipe whose reader is gone, a result file
// beyond the file-size limit) fails as a call and never ends the process.
//
// It resets the framework's state first (streams left open by an earlier
// in-process run are closed), so a test or fuzzer can run the checker again
// and again.  The arguments must outlive the run.
void startup(int argc, const char* const* argv);

// The program's name for the usage text: `path` without everything up to and
// including its last "\" or "/".
const char* programName(const char* path);
