// QDUOJ's sandbox for special judges, for the tests: runs a program as
// QDUOJ's judger runs its special judge, under the seccomp rule `c_cpp`
// without file writes.
//
//   qduoj_sandbox [--list-calls] [--memory BYTES] [--argv0 NAME]
//                 --input FILE --output FILE -- PROGRAM [ARGUMENT...]
//
// As the judger does, in a child: the standard input is FILE (--input),
// the standard output and error are one file, --output, made afresh; the
// stack limit is 128 MiB and the address-space limit BYTES when given (the
// judger's twice the memory limit); the environment is PATH alone; then the
// filter is loaded and PROGRAM started, the one execve the filter lets
// through (its argument 0 the very pointer the filter holds).  The filter:
// KILL for every call but access, arch_prctl, brk, clock_gettime, close,
// exit_group, faccessat, fstat, futex, getrandom, lseek, mmap, mprotect,
// munmap, newfstatat, pread64, prlimit64, read, readlink, readv, rseq,
// set_robust_list, set_tid_address, write and writev; open and openat only
// when their flags hold neither O_WRONLY nor O_RDWR.
//
// Afterwards the output file's bytes go to this program's standard error,
// and it ends as the child did: with its exit code, or killed by its signal.
//
// --list-calls: the default action is to report each call the rule would
// kill on instead (the call then proceeds), and the calls are listed on the
// standard output, one a line, "name count" in the order of names; an open
// or openat for writing is named "open(write)" or "openat(write)".
#include <fcntl.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// The calls of the rule `c_cpp`, allowed whatever their arguments.
const int kAllowed[] = {
    SCMP_SYS(access),          SCMP_SYS(arch_prctl),      SCMP_SYS(brk),
    SCMP_SYS(clock_gettime),   SCMP_SYS(close),           SCMP_SYS(exit_group),
    SCMP_SYS(faccessat),       SCMP_SYS(fstat),           SCMP_SYS(futex),
    SCMP_SYS(getrandom),       SCMP_SYS(lseek),           SCMP_SYS(mmap),
    SCMP_SYS(mprotect),        SCMP_SYS(munmap),          SCMP_SYS(newfstatat),
    SCMP_SYS(pread64),         SCMP_SYS(prlimit64),       SCMP_SYS(read),
    SCMP_SYS(readlink),        SCMP_SYS(readv),           SCMP_SYS(rseq),
    SCMP_SYS(set_robust_list), SCMP_SYS(set_tid_address), SCMP_SYS(write),
    SCMP_SYS(writev),
};

struct Options {
  bool listCalls = false;
  long long memory = -1;
  std::string argv0;
  std::string input;
  std::string output;
  std::vector<std::string> command;
};

[[noreturn]] void usage(const char* why) {
  std::cerr << "qduoj_sandbox: " << why
            << "\nusage: qduoj_sandbox [--list-calls] [--memory BYTES] [--argv0 NAME] "
               "--input FILE --output FILE -- PROGRAM [ARGUMENT...]\n";
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(("no value after " + a).c_str());
      return argv[++i];
    };
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--list-calls") {
      o.listCalls = true;
    } else if (a == "--memory") {
      o.memory = std::stoll(value());
    } else if (a == "--argv0") {
      o.argv0 = value();
    } else if (a == "--input") {
      o.input = value();
    } else if (a == "--output") {
      o.output = value();
    } else {
      usage(("unknown option " + a).c_str());
    }
  }
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  if (o.command.empty() || o.input.empty() || o.output.empty()) usage("missing arguments");
  return o;
}

// A failure of the set-up in the child, before the program starts: 126 and
// a line on what was written as the standard error.
[[noreturn]] void childFails(const char* what) {
  const int error = errno;
  std::fprintf(stderr, "qduoj_sandbox: %s: %s\n", what, std::strerror(error));
  std::fflush(stderr);
  ::_exit(126);
}

// The child: the judger's set-up, the filter, and the program.
[[noreturn]] void runChild(const Options& o) {
  if (o.listCalls) {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) childFails("ptrace");
    ::raise(SIGSTOP);
  }
  const int input = ::open(o.input.c_str(), O_RDONLY);
  if (input < 0) childFails("the input file");
  const int output = ::open(o.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (output < 0) childFails("the output file");
  if (::dup2(input, STDIN_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
      ::dup2(output, STDERR_FILENO) < 0) {
    childFails("dup2");
  }
  ::close(input);
  ::close(output);
  const rlimit stack{128 << 20, 128 << 20};
  if (::setrlimit(RLIMIT_STACK, &stack) != 0) childFails("RLIMIT_STACK");
  if (o.memory >= 0) {
    const rlimit memory{static_cast<rlim_t>(o.memory), static_cast<rlim_t>(o.memory)};
    if (::setrlimit(RLIMIT_AS, &memory) != 0) childFails("RLIMIT_AS");
  }
  const char* path = std::getenv("PATH");
  const std::string pathVariable = "PATH=" + std::string(path != nullptr ? path : "");
  char* const environment[] = {const_cast<char*>(pathVariable.c_str()), nullptr};
  std::vector<char*> arguments;
  arguments.push_back(const_cast<char*>(o.argv0.empty() ? o.command[0].c_str() : o.argv0.c_str()));
  for (std::size_t k = 1; k < o.command.size(); ++k) {
    arguments.push_back(const_cast<char*>(o.command[k].c_str()));
  }
  arguments.push_back(nullptr);
  const char* const exePath = o.command[0].c_str();

  scmp_filter_ctx filter = ::seccomp_init(o.listCalls ? SCMP_ACT_TRACE(0) : SCMP_ACT_KILL);
  if (filter == nullptr) childFails("seccomp_init");
  bool added = true;
  for (const int call : kAllowed) {
    added = added && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0;
  }
  // execve only of the pointer exePath; open and openat only without
  // O_WRONLY and O_RDWR among their flags.
  const scmp_arg_cmp onlyExePath{0, SCMP_CMP_EQ, reinterpret_cast<scmp_datum_t>(exePath), 0};
  const scmp_arg_cmp openReading{1, SCMP_CMP_MASKED_EQ, O_WRONLY | O_RDWR, 0};
  const scmp_arg_cmp openatReading{2, SCMP_CMP_MASKED_EQ, O_WRONLY | O_RDWR, 0};
  added =
      added && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(execve), 1, onlyExePath) == 0;
  added = added && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(open), 1, openReading) == 0;
  added =
      added && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1, openatReading) == 0;
  if (!added) childFails("seccomp_rule_add");
  if (::seccomp_load(filter) != 0) childFails("seccomp_load");
  ::execve(exePath, arguments.data(), environment);
  // Only write and exit_group are left to say why.
  static const char kFailed[] = "qduoj_sandbox: execve failed\n";
  const ssize_t written = ::write(STDERR_FILENO, kFailed, sizeof kFailed - 1);
  static_cast<void>(written);
  ::_exit(127);
}

// The name of a call the rule would kill on, from the tracee stopped on it.
std::string stoppedCall(pid_t child) {
  __ptrace_syscall_info info{};
  if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info) <= 0 ||
      info.op != PTRACE_SYSCALL_INFO_SECCOMP) {
    return "?";
  }
  const int number = static_cast<int>(info.seccomp.nr);
  char* name = ::seccomp_syscall_resolve_num_arch(SCMP_ARCH_NATIVE, number);
  std::string text = name != nullptr ? name : "#" + std::to_string(number);
  std::free(name);
  if (number == SCMP_SYS(open) || number == SCMP_SYS(openat)) {
    const auto flags = info.seccomp.args[number == SCMP_SYS(open) ? 1 : 2];
    if ((flags & (O_WRONLY | O_RDWR)) != 0) text += "(write)";
  }
  return text;
}

// Waits for the child to end; under --list-calls counts the calls that the
// rule would kill on into `calls`.  Returns the child's wait status.
int await(pid_t child, bool listCalls, std::map<std::string, int>& calls) {
  int status = 0;
  if (!listCalls) {
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }
  // The stop the child gives itself before it loads the filter.
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return status;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           reinterpret_cast<void*>(PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL));
  ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
  for (;;) {
    if (::waitpid(child, &status, 0) < 0) {
      if (errno == EINTR) continue;
      return status;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) return status;
    if (!WIFSTOPPED(status)) continue;
    int deliver = 0;
    if ((status >> 8) == (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8))) {
      ++calls[stoppedCall(child)];
    } else if (WSTOPSIG(status) != SIGTRAP) {
      deliver = WSTOPSIG(status);  // a signal of the program's own
    }
    ::ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("qduoj_sandbox: fork");
    return 2;
  }
  if (child == 0) runChild(o);
  std::map<std::string, int> calls;
  const int status = await(child, o.listCalls, calls);
  for (const auto& [name, count] : calls) std::cout << name << " " << count << "\n";
  std::cout.flush();
  std::ifstream written(o.output, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(written)),
                          std::istreambuf_iterator<char>());
  std::cerr << bytes;
  std::cerr.flush();
  if (WIFSIGNALED(status)) {
    // Ended as the child was, without a core file.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(WTERMSIG(status), SIG_DFL);
    ::raise(WTERMSIG(status));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
