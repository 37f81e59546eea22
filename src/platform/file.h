// Files as the checker needs them: read one sequentially, or write one whole.
//
// Names are used whole, however long they are.  They are the system's bytes
// on POSIX and UTF-8 on Windows (turned into the system's UTF-16 there).
// Files are read and written as raw bytes, without newline translation; on
// Windows they are opened shared, so another process (a judge) may hold them
// open for reading or writing meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/string_view.h"

namespace file {

// An open file for sequential reading (a descriptor on POSIX, a handle on
// Windows); -1 means none.
using Handle = std::intptr_t;
constexpr Handle kNoFile = -1;

// A file opened for reading, or why it could not be.
struct Opened {
  Handle handle = kNoFile;
  // When there is no handle: true when the file does not exist (no such file;
  // on Windows, file or path not found), false when it exists but cannot be
  // opened (no permission, a path through a file that is no directory, ...).
  bool missing = false;
};

// Opens `name` for reading.  A directory opens, and its first read fails.
Opened openForReading(const char* name);

// The standard input (a pipe, a file, a terminal) as a handle of its own for
// reading, to be closed like any other.  Missing when the process was started
// without one (standard_streams.h).
Opened openStandardInput();

// Reads up to `size` bytes into `buffer`.  Returns the number read, 0 at the
// end of the data, or -1 when the system reports a read error (a directory,
// an I/O error).  An interrupted read is retried.
long readSome(Handle handle, unsigned char* buffer, std::size_t size);

void close(Handle handle);

// Writes `data` whole to the standard output or the standard error, as raw
// bytes.  Returns false when a write failed.
bool writeStandardOutput(StringView data);
bool writeStandardError(StringView data);

// Creates or truncates `name`, writes `data` and closes it.  Returns false
// when any of these steps failed; whatever part was written stays.
bool writeWhole(const char* name, StringView data);

// ---- The raw calls each platform makes; the whole writes above (file.cpp)
// are made of them.

// The standard output and the standard error as handles, not to be closed;
// kNoFile when the process has none.
Handle standardOutput();
Handle standardError();

// Writes a part, at least one byte, of the `size` (> 0) bytes at `data`.
// Returns its length, or 0 or less when the write failed.  An interrupted
// write is retried.
long writeSome(Handle handle, const char* data, std::size_t size);

// Opens `name` for writing, creating it when it is missing and keeping what it
// holds.  Returns kNoFile when it cannot be opened.
Handle openForWriting(const char* name);

// Cuts a file that has a size (one on a disk; not a device or a pipe) to
// `size` bytes, then closes it.  Returns false when either step failed.
bool finishWriting(Handle handle, std::uint64_t size);

}  // namespace file
