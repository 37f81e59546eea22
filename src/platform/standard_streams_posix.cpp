#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace standard_streams {
namespace {

bool inputClosed = false;
bool outputClosed = false;

// fstat: every sandbox lets a process look at its descriptors.
bool isClosed(int fd) {
  struct stat status;
  return ::fstat(fd, &status) == -1 && errno == EBADF;
}

}  // namespace

void secure(SystemCalls calls, int descriptors) {
  const int mode = calls == SystemCalls::Any ? O_RDWR : O_RDONLY;
  // In order, so that every lower descriptor is open and the null device
  // opens on the closed one itself.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO || fd < descriptors; ++fd) {
    if (!isClosed(fd)) continue;
    if (fd == STDIN_FILENO) inputClosed = true;
    if (fd == STDOUT_FILENO) outputClosed = true;
    int null;
    do {
      null = ::open("/dev/null", mode);
    } while (null < 0 && errno == EINTR);
    if (null < 0 || null == fd) continue;
    if (calls == SystemCalls::Any) ::dup2(null, fd);
    ::close(null);
  }
}

bool inputWasClosed() { return inputClosed; }

bool outputWasClosed() { return outputClosed; }

}  // namespace standard_streams
