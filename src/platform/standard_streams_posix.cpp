#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace standard_streams {
namespace {

bool inputClosed = false;
bool outputClosed = false;

bool isClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

void secure() {
  // In order, so that every lower descriptor is open and the null device
  // opens on the closed one itself.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (!isClosed(fd)) continue;
    if (fd == STDIN_FILENO) inputClosed = true;
    if (fd == STDOUT_FILENO) outputClosed = true;
    int null;
    do {
      null = ::open("/dev/null", O_RDWR);
    } while (null < 0 && errno == EINTR);
    if (null < 0 || null == fd) continue;
    ::dup2(null, fd);
    ::close(null);
  }
}

bool inputWasClosed() { return inputClosed; }

bool outputWasClosed() { return outputClosed; }

}  // namespace standard_streams
