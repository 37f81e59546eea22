#include "run/startup.h"

#include <string_view>

#include "judges/judges.h"
#include "platform/process_exit.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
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

constexpr std::string_view kJudgeOption = "--judge=";
constexpr std::string_view kLanguageOption = "--lang=";

// The usage line: the program's name, the options, the arguments.
Text usageLine(const char* path, const JudgeRow& judge) {
  Text line = utf8ToCp866(programName(path));
  if (!kFixedJudge && &judge != &kNativeJudge) {
    line += " ";
    line += kJudgeOption;
    line += judge.name;
    line += " [--lang=ru|en]";
  }
  return line + judge.usage;
}

// A failure with the usage line: one line after `before`.
[[noreturn]] void usageFailure(const Text& before, const Text& usage) {
  quit(Fail, before +
                 cp866("Тестирующая программа должна вызываться со следующими параметрами: ",
                       "The checker must be called with these arguments: ") +
                 usage);
}

[[noreturn]] void unexpectedArgument(const char* argument, const Text& usage) {
  usageFailure(Text(cp866("Неожиданный параметр \"", "Unexpected argument \"")) +
                   utf8ToCp866(argument) + "\". ",
               usage);
}

#if !defined(CHECK_FIXED_JUDGE)
// What an unknown judge's usage line shows: every judge's name.
Text anyJudgeUsageLine(const char* path) {
  Text line = utf8ToCp866(programName(path));
  line += " ";
  line += kJudgeOption;
  for (const JudgeRow& judge : kJudges) {
    if (&judge == &kNativeJudge) continue;
    if (judge.name != kJudges[1].name) line += "|";
    line += judge.name;
  }
  return line + " [--lang=ru|en] <the judge's arguments>";
}

// The options after --judge=NAME: --lang=ru|en.  Returns the first argument
// that is not one, and sets `unexpected` to an option with a wrong value.
int readOptions(int argc, const char* const* argv, int first, Language& language,
                const char*& unexpected) {
  if (first < argc && std::string_view(argv[first]).substr(0, kLanguageOption.size()) ==
                          kLanguageOption) {
    const std::string_view name = std::string_view(argv[first]).substr(kLanguageOption.size());
    if (name == "en") {
      language = Language::English;
    } else if (name != "ru") {
      unexpected = argv[first];
    }
    ++first;
  }
  return first;
}
#endif

}  // namespace

const char* programName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  return name;
}

void startup(int argc, const char* const* argv) {
  process::surviveFailedWrites();
  allowReadPastEnd = false;
  setRun(RunSettings{});
  setLanguage(Language::Russian);
  for (ReadStream* stream : {&inputStream, &outputStream, &answerStream}) {
    stream->close();
    stream->markEnded();
  }
  const char* path = argc > 0 && argv[0] != nullptr ? argv[0] : "";

  RunSettings settings;
  settings.judge = &kNativeJudge;
  Language language = Language::Russian;
  const char* unexpected = nullptr;
  int first = 1;
#if defined(CHECK_FIXED_JUDGE)
  settings.judge = kFixedRow;
  language = Language::CHECK_FIXED_LANGUAGE;
#else
  if (argc > 1 && std::string_view(argv[1]).substr(0, kJudgeOption.size()) == kJudgeOption) {
    settings.judge = judgeNamed(std::string_view(argv[1]).substr(kJudgeOption.size()));
    if (settings.judge == nullptr) unexpectedArgument(argv[1], anyJudgeUsageLine(path));
    first = readOptions(argc, argv, 2, language, unexpected);
  }
#endif
  const JudgeRow& judge = *settings.judge;
  const char* const* arguments = argv + first;
  const int count = argc - first;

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
  setRun(settings);
  setLanguage(language);

  if (&judge == &kNativeJudge) {
    if (count < judge.required || count > judge.allowed) {
      quit(Fail, Text(cp866("Тестирующая программа должна вызываться со следующими параметрами:",
                            "The checker must be called with these arguments:")) +
                     "\r\n" + usageLine(path, judge));
    }
  } else {
    const char* taskType = argument(Argument::TaskType);
    if (unexpected == nullptr && taskType != nullptr && std::string_view(taskType) != "batch" &&
        std::string_view(taskType) != "outputonly") {
      unexpected = taskType;
    }
    if (unexpected == nullptr && count > judge.allowed) unexpected = arguments[judge.allowed];
    if (unexpected != nullptr) unexpectedArgument(unexpected, usageLine(path, judge));
    if (count < judge.required) usageFailure(Text(), usageLine(path, judge));
  }

  inputStream.open(argument(Argument::Input), StreamRole::Input);
  if (argument(Argument::Output) == nullptr) {
    outputStream.openStandardInput(StreamRole::Output);
  } else {
    outputStream.open(argument(Argument::Output), StreamRole::Output);
  }
  answerStream.open(argument(Argument::Answer), StreamRole::Answer);
}
