#include "jury/tools.h"

#include <cstdint>
#include <string>
#include <vector>

#include "checker/given_expression.h"
#include "judges/judges.h"
#include "jury/generate.h"
#include "jury/help.h"
#include "jury/input_file.h"
#include "jury/jury_folder.h"
#include "jury/solve.h"
#include "jury/validate.h"
#include "jury/verify.h"
#include "jury/version.h"
#include "platform/optional.h"
#include "platform/process_exit.h"
#include "platform/standard_streams.h"
#include "platform/string_view.h"
#include "reals/shortest_text.h"
#include "run/options.h"
#include "run/startup.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/integer_text.h"
#include "text/language.h"

namespace {

// A failure with the tool's usage line, after `before`.
[[noreturn]] void toolUsageFailure(Run& run, const Tool& tool, const char* program,
                                   const Text& before = Text()) {
  // The usage text follows the program name directly, so each Tool's usage has to begin with its
  // own space.
  run.quit(Fail, before +
                     run.say(cp866("Инструмент жюри вызывается так: ",
                                   "The jury's tool is called so: ")) +
                     utf8ToCp866(programName(program)) + tool.usage);
}

// Writes `data` to the standard output, through the run's output as every
// write of a tool; a write that fails is a failure, and so is a standard
// output that the process was started without.
void writeOut(Run& run, const std::string& data) {
  if (standard_streams::outputWasClosed() || !run.output->standardOutput(data)) {
    run.quit(Fail,
             cp866("Невозможно записать стандартный вывод", "Cannot write the standard output"));
  }
}

// `text` (code page 866) as one line of UTF-8 for the standard output.
std::string utf8Line(const Text& text) {
  // The buffer is sized for the widest result, kScreenBytesPerChar bytes for each character, and
  // then cut to the length that toGlyphsUtf8 returns. An empty text gives an empty string.
  std::string out(kScreenBytesPerChar * text.size(), '\0');
  out.resize(toGlyphsUtf8(text.view(), &out[0]));
  return out;
}

// The given line of the valid input file `name` (nullptr: standard input);
// a fault ends the run with the failure that names it.
GivenExpression validInputLine(Run& run, const char* name) {
  Text failure;
  const Optional<InputPrefix> input = readInputPrefix(name, run.settings.language, failure);
  if (!input) run.quit(Fail, failure);
  const ValidatedInput validated(input->bytes, input->more);
  const GivenExpression* const given = validated.expression();
  if (given == nullptr) run.quit(Fail, describe(*validated.fault(), run.settings.language));
  return *given;
}

void solveTool(Run& run, const Tool& tool, const ToolCall& call) {
  const int count = call.count;
  const char* const* arguments = call.arguments;
  if (count != 1) toolUsageFailure(run, tool, call.program);
  const Solution solution = solve(validInputLine(run, arguments[0]));
  const Text maximum = shortestText(solution.maximum);
  writeOut(run, std::string(maximum.data(), maximum.size()) + "\n" + solution.expression + "\n");
}

void validateTool(Run& run, const Tool& tool, const ToolCall& call) {
  const int count = call.count;
  const char* const* arguments = call.arguments;
  if (count != 1) toolUsageFailure(run, tool, call.program);
  // Called for its effect alone: a fault ends the run inside it, so reaching the next statement
  // means that the file is valid.
  validInputLine(run, arguments[0]);
  run.quit(Ok, Text());
}

// The input validator of the tool's judge: the input on standard input, the
// fault on standard error, the exit codes of the judge's row.  A standard
// input that cannot be read says nothing of the input: it is the validator's
// own failure, the failure code of the judge's checker.  The judge's own
// arguments are ignored.
[[noreturn]] void judgeValidator(Run& run, const Tool&, const ToolCall& call) {
  const ValidatorExits& exits = call.judge->validator;
  Text failure;
  const Optional<InputPrefix> input = readInputPrefix(nullptr, run.settings.language, failure);
  int code = call.judge->exits.failure;
  if (input) {
    const Optional<InputFault> fault = findInputFault(input->bytes, input->more);
    if (!fault) process::exitProcess(exits.valid);
    failure = describe(*fault, run.settings.language);
    code = exits.invalid;
  }
  run.output->standardError(utf8Line(failure) + "\n");
  process::exitProcess(code);
}

void generateTool(Run& run, const Tool& tool, const ToolCall& call) {
  const int count = call.count;
  const char* const* arguments = call.arguments;
  if (count == 0) {
    std::string list;
    for (std::size_t k = 0; k < kGeneratorFamilyCount; ++k) {
      list += kGeneratorFamilies[k].name.str();
      list += '\n';
    }
    return writeOut(run, list);
  }
  if (count != 2 && count != 3) toolUsageFailure(run, tool, call.program);
  // The family is looked up before the numbers are examined, so an unknown name is reported as
  // such even when the seed is wrong too.
  const GeneratorFamily* family = generatorFamily(arguments[0]);
  if (family == nullptr) {
    run.quit(Fail, run.say(cp866("Нет семейства тестов \"", "No family of tests \"")) +
                       utf8ToCp866(arguments[0]) +
                       cp866("\"; их список: check --generate", "\"; the list: check --generate")
                           .in(run.settings.language));
  }
  const auto seed = unsignedValue(arguments[1]);
  std::uint64_t length = kLongestLine;
  if (count == 3) {
    const auto written = unsignedValue(arguments[2]);
    // A length that does not read as a number becomes 0, which the range check below refuses
    // together with a written 0.
    length = written ? *written : 0;
  }
  // This check has to precede the cast to size_t: once the length is known to lie in
  // 1..kLongestLine, the conversion cannot cut it, whatever the width of size_t.
  if (!seed || length < 1 || length > kLongestLine) toolUsageFailure(run, tool, call.program);
  writeOut(run, family->make(*seed, static_cast<std::size_t>(length)) + "\n");
}

// A fault of the folder: the failure's line, whole (a path may be longer
// than a report's text), on the standard error as a failure's report.
[[noreturn]] void folderFailure(Run& run, const std::string& fault) {
  file::writeStandardError(utf8Line(run.say(cp866("ОШИБКА", "FAIL"))) + " " + fault + "\n");
  process::exitProcess(Fail);
}

[[noreturn]] void verifyFolder(Run& run, const char* folder) {
  const Language language = run.settings.language;
  std::vector<FolderTest> tests;
  std::vector<TestGroup> groups;
  std::string fault;
  if (!readJuryFolder(folder, language, tests, groups, fault)) folderFailure(run, fault);
  int held = 0;
  std::string out;
  for (const FolderTest& test : tests) {
    out += shownName(test.place == TestPlace::Folder ? test.name
                     : test.group.empty()
                         ? std::string(placeName(test.place)) + "/" + test.name
                         : std::string(placeName(test.place)) + "/" + test.group + "/" + test.name);
    if (test.holds) {
      ++held;
      out += test.answer.empty()
                 ? utf8Line(run.say(cp866(" ok (ответ от --solve)", " ok (the answer by --solve)")))
                 : std::string(" ok");
      out += '\n';
      continue;
    }
    out += " " + utf8Line(run.say(cp866("ОШИБКА ", "FAILED "))) + test.comment + "\n";
    if (!test.fix.empty()) {
      const std::size_t lineBreak = test.fix.find('\n');
      out += "  " + test.fix.substr(0, lineBreak) + "\n  " + test.fix.substr(lineBreak + 1);
    }
  }
  const int total = static_cast<int>(tests.size());
  const Text summary = run.say(cp866("Тестов: ", "Tests: ")) + decimalText(total) +
                       cp866(", верны: ", ", hold: ").in(language) + decimalText(held) +
                       cp866(", неверны: ", ", fail: ").in(language) + decimalText(total - held);
  writeOut(run, out + utf8Line(summary) + "\n");
  if (held != total) run.quit(Fail, summary);
  run.quit(Ok, Text());
}

[[noreturn]] void manifestTool(Run& run, const Tool& tool, const ToolCall& call) {
  if (call.count != 1) toolUsageFailure(run, tool, call.program);
  std::vector<FolderTest> tests;
  std::vector<TestGroup> groups;
  std::string fault;
  if (!readJuryFolder(call.arguments[0], run.settings.language, tests, groups, fault)) {
    folderFailure(run, fault);
  }
  writeOut(run, folderManifest(tests, groups));
  process::exitProcess(Ok);
}

[[noreturn]] void verifyTool(Run& run, const Tool& tool, const ToolCall& call) {
  const int count = call.count;
  const char* const* arguments = call.arguments;
  // verifyFolder does not return, so the count check after it sees no call with a single argument.
  if (count == 1) verifyFolder(run, arguments[0]);
  if (count != 2) toolUsageFailure(run, tool, call.program);
  const TestVerdict verdict = verifyTest(arguments[0], arguments[1], run.settings.language);
  if (verdict.holds) run.quit(Ok, Text());
  // The solution goes to the standard output before the run ends, apart from the comment, which is
  // the failure's message.
  if (!verdict.solution.empty()) writeOut(run, verdict.solution);
  run.quit(Fail, verdict.comment);
}

// What --help says of each tool.
constexpr auto kSolveHelp = cp866Constant(
    "проверяет входной файл и пишет в стандартный поток вывода наибольшее значение и "
    "выражение, которое его даёт: файл ответа, который check принимает и как вывод участника",
    "checks the input file and writes the largest value and an expression that gives it to "
    "standard output: an answer file that check also accepts as an output");
constexpr auto kVerifyHelp = cp866Constant(
    "ok, когда входной файл верен, первое число файла ответа - наибольшее значение, а ответ с "
    "выражением принимается как вывод участника; для каталога (жюри или тестов NAME.in с "
    "NAME.ans) - то же для каждого теста его data/, недостающий ответ делается, как его делает "
    "--solve, а случаи invalid_input, valid_output и invalid_output проверяются, по строке на "
    "тест; ошибка устройства каталога завершает проверку и называет файл",
    "ok when the input file is valid, the answer's first number is the largest value and an "
    "answer with an expression is accepted as an output; with a folder (the jury's, or one of "
    "tests NAME.in with NAME.ans), the same for every test of its data/, a missing answer made "
    "as --solve makes it, and the cases of invalid_input, valid_output and invalid_output "
    "judged, a line per test; a fault of the folder's form ends it, naming the file");
constexpr auto kManifestHelp = cp866Constant(
    "проверяет каталог, как --verify, и пишет список его тестов для упаковки: строка на тест, "
    "поля через табуляцию (docs/jury.md)",
    "checks the folder as --verify does and writes the list of its tests for packaging: a line "
    "per test, the fields tab-separated (docs/jury.md)");
constexpr auto kValidateHelp = cp866Constant(
    "ok ровно для тех входных файлов, с которыми check проверяет; иначе первая ошибка и её "
    "столбец",
    "ok exactly for the input files that check judges with; otherwise the first fault and its "
    "column");
constexpr auto kJudgeValidatorHelp = cp866Constant(
    "входной валидатор системы проверки: входной файл на стандартном вводе, ошибка в "
    "стандартном потоке ошибок; коды завершения верного и неверного файла",
    "the judge's input validator: the input on standard input, the fault on standard error; "
    "the exit codes of a valid and an invalid file");
constexpr auto kGenerateHelp = cp866Constant(
    "пишет одну верную строку входного файла семейства family для зерна seed, не длиннее "
    "length символов (по умолчанию 255); без аргументов - список семейств",
    "writes one valid input line of the family for the seed, of at most length characters "
    "(by default 255); alone, the list of families");
constexpr auto kHelpHelp = cp866Constant("этот текст", "this text");
constexpr auto kVersionHelp =
    cp866Constant("версия и сборка: вещественные числа аппаратные или программные, платформа",
                  "the version and the build: the reals in hardware or in software, the platform");

// Declared ahead of kTools because the two need each other: the table points to helpTool, and
// helpTool prints the table.
void helpTool(Run& run, const Tool& tool, const ToolCall& call);

void versionTool(Run& run, const Tool& tool, const ToolCall& call) {
  if (call.count != 0) toolUsageFailure(run, tool, call.program);
  writeOut(run, versionText(run.settings.language));
}

// The one tool after --judge=NAME: the judge's input validator, which a
// judge's own validator source runs alone.
constexpr Tool kJudgeValidatorTool = {"--validate",
                                      true,
                                      " --judge=NAME --validate < <input file>",
                                      judgeValidator,
                                      {kJudgeValidatorHelp.russian, kJudgeValidatorHelp.english}};

constexpr Tool kTools[] = {
    {"--solve",
     false,
     " --solve <input file>",
     solveTool,
     {kSolveHelp.russian, kSolveHelp.english}},
    {"--verify",
     false,
     " --verify <input file> <answer file> | --verify <folder>",
     verifyTool,
     {kVerifyHelp.russian, kVerifyHelp.english}},
    {"--manifest",
     false,
     " --manifest <folder>",
     manifestTool,
     {kManifestHelp.russian, kManifestHelp.english}},
    {"--validate",
     false,
     " --validate <input file>",
     validateTool,
     {kValidateHelp.russian, kValidateHelp.english}},
    kJudgeValidatorTool,
    {"--generate",
     false,
     " --generate [<family> <seed> [<length 1..255>]]",
     generateTool,
     {kGenerateHelp.russian, kGenerateHelp.english}},
    {"--help", false, " --help | -h", helpTool, {kHelpHelp.russian, kHelpHelp.english}},
    {"-h", false, " --help | -h", helpTool, {}},
    {"--version", false, " --version", versionTool, {kVersionHelp.russian, kVersionHelp.english}},
};

void helpTool(Run& run, const Tool& tool, const ToolCall& call) {
  if (call.count != 0) toolUsageFailure(run, tool, call.program);
  // The row count is computed from the array, so a tool added to kTools reaches helpText without a
  // change here.
  writeOut(run, helpText(kTools, sizeof kTools / sizeof kTools[0],
                         utf8ToCp866(programName(call.program)), run.settings.language));
}

// The first option of `options` that `tool` does not take: every tool takes
// --lang, the judge's input validator --judge=NAME too, and none --partial.
const char* optionNotTaken(const Tool& tool, const Options& options) {
  if (!tool.afterJudge && options.judgeArgument() != nullptr) return options.judgeArgument();
  return options.partialArgument();
}

// Runs `tool` with `options` and the arguments from `argv[first]` on; never
// returns.
[[noreturn]] void runTool(Run& run, const Tool& tool, const Options& options, int argc,
                          const char* const* argv, int first) {
  standard_streams::secure();
  process::surviveFailedWrites();
  run.settings.language = options.language();
  const ToolCall call{argc > 0 && argv[0] != nullptr ? argv[0] : "", argc - first, argv + first,
                      options.judge()};
  endProcessAfter(run, [&] {
    const char* refused = options.unexpected();
    if (refused == nullptr) refused = optionNotTaken(tool, options);
    if (refused != nullptr) {
      toolUsageFailure(run, tool, call.program,
                       unexpectedArgumentText(refused, run.settings.language));
    }
    // The tools allocate (the checker does not): a shortage is a failure too.
    process::endOnOutOfMemory(
        [](void* context) {
          static_cast<Run*>(context)->quit(Fail, cp866("Не хватает памяти", "Out of memory"));
        },
        &run);
    tool.run(run, tool, call);
  });
}

// The tool of the word `word` for the judge of --judge=NAME (nullptr: none):
// the judge's input validator where the judge has one, else the tool without
// a judge (which then refuses --judge); nullptr when `word` is no tool's.
const Tool* toolFor(StringView word, const JudgeRow* judge) {
  const bool validatorJudge = judge != nullptr && judge->validator.exist();
  const Tool* chosen = nullptr;
  for (const Tool& tool : kTools) {
    if (tool.word != word) continue;
    if (tool.afterJudge == validatorJudge) return &tool;
    if (!tool.afterJudge) chosen = &tool;
  }
  return chosen;
}

}  // namespace

namespace {

// The options of a tool's command line, before and after its word: those
// after it are read as those before it, so that their order does not
// matter.  `first` becomes the index of the tool's first own argument.
Options toolOptions(const CommandLine& line, int& first) {
  Options options = line.options;
  first = options.readFrom(line.count, line.values, line.word + 1, true);
  return options;
}

}  // namespace

const Tool* chosenTool(const CommandLine& line) {
  if (line.word >= line.count) return nullptr;
  const StringView word = line.values[line.word];
  if (toolFor(word, nullptr) == nullptr) return nullptr;
  int first = 0;
  return toolFor(word, toolOptions(line, first).judge());
}

void runChosenTool(Run& run, const Tool& tool, const CommandLine& line) {
  int first = 0;
  const Options options = toolOptions(line, first);
  runTool(run, tool, options, line.count, line.values, first);
}

// `judge` must name a judge whose row has a validator, as this path does not test for it the way
// runChosenTool does.
void runInputValidator(Run& run, StringView judge, int argc, const char* const* argv) {
  // The name is turned into the option a user would type, so Options finds the judge's row in the
  // usual way. The string stays alive while the tool runs, since runTool does not return.
  const std::string option = kJudgeOption.str() + judge.str();
  Options options;
  options.read(option.c_str(), true);
  runTool(run, kJudgeValidatorTool, options, argc, argv, 1);
}
