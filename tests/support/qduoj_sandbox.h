// QDUOJ's sandbox for special judges, around a binary under test: the
// program tests/sandbox/qduoj_sandbox.cpp runs it as QDUOJ's judger runs a
// special judge, under the judger's seccomp rule `c_cpp`, where any call
// outside the rule kills it with SIGSYS.
#pragma once

#include <string>
#include <vector>

#include "support/run_process.h"

// Why a binary under test cannot run in the sandbox here (libseccomp was
// not installed when the tests were built, a launcher, the sanitizers or
// valgrind would make calls of their own); empty when it can.
std::string qduojSandboxSkipReason();

// Runs `program` with `args` in the sandbox, `input` its standard input,
// `argv0` its argument 0 when not empty.  The result is the program's: its
// exit code or the signal that killed it; `err` holds what it wrote to its
// standard output and error, which the judger joins in one file, and `out`
// stays empty.
ProcessResult runInQduojSandbox(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input, const std::string& argv0 = "");

// The system calls outside the rule that `program` makes with `args` and
// `input` (each then let through), by name, in the order of names: "open"
// and "openat" for writing are "open(write)" and "openat(write)".
std::vector<std::string> callsOutsideQduojRule(const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::string& input);
