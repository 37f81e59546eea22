// The one way out of the process.
//
// The checker ends only through `exitProcess`, so a test or a fuzzer can run
// the whole checker inside its own process: it installs a hook that takes the
// exit code and leaves by throwing, and catches that around the run.
#pragma once

namespace process {

// Called with the exit code instead of ending the process.  It must not
// return (throw, or end the process itself); if it does, the process ends.
using ExitHook = void (*)(int code);

// Installs `hook`, or restores the real exit with nullptr.
void setExitHook(ExitHook hook);

// Keeps a failed write from ending the process, so that the exit code stays
// the verdict's: on POSIX systems a write to a pipe whose reader is gone
// (SIGPIPE) and a write beyond the file-size limit (SIGXFSZ) then fail with
// an error instead of killing the process.  Elsewhere such writes already
// fail, and this does nothing.  Costs one system call per signal.
void surviveFailedWrites();

// Ends the process with exit code `code` modulo 256 (so -1 exits with 255).
// Buffers of the C library are not flushed: the checker writes nothing
// through them.
[[noreturn]] void exitProcess(int code);

}  // namespace process
