// The one way out of the process.
//
// The checker ends only through `exitProcess`, once: a run hands its report
// to the run layer's end (run/run.h), which delivers it and leaves here; a
// test or a fuzzer runs the checker in its own process by taking the report
// instead, never reaching this.
#pragma once

#include "platform/system_calls.h"

namespace process {

// Keeps a failed write from ending the process, so that the exit code stays
// the verdict's: on POSIX systems a write to a pipe whose reader is gone
// (SIGPIPE) and a write beyond the file-size limit (SIGXFSZ) then fail with
// an error instead of killing the process.  Elsewhere such writes already
// fail, and this does nothing.  Costs one system call per signal.
//
// Under SystemCalls::ReadOnlyFiles it does nothing either: that rule allows
// no signal disposition.  The judge with that rule (QDUOJ) gives the checker
// a new regular file as its standard output and error, never a pipe, and the
// one message line the checker writes there is far below any file-size
// limit; a write that failed there would lose only the line, which that
// judge discards.
void surviveFailedWrites(SystemCalls calls = SystemCalls::Any);

// Makes every allocation that fails from now on call `end` with `context`
// instead of throwing std::bad_alloc (the C++ new handler, which is the
// process's).  `end` must not return.  A failure then needs no memory of its
// own, which a thrown exception would.
void endOnOutOfMemory(void (*end)(void* context), void* context);

// Ends the process with exit code `code` modulo 256 (so -1 exits with 255).
// Buffers of the C library are not flushed: the checker writes nothing
// through them.
[[noreturn]] void exitProcess(int code);

}  // namespace process
