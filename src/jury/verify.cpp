#include "jury/verify.h"

#include <algorithm>
#include <optional>

#include "checker/comparison.h"
#include "checker/main_flow.h"
#include "jury/input_file.h"
#include "jury/solve.h"
#include "platform/directory.h"
#include "reals/shortest_text.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

// Helpers in a namespace of their own: every source may share one
// translation unit with the others (the single-file build).
namespace jury_verify {

// What quit decided while the checker ran for a tool.
struct Decided {
  Report report;
};

[[noreturn]] void throwDecided(const Report& report) { throw Decided{report}; }

void resetStreams() {
  for (ReadStream* stream : {&inputStream, &outputStream, &answerStream}) {
    stream->close();
    stream->markEnded();
  }
  allowReadPastEnd = false;
}

// Runs `body` with every quit caught; the report when one was.
template <typename Body>
std::optional<Report> caught(Body body) {
  setReportHook(throwDecided);
  std::optional<Report> report;
  try {
    body();
  } catch (const Decided& decided) {
    report = decided.report;
  }
  setReportHook(nullptr);
  return report;
}

bool allDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace jury_verify

TestVerdict verifyTest(const char* input, const char* answer) {
  using namespace jury_verify;
  TestVerdict verdict;
  Text failure;
  const std::optional<InputPrefix> prefix = readInputPrefix(input, failure);
  if (!prefix) {
    verdict.comment = failure;
    return verdict;
  }
  if (const std::optional<InputFault> fault = findInputFault(prefix->bytes, prefix->more)) {
    verdict.comment = Text(cp866("Входной файл: ", "The input file: ")) + describe(*fault);
    return verdict;
  }
  const Solution solution = solve(readGivenItems(validLine(*prefix)));

  resetStreams();
  Extended jury = 0;
  bool more = false;
  if (const std::optional<Report> report = caught([&] {
        answerStream.open(answer, StreamRole::Answer);
        jury = answerStream.readReal();
        more = !answerStream.seekEof();
      })) {
    resetStreams();
    verdict.comment = report->comment;
    return verdict;
  }
  resetStreams();
  if (differs(jury, solution.maximum)) {
    const Text maximum = shortestText(solution.maximum);
    verdict.comment = Text(cp866("В файле ответа ", "The answer file holds ")) +
                      shortestText(jury) + cp866(", а максимум ", ", but the maximum is ") +
                      maximum;
    verdict.solution =
        std::string(maximum.data(), maximum.size()) + "\n" + solution.expression + "\n";
    return verdict;
  }
  if (more) {
    const std::optional<Report> report = caught([&] {
      inputStream.open(input, StreamRole::Input);
      outputStream.open(answer, StreamRole::Output);
      answerStream.open(answer, StreamRole::Answer);
      runChecker();
    });
    resetStreams();
    if (!report || report->code != Ok) {
      verdict.comment = Text(cp866("Файл ответа как вывод участника: ",
                                   "The answer file as a contestant's output: "));
      if (report) verdict.comment = verdict.comment + report->description + " " + report->comment;
      return verdict;
    }
  }
  verdict.holds = true;
  return verdict;
}

std::vector<TestFiles> testsInFolder(const std::string& folder, bool& ok) {
  using namespace jury_verify;
  std::vector<TestFiles> tests;
  std::vector<std::string> names;
  ok = directory::regularFiles(folder.c_str(), names);
  if (!ok) return tests;
  std::sort(names.begin(), names.end());
  const auto has = [&](const std::string& name) {
    return std::binary_search(names.begin(), names.end(), name);
  };
  const auto join = [&](const std::string& name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + name;
  };
  for (const std::string& name : names) {
    const bool dotIn = name.size() > 3 && name.compare(name.size() - 3, 3, ".in") == 0;
    if (dotIn) {
      const std::string stem = name.substr(0, name.size() - 3);
      tests.push_back({stem, join(name), has(stem + ".ans") ? join(stem + ".ans") : ""});
    } else if (allDigits(name)) {
      tests.push_back({name, join(name), has(name + ".a") ? join(name + ".a") : ""});
    }
  }
  std::sort(tests.begin(), tests.end(),
            [](const TestFiles& a, const TestFiles& b) { return a.name < b.name; });
  return tests;
}
