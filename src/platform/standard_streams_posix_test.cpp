// The standard streams of a process started with some of them closed, each
// case in a child process of its own: the closed ones become /dev/null, the
// next file opened gets a descriptor above them, and a closed standard input
// is remembered.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/standard_streams.h"

namespace {

bool isNullDevice(int fd) {
  struct stat device;
  struct stat null;
  return ::fstat(fd, &device) == 0 && ::stat("/dev/null", &null) == 0 && S_ISCHR(device.st_mode) &&
         device.st_rdev == null.st_rdev;
}

// Closes `closed`, secures the streams under `calls` and counts what is
// wrong: the child's exit code (0 when all is well).  The null device is
// open for reading and writing under every call, for reading alone under
// QDUOJ's rule (which allows no other open).
int childRun(const std::vector<int>& closed, SystemCalls calls) {
  for (const int fd : closed) ::close(fd);
  standard_streams::secure(calls);
  int faults = 0;
  const int mode = calls == SystemCalls::Any ? O_RDWR : O_RDONLY;
  for (int fd = 0; fd <= 2; ++fd) {
    bool wasClosed = false;
    for (const int c : closed) wasClosed = wasClosed || c == fd;
    if (wasClosed && !isNullDevice(fd)) ++faults;
    if (wasClosed && (::fcntl(fd, F_GETFL) & O_ACCMODE) != mode) ++faults;
    if (::fcntl(fd, F_GETFD) == -1) ++faults;
  }
  bool inputClosed = false;
  for (const int c : closed) inputClosed = inputClosed || c == 0;
  if (standard_streams::inputWasClosed() != inputClosed) ++faults;
  const int file = ::open("/dev/zero", O_RDONLY);
  if (file <= 2) ++faults;
  // Once noted, a closed standard input stays closed for a later run.
  standard_streams::secure(calls);
  if (standard_streams::inputWasClosed() != inputClosed) ++faults;
  return faults;
}

TEST(StandardStreams, ClosedOnesBecomeTheNullDevice) {
  const std::vector<std::vector<int>> cases = {{}, {0}, {1}, {2}, {0, 2}, {0, 1, 2}};
  for (const SystemCalls calls : {SystemCalls::Any, SystemCalls::ReadOnlyFiles}) {
    for (const std::vector<int>& closed : cases) {
      std::string label = calls == SystemCalls::Any ? "any call" : "read-only files";
      label += ", closed:";
      for (const int fd : closed) label.append(1, ' ').append(std::to_string(fd));
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) ::_exit(childRun(closed, calls));
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFEXITED(status)) << label;
      EXPECT_EQ(WEXITSTATUS(status), 0) << label << ": the number of faults the child found";
    }
  }
}

}  // namespace
