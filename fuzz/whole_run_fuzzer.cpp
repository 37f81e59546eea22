// The whole run on input, output and answer files from the fuzzer.
//
// Each case runs twice, once reporting on the console with the streams
// scanning in the variant the case's flags choose, and once with a result file
// (or with an empty fourth argument, which also means the console) scanning
// byte by byte; the two reports must tell the same verdict:
//   - the exit code is one the checker gives: 0, 1, 2, 5 or 6 on the console;
//   - a failure (5) shows the same console both times and never leaves a
//     result file;
//   - any other verdict with a result file named exits with 0, shows nothing
//     and writes exactly three CR LF lines ".Result Number = <code>",
//     ".Result Description = <description>", ".Check Comments = <comment>",
//     and the console run showed that description, then " <comment> " and a
//     line break, cut at 255 characters;
//   - "ok" always has an empty comment; nothing ever reaches standard output.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "harness.h"
#include "run/read_stream.h"
#include "text/cp866.h"
#include "text/text.h"

namespace {

using fuzz::Case;
using fuzz::Outcome;

constexpr int kBytes = static_cast<int>(read_scan::Isa::Bytes);

constexpr auto kOk = cp866("ok");
constexpr auto kWrongAnswer = cp866("WA Неверный ответ");
constexpr auto kPresentationError = cp866("PE Неверный формат вывода");
constexpr auto kFail = cp866("ОШИБКА");
constexpr auto kPartiallyCorrect = cp866("PC Частично верный ответ");

std::string_view descriptionOf(int code) {
  switch (code) {
    case 0:
      return kOk;
    case 1:
      return kWrongAnswer;
    case 2:
      return kPresentationError;
    case 5:
      return kFail;
    case 6:
      return kPartiallyCorrect;
    default:
      return {};
  }
}

// What the console shows for a verdict with `description` and `comment`.
std::string consoleReport(std::string_view description, std::string_view comment) {
  const Text line = Text(" ") + comment + " \r\n";
  return fuzz::consoleGlyphs(description) + fuzz::consoleGlyphs(line);
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Splits a result file into its three lines; false unless it is exactly three
// lines, each ended by CR LF and holding no other CR or LF.
bool resultLines(std::string_view file, std::string_view (&lines)[3]) {
  for (auto& line : lines) {
    const std::size_t end = file.find("\r\n");
    if (end == std::string_view::npos) return false;
    line = file.substr(0, end);
    if (line.find_first_of("\r\n") != std::string_view::npos) return false;
    file.remove_prefix(end + 2);
  }
  return file.empty();
}

void checkConsoleRun(const Case& c, const Outcome& a) {
  if (a.exitCode != 0 && a.exitCode != 1 && a.exitCode != 2 && a.exitCode != 5 && a.exitCode != 6) {
    fuzz::fail("exit code is not a verdict the checker gives", c, &a);
  }
  if (!a.standardOutput.empty()) fuzz::fail("standard output written", c, &a);
  if (a.resultExists) fuzz::fail("result file written without being named", c, &a);
  const std::string head = fuzz::consoleGlyphs(Text(descriptionOf(a.exitCode)) + " ");
  if (!startsWith(a.console, head))
    fuzz::fail("console does not start with the description", c, &a);
  if (a.exitCode == 0 && a.console != consoleReport(descriptionOf(0), "")) {
    fuzz::fail("ok with a comment", c, &a);
  }
}

void checkResultRun(const Case& c, const Outcome& a, const Outcome& b) {
  if (!b.standardOutput.empty()) fuzz::fail("standard output written", c, &a, &b);
  if (a.exitCode == 5) {
    if (b.exitCode != 5 || b.resultExists || b.console != a.console) {
      fuzz::fail("a failure reported differently with a result file", c, &a, &b);
    }
    return;
  }
  if (b.exitCode != 0) fuzz::fail("exit code is not 0 with a result file", c, &a, &b);
  if (!b.console.empty()) fuzz::fail("console written with a result file", c, &a, &b);
  if (!b.resultExists) fuzz::fail("no result file", c, &a, &b);
  std::string_view lines[3];
  if (!resultLines(b.result, lines)) fuzz::fail("result file is not three CR LF lines", c, &a, &b);
  const std::string number = ".Result Number = " + std::to_string(a.exitCode);
  const std::string description =
      std::string(".Result Description = ") + std::string(descriptionOf(a.exitCode));
  constexpr std::string_view kComments = ".Check Comments = ";
  if (lines[0] != number || lines[1] != description || !startsWith(lines[2], kComments)) {
    fuzz::fail("result file disagrees with the console's verdict", c, &a, &b);
  }
  const std::string_view comment = lines[2].substr(kComments.size());
  if (comment.size() > Text::kCapacity) fuzz::fail("comment longer than 255", c, &a, &b);
  if (a.console != consoleReport(descriptionOf(a.exitCode), comment)) {
    fuzz::fail("console and result file disagree on the comment", c, &a, &b);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case c = fuzz::splitCase(data, size);
  const Outcome a = fuzz::runCase(c, 0, nullptr, fuzz::scanOf(c));
  checkConsoleRun(c, a);
  if (c.flags & fuzz::kEmptyResultName) {
    // An empty fourth argument names no result file: the same console run.
    const Outcome b = fuzz::runCase(c, 2, nullptr, kBytes);
    if (b.exitCode != a.exitCode || b.console != a.console || b.resultExists ||
        !b.standardOutput.empty()) {
      fuzz::fail("an empty result file name is not the console", c, &a, &b);
    }
    return 0;
  }
  checkResultRun(c, a, fuzz::runCase(c, 1, nullptr, kBytes));
  return 0;
}
