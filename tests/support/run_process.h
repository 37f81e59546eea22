// Runs a program to its end and captures everything it promises.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProcessResult {
  int exitCode = -1;  // the exit code, or -1 when killed by a signal
  int signal = 0;     // the signal that ended it, if any
  std::string out;    // standard output
  std::string err;    // standard error: the checker's console
  // Peak resident memory, from wait4.  The child is spawned from the test
  // process, so it is at least that process's resident size at the spawn:
  // compare only runs spawned alike.  Under a launcher it is the launcher's.
  long maxRssKib = 0;
};

// Changes to the environment, in order: a name with a value sets the
// variable, a name with std::nullopt removes it.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ProcessOptions {
  // The environment is inherited with these changes, except the colour
  // variables, which are removed unless set here.
  Environment env;
  // Run with standard error on a pseudo-terminal instead of a pipe.
  bool errOnTerminal = false;
  // Argument 0 as the program sees it; empty means the path.
  std::string argv0;
  // Standard error a pipe whose reader is already gone (err stays empty).
  bool errReaderGone = false;
  // Standard output closed (descriptor 1 not open; out stays empty).
  bool outClosed = false;
  // The file-size limit (RLIMIT_FSIZE) in bytes, when not negative.
  long fileSizeLimit = -1;
  // The address-space limit (RLIMIT_AS) in bytes, when not negative: set
  // before the program starts, so the whole program runs under it.  A limit
  // is set by /usr/bin/prlimit, which then starts the program (under its
  // launcher, if any), so it cannot be had with a chosen argument 0 unless
  // the launcher sets that.
  long long addressSpaceLimit = -1;
  // The standard input: /dev/null, a file, a pipe fed with `input` (at most
  // 64 KiB, so that it fits the pipe before the program reads), or none at
  // all (descriptor 0 closed).
  enum class Input { Null, File, Pipe, Closed } input = Input::Null;
  std::string inputFile;   // for Input::File
  std::string inputBytes;  // for Input::Pipe
  // `path` is a program of this machine (such as /usr/bin/setpriv), run
  // directly even under a launcher; a binary under test that it starts needs
  // testLauncher() in front of it.
  bool hostProgram = false;
  // Files opened on descriptors beyond the standard streams, as a judge
  // passes them (Sphere Engine's 3 to 6): each file read, or written (made
  // empty first), or closed when its path is empty.
  struct Descriptor {
    int fd;
    std::string path;
    bool write = false;
  };
  std::vector<Descriptor> descriptors;
  // The working folder the program starts in; empty: this process's.  The
  // program's path must then be absolute.
  std::string directory;
};

// The command that runs the binaries under test, as words; empty when they
// run directly.  Set when building the suite for another platform's binaries
// (an emulator).
std::vector<std::string> testLauncher();

// Whether ProcessOptions::argv0 reaches the program: always when it runs
// directly, under a launcher only when the launcher has an option for it.
bool argv0CanBeChosen();

// Whether the binaries under test are Windows programs (run under wine): then
// cases that only POSIX systems can pose are skipped, and cases of their own
// run.
constexpr bool targetIsWindows() {
#ifdef CHECK_TARGET_WINDOWS
  return true;
#else
  return false;
#endif
}

// Runs `path` with `args` (through the launcher, if any), with the standard
// input of `options`.  The program starts with SIGPIPE and SIGXFSZ at their
// default action (ending the process), whatever this process does with them.
// It is started by posix_spawn, so no code of this process runs between fork
// and exec (a forked copy of a process with threads, under an emulator, can
// block on a lock another thread held); a program that cannot be started
// ends with exit code 127.
ProcessResult runProcess(const std::string& path, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

// runProcess, then the checks that every run of check must pass, recorded as
// test failures: it ended by itself and wrote nothing to standard output.
ProcessResult runQuiet(const std::string& path, const std::vector<std::string>& args,
                       const ProcessOptions& options = {});
