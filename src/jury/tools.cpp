#include "jury/tools.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "judges/judges.h"
#include "jury/generate.h"
#include "jury/input_file.h"
#include "jury/solve.h"
#include "jury/validate.h"
#include "jury/verify.h"
#include "platform/file.h"
#include "platform/process_exit.h"
#include "platform/standard_streams.h"
#include "reals/shortest_text.h"
#include "run/startup.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/integer_text.h"
#include "text/language.h"

// Helpers in a namespace of their own: every source may share one
// translation unit with the others (the single-file build).
namespace jury_tools {

const Tool* usedTool = nullptr;

[[noreturn]] void usageFailure(const char* program) {
  quit(Fail, Text(cp866("Инструмент жюри вызывается так: ", "The jury's tool is called so: ")) +
                 utf8ToCp866(programName(program)) + usedTool->usage);
}

// Writes `data` to the standard output; a write that fails is a failure.
void writeOut(const std::string& data) {
  if (!file::writeStandardOutput(data)) {
    quit(Fail, cp866("Невозможно записать стандартный вывод", "Cannot write the standard output"));
  }
}

// `text` (code page 866) as one line of UTF-8 for the standard output.
std::string utf8Line(const Text& text) {
  std::string out(kScreenBytesPerChar * text.size(), '\0');
  out.resize(toGlyphsUtf8(text.view(), &out[0]));
  return out;
}

// The line of the valid input file `name` (nullptr: standard input); a
// fault ends the run with the failure that names it.
std::string validInputLine(const char* name) {
  Text failure;
  const std::optional<InputPrefix> input = readInputPrefix(name, failure);
  if (!input) quit(Fail, failure);
  if (const std::optional<InputFault> fault = findInputFault(input->bytes, input->more)) {
    quit(Fail, describe(*fault));
  }
  return validLine(*input);
}

[[noreturn]] void solveTool(const char* program, int count, const char* const* arguments) {
  if (count != 1) usageFailure(program);
  const Solution solution = solve(readGivenItems(validInputLine(arguments[0])));
  const Text maximum = shortestText(solution.maximum);
  writeOut(std::string(maximum.data(), maximum.size()) + "\n" + solution.expression + "\n");
  process::exitProcess(0);
}

[[noreturn]] void validateTool(const char* program, int count, const char* const* arguments) {
  if (count != 1) usageFailure(program);
  validInputLine(arguments[0]);
  quit(Ok, "");
}

// The input validator of the tool's judge: the input on standard input, the
// fault on standard error, the exit codes of the judge's row.  The judge's own
// arguments are ignored.
[[noreturn]] void judgeValidator(const char*, int, const char* const*) {
  constexpr std::string_view kJudgeOption = "--judge=";
  const ValidatorExits& exits = judgeNamed(usedTool->judge.substr(kJudgeOption.size()))->validator;
  Text failure;
  const std::optional<InputPrefix> input = readInputPrefix(nullptr, failure);
  if (input) {
    const std::optional<InputFault> fault = findInputFault(input->bytes, input->more);
    if (!fault) process::exitProcess(exits.valid);
    failure = describe(*fault);
  }
  file::writeStandardError(utf8Line(failure) + "\n");
  process::exitProcess(exits.invalid);
}

[[noreturn]] void generateTool(const char* program, int count, const char* const* arguments) {
  if (count == 0) {
    std::string list;
    for (std::size_t k = 0; k < kGeneratorFamilyCount; ++k) {
      list += kGeneratorFamilies[k].name;
      list += '\n';
    }
    writeOut(list);
    process::exitProcess(0);
  }
  if (count != 2 && count != 3) usageFailure(program);
  const GeneratorFamily* family = generatorFamily(arguments[0]);
  if (family == nullptr) {
    quit(Fail, Text(cp866("Нет семейства тестов \"", "No family of tests \"")) +
                   utf8ToCp866(arguments[0]) +
                   cp866("\"; их список: check --generate", "\"; the list: check --generate"));
  }
  const std::optional<std::uint64_t> seed = unsignedValue(arguments[1]);
  std::optional<std::uint64_t> length = std::uint64_t{kLongestLine};
  if (count == 3) length = unsignedValue(arguments[2]);
  if (!seed || !length || *length < 1 || *length > kLongestLine) usageFailure(program);
  writeOut(family->make(*seed, static_cast<std::size_t>(*length)) + "\n");
  process::exitProcess(0);
}

[[noreturn]] void verifyFolder(const char* folder) {
  bool readable = false;
  const std::vector<TestFiles> tests = testsInFolder(folder, readable);
  if (!readable) {
    quit(Fail, Text(cp866("Невозможно прочитать каталог ", "Cannot read the folder ")) +
                   utf8ToCp866(folder));
  }
  int held = 0;
  std::string out;
  for (const TestFiles& test : tests) {
    TestVerdict verdict;
    if (test.answer.empty()) {
      verdict.comment = cp866("нет файла ответа", "no answer file");
    } else {
      verdict = verifyTest(test.input.c_str(), test.answer.c_str());
    }
    out += test.name;
    if (verdict.holds) {
      ++held;
      out += " ok\n";
    } else {
      out += " " + utf8Line(Text(cp866("ОШИБКА ", "FAILED ")) + verdict.comment) + "\n";
      if (!verdict.solution.empty()) {
        const std::size_t lineBreak = verdict.solution.find('\n');
        out += "  " + verdict.solution.substr(0, lineBreak) + "\n  " +
               verdict.solution.substr(lineBreak + 1);
      }
    }
  }
  const int total = static_cast<int>(tests.size());
  const Text summary = Text(cp866("Тестов: ", "Tests: ")) + decimalText(total) +
                       cp866(", верны: ", ", hold: ") + decimalText(held) +
                       cp866(", неверны: ", ", fail: ") + decimalText(total - held);
  writeOut(out + utf8Line(summary) + "\n");
  if (total == 0) quit(Fail, Text(cp866("Нет тестов в каталоге ", "No tests in the folder ")) +
                                 utf8ToCp866(folder));
  if (held != total) quit(Fail, summary);
  quit(Ok, "");
}

[[noreturn]] void verifyTool(const char* program, int count, const char* const* arguments) {
  if (count == 1) verifyFolder(arguments[0]);
  if (count != 2) usageFailure(program);
  const TestVerdict verdict = verifyTest(arguments[0], arguments[1]);
  if (verdict.holds) quit(Ok, "");
  if (!verdict.solution.empty()) writeOut(verdict.solution);
  quit(Fail, verdict.comment);
}

constexpr Tool kTools[] = {
    {"--solve", "", " --solve <input file>", solveTool},
    {"--verify", "", " --verify <input file> <answer file> | --verify <folder>", verifyTool},
    {"--validate", "", " --validate <input file>", validateTool},
    {"--validate", "--judge=kattis", " --judge=kattis --validate < <input file>", judgeValidator},
    {"--validate", "--judge=ejudge", " --judge=ejudge --validate < <input file>", judgeValidator},
    {"--generate", "", " --generate [<family> <seed> [<length 1..255>]]", generateTool},
};

}  // namespace jury_tools

const Tool* chosenTool(int argc, const char* const* argv, int& first) {
  using namespace jury_tools;
  for (const Tool& tool : kTools) {
    if (tool.judge.empty() ? argc > 1 && tool.word == argv[1]
                           : argc > 2 && tool.judge == argv[1] && tool.word == argv[2]) {
      first = tool.judge.empty() ? 2 : 3;
      return &tool;
    }
  }
  return nullptr;
}

const Tool* toolFor(std::string_view judge, std::string_view word) {
  using namespace jury_tools;
  for (const Tool& tool : kTools) {
    if (tool.judge == judge && tool.word == word) return &tool;
  }
  return nullptr;
}

void runTool(const Tool& tool, int argc, const char* const* argv, int first) {
  using namespace jury_tools;
  usedTool = &tool;
  standard_streams::secure();
  process::surviveFailedWrites();
#if defined(CHECK_FIXED_LANGUAGE)
  setLanguage(Language::CHECK_FIXED_LANGUAGE);
#endif
  const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  tool.run(program, argc - first, argv + first);
  process::exitProcess(0);  // not reached: every tool ends the run itself
}
