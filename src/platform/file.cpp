// Whole writes, the same on every platform, made of the platform's raw calls.
#include "platform/file.h"

#include "platform/write_loop.h"

namespace file {
namespace {

// The number of bytes of `data` written to `handle`.
std::size_t writeUntilDone(Handle handle, StringView data) {
  return write_loop::untilDone(data.data(), data.size(), [handle](const char* p, std::size_t size) {
    return writeSome(handle, p, size);
  });
}

bool writeStandard(Handle handle, StringView data) {
  return handle != kNoFile && writeUntilDone(handle, data) == data.size();
}

}  // namespace

bool writeStandardOutput(StringView data) { return writeStandard(standardOutput(), data); }

bool writeStandardError(StringView data) { return writeStandard(standardError(), data); }

// An existing file is overwritten in place and then cut to the written size
// instead of being truncated on open: truncating a file that holds data frees
// and reallocates its blocks, which on common file systems costs more than
// the rest of a run.  The file ends up holding exactly what was written.
bool writeWhole(const char* name, StringView data) {
  const Handle handle = openForWriting(name);
  if (handle == kNoFile) return false;
  const std::size_t written = writeUntilDone(handle, data);
  const bool finished = finishWriting(handle, written);
  return written == data.size() && finished;
}

}  // namespace file
