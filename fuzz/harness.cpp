/*
 * Runs the checker inside the fuzzing process on one case and collects what it wrote. splitCase
 * cuts the fuzzer's bytes into flags and three file contents; runCase puts these into files,
 * points descriptors 1 and 2 at two more files, runs the check and reads everything back as an
 * Outcome. fail prints a case with up to two outcomes and aborts. The paths, descriptors and last
 * written contents live in one static workspace, so runs must follow one another and never
 * overlap.
 */
#include "harness.h"

#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "checker/main_flow.h"
#include "checker/parser.h"
#include "run/read_stream.h"
#include "run/run.h"
#include "run/startup.h"
#include "text/cp866.h"

namespace fuzz {
namespace {

// The directory of this process and the descriptors kept open across runs.
struct Workspace {
  std::string dir;
  std::string input, output, answer, result, missing;
  int console = -1;
  int standardOutput = -1;
  int originalErr = -1;
  int originalOut = -1;
  // The contents last written, so that runs of the same case rewrite nothing.
  std::string lastInput, lastOutput, lastAnswer;
  // Needed because the last contents start out empty: without it a first case with an empty part
  // would match them and its file would never be created.
  bool written = false;

  Workspace() {
    // Memory-backed /dev/shm when there is one: the files change every run.
    const char* base = std::getenv("TMPDIR");
    if (base == nullptr || *base == '\0')
      base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/check-fuzz-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so the pattern holds the real directory name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    input = dir + "/input.txt";
    output = dir + "/output.txt";
    answer = dir + "/answer.txt";
    result = dir + "/result.txt";
    missing = dir + "/missing.txt";
    console = ::open((dir + "/console").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    standardOutput =
        ::open((dir + "/stdout").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Takes the lowest free descriptor from 10 up, which keeps the low numbers free and gives
    // runCase something to restore 1 and 2 from.
    originalErr = ::fcntl(2, F_DUPFD_CLOEXEC, 10);
    originalOut = ::fcntl(1, F_DUPFD_CLOEXEC, 10);
    if (console < 0 || standardOutput < 0 || originalErr < 0 || originalOut < 0) std::abort();
    // Sanitizer reports must reach the real standard error even while fd 2
    // is the console file.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(originalErr)));
    // The console is a file: no colour, no tone, whatever the environment.
    ::unsetenv("CLICOLOR_FORCE");
    ::unsetenv("NO_COLOR");
  }

  ~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

Workspace& workspace() {
  // Built at the first call. The destructor removes the directory at a normal exit, but abort
  // skips it, so the files of a failing case stay on disk.
  static Workspace w;
  return w;
}

void writeFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) std::abort();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ::close(fd);
}

// Reads with pread from offset 0, because the run has moved the file offset that the descriptor
// shares with its duplicate on 1 or 2.
std::string readAll(int fd) {
  std::string s;
  char buffer[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n <= 0) break;
    s.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return s;
}

bool readPath(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out = readAll(fd);
  ::close(fd);
  return true;
}

// Both steps are needed: after truncation alone the next write would land at the old offset and
// leave zero bytes before it.
void reset(int fd) {
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) std::abort();
}

void printEscaped(int fd, std::string_view label, std::string_view bytes) {
  std::string s(label);
  s += ": \"";
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      s += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      s += hex;
    }
  }
  s += "\"\n";
  [[maybe_unused]] const ssize_t n = ::write(fd, s.data(), s.size());
}

void printOutcome(int fd, const char* label, const Outcome& o) {
  const std::string head = std::string(label) + ": exit " + std::to_string(o.exitCode) +
                           (o.resultExists ? ", result file written\n" : ", no result file\n");
  [[maybe_unused]] const ssize_t n = ::write(fd, head.data(), head.size());
  printEscaped(fd, "  console", o.console);
  printEscaped(fd, "  stdout", o.standardOutput);
  if (o.resultExists) printEscaped(fd, "  result", o.result);
}

}  // namespace

// The parts are views into data, so the case is valid only as long as that buffer. Only the first
// two separators cut; later ones belong to the answer. With one separator the second part is the
// output and the answer stays empty.
Case splitCase(const std::uint8_t* data, std::size_t size) {
  Case c;
  if (size == 0) return c;
  c.flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string_view* parts[] = {&c.input, &c.output, &c.answer};
  for (int i = 0; i < 3; ++i) {
    const std::size_t at = i < 2 ? rest.find(kSeparator) : std::string_view::npos;
    *parts[i] = rest.substr(0, at);
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + kSeparator.size());
  }
  return c;
}

int scanOf(const Case& c) { return static_cast<int>((c.flags >> kScanShift) & 3); }

Outcome runCase(const Case& c, int resultArgument, ExpressionParser parse, int scan) {
  // Falls back to the bytewise scan when the requested one is refused.
  if (!read_scan::use(static_cast<read_scan::Isa>(scan))) read_scan::use(read_scan::Isa::Bytes);
  Workspace& w = workspace();
  std::string output(c.output);
  std::string answer(c.answer);
  if (c.flags & kPadToBufferEnd) {
    // The input's length places the text 0 to 127 bytes before offset kBufferSize: an input of 130
    // bytes gives 130 % 128 = 2, so the text starts 2 bytes before it.
    const std::string pad(ReadStream::kBufferSize - c.input.size() % 128, ' ');
    output.insert(0, pad);
    answer.insert(0, pad);
  }
  if (!w.written || c.input != w.lastInput) writeFile(w.input, w.lastInput.assign(c.input));
  if (!w.written || output != w.lastOutput) writeFile(w.output, w.lastOutput.assign(output));
  if (!w.written || answer != w.lastAnswer) writeFile(w.answer, w.lastAnswer.assign(answer));
  w.written = true;
  ::unlink(w.result.c_str());
  reset(w.console);
  reset(w.standardOutput);

  const char* argv[6] = {"check",
                         (c.flags & kNoInputFile) ? w.missing.c_str() : w.input.c_str(),
                         (c.flags & kNoOutputFile) ? w.missing.c_str() : w.output.c_str(),
                         (c.flags & kNoAnswerFile) ? w.missing.c_str() : w.answer.c_str(),
                         resultArgument == 1 ? w.result.c_str() : "",
                         nullptr};
  // 0 passes no result argument, 1 passes the result path, and any other value passes an empty
  // string.
  const int argc = resultArgument == 0 ? 4 : 5;

  Outcome o;
  ::dup2(w.console, 2);
  ::dup2(w.standardOutput, 1);
  // A new run each time, in the same storage: a run's buffers are large.
  alignas(Run) static unsigned char storage[sizeof(Run)];
  // Placement new in static storage means the destructor has to be called by hand below.
  Run* run = new (storage) Run;
  if (const Optional<Report> report = untilQuit(*run, [&] {
        startup(*run, argc, argv);
        Check check(*run);
        beginCheck(check);
        endCheck(check, (parse != nullptr ? parse : parseExpression)(check));
      })) {
    // Keeps the low 8 bits, as a process's exit status does: -1 becomes 255.
    o.exitCode = finish(*run, *report) & 0xFF;
  }
  // Done while 1 and 2 still point at the files, before they are restored and read back.
  run->closeStreams();
  run->~Run();
  ::dup2(w.originalErr, 2);
  ::dup2(w.originalOut, 1);

  o.console = readAll(w.console);
  o.standardOutput = readAll(w.standardOutput);
  // The old result file was unlinked before the run, so one found here was made by this run.
  o.resultExists = readPath(w.result, o.result);
  return o;
}

void fail(const char* what, const Case& c, const Outcome* a, const Outcome* b) {
  // The saved descriptor reaches the real standard error even if 2 is redirected.
  const int fd = workspace().originalErr;
  const std::string head =
      std::string("\n*** broken property: ") + what + "\nflags: " + std::to_string(c.flags) + "\n";
  [[maybe_unused]] const ssize_t n = ::write(fd, head.data(), head.size());
  printEscaped(fd, "input", c.input);
  printEscaped(fd, "output", c.output);
  printEscaped(fd, "answer", c.answer);
  if (a != nullptr) printOutcome(fd, "run 1", *a);
  if (b != nullptr) printOutcome(fd, "run 2", *b);
  std::abort();
}

std::string consoleGlyphs(std::string_view text) {
  std::string out;
  for (unsigned char b : text) {
    // Line breaks stay as they are; other control bytes go through the glyph table.
    if (b == '\r' || b == '\n') {
      out += static_cast<char>(b);
      continue;
    }
    // Three bytes are enough, since every CP866 character lies below U+10000.
    char utf8[3];
    out.append(utf8, cp866_detail::encodeUtf8(cp866_detail::kGlyphs[b], utf8));
  }
  return out;
}

}  // namespace fuzz
