/*
 * Starts a child process with chosen streams, environment, limits and argument 0, and collects its
 * output and the way it ended. runProcess creates the pipes or the terminal, forks, prepares the
 * child before execv, writes the input, and has drain read both outputs to their end before wait4
 * reaps the child. Waiting before draining could hang, since a child blocks on a full pipe that
 * nobody reads. runQuiet adds test expectations to the same call.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

// Polls both streams together: reading one to its end first could leave the child blocked on the
// other. A negative `errFd` means standard error is not captured, and poll skips negative
// descriptors.
void drain(int outFd, int errFd, ProcessResult& result) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = errFd < 0 ? 1 : 2;
  char buffer[65536];
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // Tests for any event, not just POLLIN: a hang-up may arrive alone, and only the read that
      // follows finds the end and closes the stream.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        // Takes the entry out of later polls; the closed number would otherwise be reported as
        // invalid each time.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

// Splits the setting at semicolons and drops empty words: "a;;b" gives "a" and "b".
std::vector<std::string> testLauncher() {
  std::vector<std::string> words;
  const std::string_view launcher = CHECK_TEST_LAUNCHER;
  std::size_t start = 0;
  while (start < launcher.size()) {
    std::size_t end = launcher.find(';', start);
    if (end == std::string_view::npos) end = launcher.size();
    if (end > start) words.emplace_back(launcher.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Without a launcher execv sets argument 0 directly; with one, the launcher needs an option for
// it.
bool argv0CanBeChosen() {
  return testLauncher().empty() || !std::string_view(CHECK_TEST_LAUNCHER_ARGV0).empty();
}

ProcessResult runProcess(const std::string& path, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  int outPipe[2];
  int errPipe[2];
  int terminalSlave = -1;
  if (::pipe(outPipe) != 0) throw std::runtime_error("pipe");
  if (options.errOnTerminal) {
    // Raw, so that the terminal passes the bytes through unchanged.
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&errPipe[0], &terminalSlave, nullptr, &raw, nullptr) != 0) {
      throw std::runtime_error("openpty");
    }
    // The terminal's two sides take the places of a pipe's read and write ends, so the code below
    // treats both alike.
    errPipe[1] = terminalSlave;
  } else if (options.errReaderGone) {
    errPipe[0] = errPipe[1] = -1;  // the child makes its own
  } else if (::pipe(errPipe) != 0) {
    throw std::runtime_error("pipe");
  }

  // Under a launcher (an emulator for another platform's binaries) the
  // launcher is run with the program's path in front of its arguments, and
  // with its own option for argument 0 when one is asked for.
  std::vector<std::string> argvStrings;
  if (!options.hostProgram) argvStrings = testLauncher();
  // The file to execute is kept apart from argument 0, which a test may set to something else.
  const std::string program = argvStrings.empty() ? path : argvStrings.front();
  if (argvStrings.empty()) {
    argvStrings.push_back(options.argv0.empty() ? path : options.argv0);
  } else {
    if (!options.argv0.empty()) {
      if (!argv0CanBeChosen()) throw std::runtime_error("the launcher cannot set argument 0");
      argvStrings.push_back(CHECK_TEST_LAUNCHER_ARGV0);
      argvStrings.push_back(options.argv0);
    }
    argvStrings.push_back(path);
  }
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());

  int inPipe[2] = {-1, -1};
  if (options.input == ProcessOptions::Input::Pipe) {
    // 65536 bytes is the usual capacity of a Linux pipe. The input must fit because the parent
    // writes all of it before it starts to drain the outputs.
    if (options.inputBytes.size() > 65536) throw std::runtime_error("input too long for the pipe");
    if (::pipe(inPipe) != 0) throw std::runtime_error("pipe");
  }

  // A program may end before it reads its input: the write then fails
  // instead of killing the test.
  if (inPipe[1] >= 0) ::signal(SIGPIPE, SIG_IGN);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  // The child must leave this block through execv or _exit, never by returning into the test.
  // Status 126 means that a setup step failed, 127 that execv did.
  if (pid == 0) {
    // Stays -1 for Closed and becomes -1 when an open fails; in both cases the child starts
    // without descriptor 0.
    int in = -1;
    switch (options.input) {
      case ProcessOptions::Input::Null:
        in = ::open("/dev/null", O_RDONLY);
        break;
      case ProcessOptions::Input::File:
        in = ::open(options.inputFile.c_str(), O_RDONLY);
        break;
      case ProcessOptions::Input::Pipe:
        in = inPipe[0];
        ::close(inPipe[1]);
        break;
      case ProcessOptions::Input::Closed:
        break;
    }
    if (in >= 0) {
      ::dup2(in, 0);
    } else {
      ::close(0);
    }
    if (options.outClosed) {
      ::close(1);
    } else {
      ::dup2(outPipe[1], 1);
    }
    ::close(outPipe[0]);
    if (options.errReaderGone) {
      // With the read end closed, a write to standard error raises SIGPIPE or fails with EPIPE.
      int gone[2];
      if (::pipe(gone) != 0) ::_exit(126);
      ::close(gone[0]);
      ::dup2(gone[1], 2);
    } else {
      ::dup2(errPipe[1], 2);
      ::close(errPipe[0]);
    }
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, SIG_DFL);
    // The signals are back at their defaults by now because an ignored signal stays ignored across
    // execv. Resource limits survive it too, which is how this one and the next reach the program.
    if (options.fileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                         static_cast<rlim_t>(options.fileSizeLimit)};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    }
    if (options.addressSpaceLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(options.addressSpaceLimit),
                         static_cast<rlim_t>(options.addressSpaceLimit)};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
    }
    ::unsetenv("NO_COLOR");
    ::unsetenv("CLICOLOR_FORCE");
    // An entry without a value removes the variable. This comes after the two colour variables are
    // dropped, so a test can still set them.
    for (const auto& [name, value] : options.env) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    // The pointers refer into `argvStrings`, which must not change before execv.
    std::vector<char*> argv;
    for (auto& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  // The parent has to give up its copies of the write ends, or drain would never see the end of
  // the streams. The descriptor is -1 when the child made its own pipe.
  if (errPipe[1] >= 0) ::close(errPipe[1]);
  if (inPipe[1] >= 0) {
    // The bytes fit the pipe, so the write completes before the program reads;
    // a program that ends without reading leaves them unread.
    ::close(inPipe[0]);
    std::size_t done = 0;
    while (done < options.inputBytes.size()) {
      const ssize_t n =
          ::write(inPipe[1], options.inputBytes.data() + done, options.inputBytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      // An error such as EPIPE, when the child has already gone, only ends the feeding; the
      // outputs are still collected.
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(inPipe[1]);
  }

  // A terminal's master side reports EIO once the child is gone, which ends
  // the draining like the end of a pipe.
  ProcessResult result;
  drain(outPipe[0], errPipe[0], result);
  int status = 0;
  // wait4 gives the usage of this one child, where getrusage would mix in earlier ones; Linux
  // counts ru_maxrss in KiB.
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.maxRssKib = usage.ru_maxrss;
  // A child ended by a signal has no exit status, so exitCode then keeps its initial value.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

// EXPECT records a failure without stopping, so the caller still gets the result to compare.
ProcessResult runQuiet(const std::string& path, const std::vector<std::string>& args,
                       const ProcessOptions& options) {
  ProcessResult r = runProcess(path, args, options);
  EXPECT_EQ(r.signal, 0) << path << " ended by a signal";
  EXPECT_EQ(r.out, "") << "standard output must stay empty";
  return r;
}
