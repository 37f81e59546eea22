#include "run/startup.h"

#include <cstdint>

#include "judges/judges.h"
#include "platform/optional.h"
#include "platform/process_exit.h"
#include "platform/standard_streams.h"
#include "platform/string_view.h"
#include "run/options.h"
#include "run/read_stream.h"
#include "run/run.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/integer_text.h"
#include "text/language.h"

namespace {

// A source built as one file has its judge fixed and takes no options.
#if defined(CHECK_FIXED_JUDGE)
constexpr bool kFixedJudge = true;
static_assert(rowIndex(CHECK_FIXED_JUDGE) >= 0,
              "CHECK_FIXED_JUDGE must name a row of the table of judges");
constexpr const JudgeRow* kFixedRow = &kJudges[rowIndex(CHECK_FIXED_JUDGE)];
#else
constexpr bool kFixedJudge = false;
#endif

// The usage line: the program's name, the options, the arguments.
Text usageLine(const Text& program, const JudgeRow& judge) {
  Text line = program;
  if (!kFixedJudge && &judge != &kNativeJudge) {
    line += " ";
    line += kJudgeOption;
    line += judge.name;
    line += kOptionsUsage;
  }
  return line + judge.usage;
}

constexpr auto kCalledSo =
    cp866Constant("Тестирующая программа должна вызываться со следующими параметрами:",
                  "The checker must be called with these arguments:");

// A failure with the usage line: one line after `before`.
[[noreturn]] void usageFailure(Run& run, const Text& before, const Text& usage) {
  run.quit(Fail, before + run.say(kCalledSo) + " " + usage);
}

[[noreturn]] void unexpectedArgument(Run& run, const char* argument, const Text& usage) {
  usageFailure(run, unexpectedArgumentText(argument, run.settings.language), usage);
}

#if !defined(CHECK_FIXED_JUDGE)
// What an unknown judge's usage line shows: every judge's name.
Text anyJudgeUsageLine(const Text& program) {
  Text line = program;
  line += " ";
  line += kJudgeOption;
  for (const JudgeRow& judge : kJudges) {
    if (&judge == &kNativeJudge) continue;
    if (judge.name != kJudges[1].name) line += "|";
    line += judge.name;
  }
  return line + kOptionsUsage + " <the judge's arguments>";
}

#endif

}  // namespace

const char* programName(const char* program) {
  const char* name = program;
  for (const char* p = program; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  return name;
}

void startup(Run& run, int argc, const char* const* argv) { startup(run, CommandLine(argc, argv)); }

void startup(Run& run, const CommandLine& line) {
  const int argc = line.count;
  const char* const* argv = line.values;
  const char* path = line.program;
  // The program's name as the usage lines show it.
  const Text program = utf8ToCp866(programName(path));

  RunSettings settings;
  settings.judge = &kNativeJudge;
#if defined(CHECK_FIXED_JUDGE)
  // A single source takes no options when it judges.
  Options options;
  const int first = 1;
  settings.judge = kFixedRow;
#else
  Options options = line.options;
  const int first = line.word;
  if (options.judge() != nullptr) settings.judge = options.judge();
#endif
  const JudgeRow& judge = *settings.judge;
  // Before anything is opened or written, and in the calls the judge's
  // sandbox allows (an unknown judge is reported natively).
  standard_streams::secure(judge.calls);
  process::surviveFailedWrites(judge.calls);
#if !defined(CHECK_FIXED_JUDGE)
  run.settings.language = options.language();
  if (options.unknownJudge())
    unexpectedArgument(run, options.unexpected(), anyJudgeUsageLine(program));
#endif
  const char* const* arguments = argv + first;
  const int count = argc - first;
  // After its arguments, a judge's own flags, where it has them: the first
  // that is no option is one too many.
  const char* excess = nullptr;
  if (judge.flags == JudgeFlags::AfterArguments) {
    for (int i = judge.allowed; i < count && excess == nullptr;) {
      const int taken = options.readJudgeFlag(arguments, count, i);
      if (taken == 0) excess = arguments[i];
      i += taken;
    }
  } else if (count > judge.allowed) {
    excess = arguments[judge.allowed];
  }

  // Each argument in its place; those the judge does not name stay empty.
  const char* named[kArgumentKinds] = {};
  for (int i = 0; i < judge.allowed && i < count; ++i) {
    named[static_cast<int>(judge.arguments[i])] = arguments[i];
  }
  const auto argument = [&named](Argument which) { return named[static_cast<int>(which)]; };
  if (argument(Argument::FeedbackDirectory) != nullptr) {
    settings.feedbackDirectory = argument(Argument::FeedbackDirectory);
  }
  if (argument(Argument::ResultFile) != nullptr) {
    settings.resultFile = argument(Argument::ResultFile);
  }
  if (argument(Argument::ScoreFile) != nullptr) settings.scoreFile = argument(Argument::ScoreFile);
  if (argument(Argument::MessageFile) != nullptr) {
    settings.messageFile = argument(Argument::MessageFile);
  }
  // The full score, where the judge passes one: 1 to 18 decimal digits.
  const char* fullScore = argument(Argument::FullScore);
  Optional<std::uint64_t> full;
  if (fullScore != nullptr && StringView(fullScore).size() <= 18) full = unsignedValue(fullScore);
  if (full) settings.fullScore = *full;
  settings.program = path;
  settings.partial = options.partial();
  settings.kattisScoreFile = options.kattisScoreFile();
  settings.language = options.language();
  run.settings = settings;

  if (&judge == &kNativeJudge) {
    if (options.unexpected() != nullptr) {
      unexpectedArgument(run, options.unexpected(), usageLine(program, judge));
    }
    if (count < judge.required || count > judge.allowed) {
      run.quit(Fail, run.say(kCalledSo) + "\r\n" + usageLine(program, judge));
    }
  } else {
    // An option with a wrong value first, then a task type that is none,
    // then the first argument too many.
    const char* unexpected = options.unexpected();
    const char* taskType = argument(Argument::TaskType);
    if (unexpected == nullptr && taskType != nullptr && StringView(taskType) != "batch" &&
        StringView(taskType) != "outputonly") {
      unexpected = taskType;
    }
    if (unexpected == nullptr && fullScore != nullptr && !full) unexpected = fullScore;
    if (unexpected == nullptr) unexpected = excess;
    if (unexpected != nullptr) unexpectedArgument(run, unexpected, usageLine(program, judge));
    if (count < judge.required) usageFailure(run, Text(), usageLine(program, judge));
  }

  run.inputStream.open(argument(Argument::Input), StreamRole::Input);
  if (argument(Argument::Output) == nullptr) {
    run.outputStream.openStandardInput(StreamRole::Output);
  } else {
    run.outputStream.open(argument(Argument::Output), StreamRole::Output);
  }
  // A judge that passes no answer (QDUOJ) leaves the answer stream empty.
  if (judge.passes(Argument::Answer)) {
    run.answerStream.open(argument(Argument::Answer), StreamRole::Answer);
  }
}
