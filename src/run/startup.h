// Start-up: the command line, the judge's protocol and the three streams.
//
//   check <input file> <output file> <answer file> [<result file>]
//   check --judge=kattis [--lang=ru|en] <input> <answer> <feedback dir> < <output>
//   check --judge=cms [--lang=ru|en] <input> <correct output> <contestant output>
//   check --judge=ejudge [--lang=ru|en] <input> <output> <answer> [<info file>]
//   check --judge=polygon [--lang=ru|en] <input> <output> <answer>
//
// Without options every argument is a file name (the native protocol).  A
// source built as one file (CHECK_FIXED_JUDGE and CHECK_FIXED_LANGUAGE
// defined) speaks one judge's protocol in one language and takes that judge's
// arguments alone.
#pragma once

// Checks the command line, selects the judge and the language, and opens the
// streams in the order input, output, answer.
//
// Natively, any other number of arguments than 3 or 4 ends the run with a
// failure whose comment is the usage text "Тестирующая программа должна
// вызываться со следующими параметрами:", CR LF, the usage line.  With a
// judge, a missing argument, an unexpected one (named in the comment), an
// unknown language or an unknown judge ends the run with a failure whose
// comment is one line ending in the judge's usage line; an unknown judge is
// reported natively.  A missing output file ends the run with a presentation
// error (after the input stream is open and before the answer stream is); a
// missing input or answer file reads as empty.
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
