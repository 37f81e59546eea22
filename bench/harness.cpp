// The benchmark's helper: writes the generated inputs and times whole
// processes.  Built by bench/run into its temporary directory.
//
//   harness blanks FILE BYTES      an accepted answer to 2 + 3 * 4, then BYTES
//                                  of mixed blanks (spaces, tabs, CR LF, LF)
//   harness nest FILE LEVELS       the claimed 20, then (2+3)*4 inside LEVELS
//                                  levels of parentheses
//   harness long DIR               input.txt, output.txt, answer.txt of a test
//                                  whose given expression has 254 characters
//                                  (127 numbers) and whose accepted answer has
//                                  one token per line with blanks around it
//   harness time ROUNDS WARMUP LIST
//                                  LIST holds one command per line, fields
//                                  separated by tabs: a name, then the program
//                                  and its arguments.  Every round runs each
//                                  command once, in order, so that slow drifts
//                                  of the machine hit all of them alike.  Prints
//                                  per command: name, median wall time in
//                                  nanoseconds, minimum, and the peak resident
//                                  set in KiB (0 when it cannot be measured).
//                                  A command that exits with a code other than
//                                  0 stops the run.
//
// The peak resident set is taken from the process itself (VmHWM, read while
// it is stopped at its exit under ptrace), in runs of their own after the
// timed ones.  The rusage of a child cannot give it: the kernel counts the
// memory the child had before exec (the harness's own, with fork or vfork)
// in its peak.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

[[noreturn]] void die(const std::string& message) {
  std::fprintf(stderr, "harness: %s\n", message.c_str());
  std::exit(2);
}

// Writes `data` whole, failing loudly: a short file would measure nothing.
void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) die(std::string("write: ") + std::strerror(errno));
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

int createFile(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) die("cannot create " + name);
  return fd;
}

void closeFile(int fd, const std::string& name) {
  if (::close(fd) != 0) die("cannot close " + name);
}

void writeFile(const std::string& name, const std::string& content) {
  const int fd = createFile(name);
  writeAll(fd, content.data(), content.size());
  closeFile(fd, name);
}

// A fixed pseudo-random sequence, so every run of the benchmark reads the same
// bytes.
struct Random {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  std::uint32_t next() {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>(state >> 33);
  }
};

// Blanks in runs of mixed kinds and lengths, so a scanner meets every blank
// at every offset.
std::string blankChunk(std::size_t size) {
  static const char* const kPieces[] = {" ", "\t", "\r\n", "  ", "\n", "    ", " \t", "\r\n\r\n"};
  Random random;
  std::string chunk;
  while (chunk.size() < size) chunk += kPieces[random.next() % 8];
  chunk.resize(size);
  return chunk;
}

void makeBlanks(const std::string& name, std::uint64_t bytes) {
  const int fd = createFile(name);
  const std::string head = "20\r\n(2+3)*4\r\n";
  writeAll(fd, head.data(), head.size());
  const std::string chunk = blankChunk(std::size_t{1} << 20);
  while (bytes > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, chunk.size()));
    writeAll(fd, chunk.data(), n);
    bytes -= n;
  }
  closeFile(fd, name);
}

void writeRun(int fd, char c, std::uint64_t count) {
  const std::string block(std::size_t{1} << 20, c);
  while (count > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, block.size()));
    writeAll(fd, block.data(), n);
    count -= n;
  }
}

void makeNest(const std::string& name, std::uint64_t levels) {
  const int fd = createFile(name);
  writeAll(fd, "20\r\n", 4);
  writeRun(fd, '(', levels);
  writeAll(fd, "(2+3)*4", 7);
  writeRun(fd, ')', levels);
  writeAll(fd, "\r\n", 2);
  closeFile(fd, name);
}

// A small evaluator of the contestant's tokens with the checker's grammar, in
// the same extended arithmetic and the same order, so the answer file holds
// exactly the value the checker computes.
struct Evaluator {
  const std::vector<std::string>& tokens;
  std::size_t pos = 0;

  const std::string& peek() const {
    static const std::string kEnd;
    return pos < tokens.size() ? tokens[pos] : kEnd;
  }
  long double factor() {
    if (peek() == "(") {
      ++pos;
      const long double r = expression();
      if (peek() != ")") die("generated expression is unbalanced");
      ++pos;
      return r;
    }
    return std::strtold(tokens[pos++].c_str(), nullptr);
  }
  long double term() {
    long double r = factor();
    while (peek() == "*") {
      ++pos;
      r *= factor();
    }
    return r;
  }
  long double expression() {
    long double r = term();
    while (peek() == "+" || peek() == "-") {
      const bool plus = tokens[pos++] == "+";
      const long double t = term();
      r = plus ? r + t : r - t;
    }
    return r;
  }
};

void makeLong(const std::string& dir) {
  // 127 numbers and 126 operators: 126 one-digit numbers and one of two
  // digits make 254 characters, the longest first line the checker takes.
  static const char kOperators[] = {'+', '*', '-', '+', '*', '+'};
  Random random;
  std::vector<std::string> numbers;
  std::vector<char> operators;
  numbers.push_back("12");
  for (int i = 1; i < 127; ++i) {
    numbers.push_back(std::string(1, static_cast<char>('1' + random.next() % 9)));
    operators.push_back(kOperators[random.next() % 6]);
  }
  std::string given = numbers[0];
  for (std::size_t i = 0; i < operators.size(); ++i) given += operators[i] + numbers[i + 1];
  if (given.size() != 254) die("the given expression must have 254 characters");

  // The contestant's expression: the given one with every three numbers put
  // in parentheses, nested two deep, and the whole in one more pair.
  std::vector<std::string> tokens{"("};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i % 3 == 0) {
      tokens.push_back("(");
      tokens.push_back("(");
    }
    tokens.push_back(numbers[i]);
    if (i % 3 == 1 || i + 1 == numbers.size()) tokens.push_back(")");
    if (i % 3 == 2 || i + 1 == numbers.size()) tokens.push_back(")");
    if (i < operators.size()) tokens.push_back(std::string(1, operators[i]));
  }
  tokens.push_back(")");
  Evaluator evaluator{tokens};
  const long double value = evaluator.expression();
  if (evaluator.pos != tokens.size()) die("generated expression is malformed");

  char valueText[64];
  std::snprintf(valueText, sizeof valueText, "%.0Lf", value);
  writeFile(dir + "/input.txt", given + "\r\n");
  writeFile(dir + "/answer.txt", std::string(valueText) + "\r\n");
  static const char* const kBlanks[] = {" \r\n", "\t\r\n  ", "\n", "  \r\n\t"};
  std::string output = std::string(valueText) + "\r\n";
  for (std::size_t i = 0; i < tokens.size(); ++i) output += tokens[i] + kBlanks[i % 4];
  writeFile(dir + "/output.txt", output);
}

struct Command {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::int64_t> times;
  long peakKiB = 0;
};

void checkExit(const Command& command, int status) {
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    die(command.name + ": exit status " + std::to_string(status) + " instead of 0");
  }
}

std::vector<char*> argvOf(Command& command) {
  std::vector<char*> argv;
  for (std::string& a : command.args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// VmHWM of a stopped process, in KiB; 0 when it cannot be read.
long peakOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

// Runs the command once under ptrace and returns its peak resident set in
// KiB, or 0 when the system does not allow tracing.
long peakOnce(Command& command) {
  std::vector<char*> argv = argvOf(command);
  const pid_t pid = fork();
  if (pid < 0) die("fork failed");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  long peak = 0;
  bool traced = false;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) die("waitpid failed");
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 126) return 0;
      checkExit(command, status);
      return peak;
    }
    int signal = 0;
    if (!traced) {
      // The stop after exec: ask for a stop at the exit.
      traced = true;
      ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = peakOf(pid);
    } else {
      signal = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
  }
}

std::int64_t nowNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// Runs the command once with its standard streams on /dev/null; returns the
// wall time from the spawn to the reaped exit.
std::int64_t runOnce(Command& command) {
  std::vector<char*> argv = argvOf(command);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::int64_t start = nowNs();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    die("cannot start " + command.args[0]);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) die("waitpid failed");
  const std::int64_t elapsed = nowNs() - start;
  posix_spawn_file_actions_destroy(&actions);
  checkExit(command, status);
  return elapsed;
}

void timeCommands(int rounds, int warmup, const std::string& listName) {
  std::ifstream list(listName);
  if (!list) die("cannot read " + listName);
  std::vector<Command> commands;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    Command command;
    std::string field;
    std::getline(fields, command.name, '\t');
    while (std::getline(fields, field, '\t')) command.args.push_back(field);
    if (command.args.empty()) die("a command without a program: " + line);
    commands.push_back(command);
  }
  for (int round = 0; round < warmup + rounds; ++round) {
    for (Command& command : commands) {
      const std::int64_t t = runOnce(command);
      if (round >= warmup) command.times.push_back(t);
    }
  }
  // The peak of a run does not vary with the machine's load; a few runs
  // are enough, the largest counts.
  for (int round = 0; round < 3; ++round) {
    for (Command& command : commands)
      command.peakKiB = std::max(command.peakKiB, peakOnce(command));
  }
  for (Command& command : commands) {
    std::vector<std::int64_t>& t = command.times;
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    const std::int64_t median = n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    std::printf("%s %lld %lld %ld\n", command.name.c_str(), static_cast<long long>(median),
                static_cast<long long>(t.front()), command.peakKiB);
  }
}

std::uint64_t number(const char* text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') die(std::string("not a number: ") + text);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "blanks" && argc == 4) {
    makeBlanks(argv[2], number(argv[3]));
  } else if (what == "nest" && argc == 4) {
    makeNest(argv[2], number(argv[3]));
  } else if (what == "long" && argc == 3) {
    makeLong(argv[2]);
  } else if (what == "time" && argc == 5) {
    const std::uint64_t rounds = number(argv[2]);
    if (rounds == 0) die("at least one round");
    timeCommands(static_cast<int>(rounds), static_cast<int>(number(argv[3])), argv[4]);
  } else {
    die("usage: harness blanks FILE BYTES | nest FILE LEVELS | long DIR | time ROUNDS WARMUP LIST");
  }
}
