#include "support/run_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace {

// Sets its own limits and then runs the program it is given (util-linux).
constexpr const char* kPrlimit = "/usr/bin/prlimit";

// This process's environment with `changes`, and without the colour
// variables unless `changes` sets them.
std::vector<std::string> childEnvironment(const Environment& changes) {
  std::vector<std::pair<std::string, std::string>> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string name(text.substr(0, equals));
    if (name == "NO_COLOR" || name == "CLICOLOR_FORCE") continue;
    variables.emplace_back(name, std::string(text.substr(equals + 1)));
  }
  for (const auto& change : changes) {
    std::erase_if(variables, [&](const auto& variable) { return variable.first == change.first; });
    if (change.second) variables.emplace_back(change.first, *change.second);
  }
  std::vector<std::string> entries;
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  return entries;
}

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
    errPipe[1] = terminalSlave;
  } else if (options.errReaderGone) {
    errPipe[0] = errPipe[1] = -1;  // a pipe of its own, below
  } else if (::pipe(errPipe) != 0) {
    throw std::runtime_error("pipe");
  }

  // Under a launcher (an emulator for another platform's binaries) the
  // launcher is run with the program's path in front of its arguments, and
  // with its own option for argument 0 when one is asked for.
  std::vector<std::string> argvStrings;
  if (!options.hostProgram) argvStrings = testLauncher();
  std::string program = argvStrings.empty() ? path : argvStrings.front();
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
    if (options.inputBytes.size() > 65536) throw std::runtime_error("input too long for the pipe");
    if (::pipe(inPipe) != 0) throw std::runtime_error("pipe");
  }

  // A program may end before it reads its input: the write then fails
  // instead of killing the test.
  if (inPipe[1] >= 0) ::signal(SIGPIPE, SIG_IGN);

  // Limits are set by prlimit(1), which sets them on itself and then starts
  // the program: no code of this process runs between fork and exec.
  if (options.fileSizeLimit >= 0 || options.addressSpaceLimit >= 0) {
    std::vector<std::string> limited = {kPrlimit};
    if (options.fileSizeLimit >= 0) {
      limited.push_back("--fsize=" + std::to_string(options.fileSizeLimit));
    }
    if (options.addressSpaceLimit >= 0) {
      limited.push_back("--as=" + std::to_string(options.addressSpaceLimit));
    }
    limited.push_back("--");
    limited.push_back(program);
    limited.insert(limited.end(), argvStrings.begin() + 1, argvStrings.end());
    // prlimit starts the program with its path as argument 0; another one
    // needs a launcher's option for it.
    if (!options.argv0.empty() && (options.hostProgram || testLauncher().empty())) {
      throw std::runtime_error("a limit and a chosen argument 0 cannot be had together");
    }
    program = kPrlimit;
    argvStrings = std::move(limited);
  }

  // The standard input: its file opened here, so that one that cannot be
  // opened leaves descriptor 0 closed.
  int inFile = -1;
  if (options.input == ProcessOptions::Input::Null) {
    inFile = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  } else if (options.input == ProcessOptions::Input::File) {
    inFile = ::open(options.inputFile.c_str(), O_RDONLY | O_CLOEXEC);
  }
  // A pipe whose reader is gone before the program starts.
  int goneWriter = -1;
  if (options.errReaderGone) {
    int gone[2];
    if (::pipe2(gone, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    ::close(gone[0]);
    goneWriter = gone[1];
  }
  // The parent's ends are not inherited.
  for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1], inPipe[0], inPipe[1]}) {
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }

  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  const int in = inPipe[0] >= 0 ? inPipe[0] : inFile;
  if (in >= 0) {
    ::posix_spawn_file_actions_adddup2(&actions, in, 0);
  } else {
    ::posix_spawn_file_actions_addclose(&actions, 0);
  }
  if (options.outClosed) {
    ::posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    ::posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  }
  ::posix_spawn_file_actions_adddup2(&actions, options.errReaderGone ? goneWriter : errPipe[1], 2);
  std::vector<int> opened;
  for (const ProcessOptions::Descriptor& d : options.descriptors) {
    if (d.path.empty()) {
      ::posix_spawn_file_actions_addclose(&actions, d.fd);
      continue;
    }
    const int fd = d.write ? ::open(d.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                           : ::open(d.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + d.path);
    // Above every descriptor the child is given, so that no dup2 overwrites
    // another's source.
    const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 64);
    ::close(fd);
    if (high < 0) throw std::runtime_error("fcntl");
    opened.push_back(high);
    ::posix_spawn_file_actions_adddup2(&actions, high, d.fd);
  }
  if (!options.directory.empty()) {
    ::posix_spawn_file_actions_addchdir_np(&actions, options.directory.c_str());
  }

  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> environment = childEnvironment(options.env);
  std::vector<char*> envp;
  for (auto& s : environment) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (auto& s : argvStrings) argv.push_back(s.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int spawnError =
      ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  for (const int fd : opened) ::close(fd);
  ::posix_spawnattr_destroy(&attributes);
  if (inFile >= 0) ::close(inFile);
  if (goneWriter >= 0) ::close(goneWriter);
  ::close(outPipe[1]);
  if (errPipe[1] >= 0) ::close(errPipe[1]);
  if (spawnError != 0) {
    // As a shell reports a program it cannot start.
    for (const int fd : {outPipe[0], errPipe[0], inPipe[0], inPipe[1]}) {
      if (fd >= 0) ::close(fd);
    }
    ProcessResult result;
    result.exitCode = 127;
    return result;
  }
  if (inPipe[1] >= 0) {
    // The bytes fit the pipe, so the write completes before the program reads;
    // a program that ends without reading leaves them unread.
    ::close(inPipe[0]);
    std::size_t done = 0;
    while (done < options.inputBytes.size()) {
      const ssize_t n =
          ::write(inPipe[1], options.inputBytes.data() + done, options.inputBytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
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
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.maxRssKib = usage.ru_maxrss;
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
