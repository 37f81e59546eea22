/*
 * Reads the start of a file or of standard input into memory and tells whether more bytes follow.
 */
#include "jury/input_file.h"

#include "platform/file.h"
#include "platform/optional.h"
#include "run/read_stream.h"
#include "text/cp866.h"

Optional<InputPrefix> readInputPrefix(const char* name, Language language, Text& failure) {
  const Text shown = name != nullptr ? utf8ToCp866(name) : Text("stdin");
  const file::Opened opened =
      name != nullptr ? file::openForReading(name) : file::openStandardInput();
  const file::Handle handle = opened.handle;
  if (handle == file::kNoFile) {
    failure = opened.missing ? missingFileMessage(shown, language)
                             : unopenableFileMessage(shown, language);
    return kNone;
  }
  InputPrefix input;
  // The one byte beyond the prefix shows whether the file goes on; it is cut off before the bytes
  // are copied.
  unsigned char buffer[kInputPrefix + 1];
  std::size_t size = 0;
  for (;;) {
    // A read may return less than asked, so the loop gathers until end of file or a full buffer.
    const long got = file::readSome(handle, buffer + size, sizeof buffer - size);
    if (got < 0) {
      file::close(handle);
      failure = readErrorMessage(shown, language);
      return kNone;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
    if (size == sizeof buffer) break;
  }
  file::close(handle);
  input.more = size > kInputPrefix;
  if (input.more) size = kInputPrefix;
  input.bytes.assign(reinterpret_cast<const char*>(buffer), size);
  return input;
}
