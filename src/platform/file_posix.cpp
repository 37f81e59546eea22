#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file.h"

namespace file {

Handle openForReading(const char* name) {
  int fd;
  do {
    fd = ::open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd < 0 ? kNoFile : Handle{fd};
}

Handle openStandardInput() {
  const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  return fd < 0 ? kNoFile : fd;
}

long readSome(Handle handle, unsigned char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(handle), buffer, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) return -1;
  }
}

void close(Handle handle) { ::close(static_cast<int>(handle)); }

namespace {

bool writeAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool writeStandardOutput(std::string_view data) { return writeAll(STDOUT_FILENO, data); }

bool writeStandardError(std::string_view data) { return writeAll(STDERR_FILENO, data); }

// An existing file is overwritten in place and then cut to the written size
// instead of being truncated on open: truncating a file that holds data frees
// and reallocates its blocks, which on common file systems costs more than
// the rest of a run.  The file ends up holding exactly what was written.
bool writeWhole(const char* name, std::string_view data) {
  const int fd = ::open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // Only a regular file has a size to cut; a device or a pipe has none.
  struct stat status;
  if (::fstat(fd, &status) != 0) {
    ok = false;
  } else if (S_ISREG(status.st_mode)) {
    const off_t written = static_cast<off_t>(data.size() - left);
    while (::ftruncate(fd, written) != 0) {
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
