// Files beyond 2 GiB on 32-bit systems need 64-bit file offsets, chosen
// before the first system header (the single-file sources choose them at
// their top, before every header).  Without them such a file does not even
// open.
#if !defined(_FILE_OFFSET_BITS)
#define _FILE_OFFSET_BITS 64
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file.h"
#include "platform/standard_streams.h"

static_assert(sizeof(off_t) >= 8,
              "64-bit file offsets: define _FILE_OFFSET_BITS=64 before the first system header");

namespace file {

Opened openForReading(const char* name) {
  int fd;
  do {
    fd = ::open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {kNoFile, errno == ENOENT};
  return {Handle{fd}, false};
}

Opened openStandardInput() {
  if (standard_streams::inputWasClosed()) return {kNoFile, true};
  const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  return {fd < 0 ? kNoFile : Handle{fd}, false};
}

long readSome(Handle handle, unsigned char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(handle), buffer, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) return -1;
  }
}

void close(Handle handle) { ::close(static_cast<int>(handle)); }

Handle standardOutput() { return STDOUT_FILENO; }

Handle standardError() { return STDERR_FILENO; }

long writeSome(Handle handle, const char* data, std::size_t size) {
  for (;;) {
    const ssize_t n = ::write(static_cast<int>(handle), data, size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

Handle openForWriting(const char* name) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  return fd < 0 ? kNoFile : Handle{fd};
}

bool finishWriting(Handle handle, std::uint64_t size) {
  const int fd = static_cast<int>(handle);
  bool ok = true;
  // Only a regular file has a size to cut; a device or a pipe has none.
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    ok = false;
  } else if (S_ISREG(status.st_mode)) {
    while (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
      if (errno != EINTR) {
        ok = false;
        break;
      }
    }
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace file
