// The standard streams the process was started with.
//
// A process may be started with some of its standard input, output and error
// closed.  On POSIX the next file it opens then takes the lowest free
// descriptor: a closed standard input would be the first file the checker
// opens, and reading the "standard input" would read that file.
#pragma once

#include "platform/system_calls.h"

namespace standard_streams {

// Notes which of the standard input, output and error are closed and puts
// the null device (/dev/null, NUL) in the place of each, so that no file
// opened later takes it.  Call it first, before anything is opened.  A stream
// that the null device cannot replace stays closed.  Calling it again keeps
// what an earlier call noted.
//
// Closed means: on POSIX a descriptor 0-2 that is not open (fstat fails with
// EBADF); on Windows a standard handle that is missing or invalid, or a
// directory, which is what wine gives for a descriptor that was closed.
//
// A judge that passes files on descriptors beyond the standard streams
// (Sphere Engine's 3 to 6) has every descriptor below `descriptors` secured
// so: a closed one holds the null device (on POSIX; Windows has none).
//
// Only calls that `calls` allows are made.  Under SystemCalls::Any the null
// device is opened for reading and writing, so that what goes to a closed
// standard output or error is taken and lost; under ReadOnlyFiles it is
// opened for reading alone, and a write there fails as a write to the closed
// stream would.
void secure(SystemCalls calls = SystemCalls::Any, int descriptors = 3);

// Whether secure() found the standard input closed.  The standard input is
// then not the contestant's output: it is missing.
bool inputWasClosed();

// Whether secure() found the standard output closed.  What a tool writes
// there is then lost: a write to it must count as failed.
bool outputWasClosed();

}  // namespace standard_streams
