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
constexpr auto kJudgesListed = cp866Constant("судьи: ", "the judges: ");

// What an unknown judge's usage line shows: a judge's place, and where the
// judges are listed (every name would not fit in one message).
Text anyJudgeUsageLine(Run& run, const Text& program) {
  Text line = program;
  line += " ";
  line += kJudgeOption;
  line += "NAME";
  line += kOptionsUsage;
  line += " <the judge's arguments> (";
  line += run.say(kJudgesListed);
  line += program;
  line += " --help)";
  return line;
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
  standard_streams::secure(judge.calls, judge.descriptors);
  process::surviveFailedWrites(judge.calls);
#if !defined(CHECK_FIXED_JUDGE)
  run.settings.language = options.language();
  if (options.unknownJudge())
    unexpectedArgument(run, options.unexpected(), anyJudgeUsageLine(run, program));
#endif
  const char* const* arguments = argv + first;
  const int count = argc - first;
  // The files the judge lays by fixed names, then each argument in its
  // place; those the judge does not name stay unset.
  for (int i = 0; i < judge.fixedCount; ++i) {
    settings.arguments.set(judge.fixed[i].which, judge.fixed[i].name);
  }
  for (int i = 0; i < judge.allowed && i < count; ++i) {
    settings.arguments.set(judge.arguments[i], arguments[i]);
  }
  // After its arguments, a judge's own flags, where it has them, among
  // --lang and --partial: the first fault of theirs is the first faulty one
  // of them all, and the first that is none of them is one too many.
  const char* unexpected = options.unexpected();
  const char* excess = nullptr;
  if (judge.flags != nullptr) {
    for (int i = judge.allowed; i < count && excess == nullptr;) {
      int taken = options.read(arguments[i], false) ? 1 : 0;
      if (taken == 1 && unexpected == nullptr) unexpected = options.unexpected();
      if (taken == 0)
        taken = judge.flags->read(arguments, count, i, settings.arguments, unexpected);
      if (taken == 0) excess = arguments[i];
      i += taken;
    }
  } else if (count > judge.allowed) {
    excess = arguments[judge.allowed];
  }
  settings.program = path;
  settings.partial = options.partial();
  settings.language = options.language();
  run.settings = settings;

  if (&judge == &kNativeJudge) {
    if (unexpected != nullptr) unexpectedArgument(run, unexpected, usageLine(program, judge));
    if (count < judge.required || count > judge.allowed) {
      run.quit(Fail, run.say(kCalledSo) + "\r\n" + usageLine(program, judge));
    }
  } else {
    // An option with a wrong value first, then an argument the judge
    // refuses, then the first argument too many.
    if (unexpected == nullptr && judge.refused != nullptr) {
      unexpected = judge.refused(settings.arguments);
    }
    if (unexpected == nullptr) unexpected = excess;
    if (unexpected != nullptr) unexpectedArgument(run, unexpected, usageLine(program, judge));
    if (count < judge.required) usageFailure(run, Text(), usageLine(program, judge));
  }

  const JudgeArguments& given = settings.arguments;
  run.inputStream.open(given[Argument::Input], StreamRole::Input);
  if (!given.given(Argument::Output)) {
    run.outputStream.openStandardInput(StreamRole::Output);
  } else {
    run.outputStream.open(given[Argument::Output], StreamRole::Output);
  }
  // A judge whose answer is solved from the input (QDUOJ) leaves the answer
  // stream empty.
  if (judge.answer == AnswerSource::File) {
    run.answerStream.open(given[Argument::Answer], StreamRole::Answer);
  }
}
