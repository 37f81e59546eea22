#include "run/startup.h"

#include <optional>
#include <string_view>

#include "judges/judges.h"
#include "platform/process_exit.h"
#include "platform/standard_streams.h"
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
constexpr std::string_view kPartialOption = "--partial=";
constexpr std::string_view kOptionsUsage = " [--lang=ru|en] [--partial=P]";

// What partial credit is worth unless --partial says otherwise: a build may
// choose it with -DCHECK_PARTIAL_SCORE=P.
#define CHECK_STARTUP_TEXT(x) #x
#define CHECK_STARTUP_TEXT_OF(x) CHECK_STARTUP_TEXT(x)
#if defined(CHECK_PARTIAL_SCORE)
constexpr std::string_view kDefaultPartial = CHECK_STARTUP_TEXT_OF(CHECK_PARTIAL_SCORE);
#else
constexpr std::string_view kDefaultPartial = "0";
#endif
static_assert(PartialScore::parse(kDefaultPartial).hasValue(),
              "CHECK_PARTIAL_SCORE must be written 0, 1, or 0. and 1 to 9 digits");

// The language of the messages unless --lang says otherwise.
#if defined(CHECK_FIXED_LANGUAGE)
constexpr Language kDefaultLanguage = Language::CHECK_FIXED_LANGUAGE;
#else
constexpr Language kDefaultLanguage = Language::Russian;
#endif

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The options --lang=ru|en and --partial=P, each at most once, after
// --judge=NAME or where a judge puts its own flags.
struct Options {
  Language language = kDefaultLanguage;
  PartialScore partial = *PartialScore::parse(kDefaultPartial);
  bool languageRead = false;
  bool partialRead = false;
  const char* unexpected = nullptr;  // the first option repeated or with a wrong value

  // Reads `argument` when it is one of the options; false when it is none.
  bool read(const char* argument) {
    const std::string_view text = argument;
    if (startsWith(text, kLanguageOption)) {
      const std::string_view name = text.substr(kLanguageOption.size());
      if (languageRead || (name != "ru" && name != "en")) return reject(argument);
      language = name == "en" ? Language::English : Language::Russian;
      languageRead = true;
      return true;
    }
    if (startsWith(text, kPartialOption)) {
      const Optional<PartialScore> share =
          PartialScore::parse(text.substr(kPartialOption.size()));
      if (partialRead || !share) return reject(argument);
      partial = *share;
      partialRead = true;
      return true;
    }
    return false;
  }

 private:
  bool reject(const char* argument) {
    if (unexpected == nullptr) unexpected = argument;
    return true;
  }
};

// The usage line: the program's name, the options, the arguments.
Text usageLine(const char* path, const JudgeRow& judge) {
  Text line = utf8ToCp866(programName(path));
  if (!kFixedJudge && &judge != &kNativeJudge) {
    line += " ";
    line += kJudgeOption;
    line += judge.name;
    line += kOptionsUsage;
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
  return line + kOptionsUsage + " <the judge's arguments>";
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
  standard_streams::secure();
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
  Options options;
  int first = 1;
#if defined(CHECK_FIXED_JUDGE)
  settings.judge = kFixedRow;
#else
  if (argc > 1 && startsWith(argv[1], kJudgeOption)) {
    settings.judge = judgeNamed(std::string_view(argv[1]).substr(kJudgeOption.size()));
    if (settings.judge == nullptr) unexpectedArgument(argv[1], anyJudgeUsageLine(path));
    first = 2;
    while (first < argc && options.read(argv[first])) ++first;
  }
#endif
  const JudgeRow& judge = *settings.judge;
  const char* const* arguments = argv + first;
  const int count = argc - first;
  // After its arguments, a judge's own flags, where it has them: the first
  // that is no option is one too many.
  const char* excess = nullptr;
  if (judge.flags == JudgeFlags::AfterArguments) {
    for (int i = judge.allowed; i < count && excess == nullptr; ++i) {
      if (!options.read(arguments[i])) excess = arguments[i];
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
  settings.partial = options.partial;
  setRun(settings);
  setLanguage(options.language);

  if (&judge == &kNativeJudge) {
    if (count < judge.required || count > judge.allowed) {
      quit(Fail, Text(cp866("Тестирующая программа должна вызываться со следующими параметрами:",
                            "The checker must be called with these arguments:")) +
                     "\r\n" + usageLine(path, judge));
    }
  } else {
    // An option with a wrong value first, then a task type that is none,
    // then the first argument too many.
    const char* unexpected = options.unexpected;
    const char* taskType = argument(Argument::TaskType);
    if (unexpected == nullptr && taskType != nullptr && std::string_view(taskType) != "batch" &&
        std::string_view(taskType) != "outputonly") {
      unexpected = taskType;
    }
    if (unexpected == nullptr) unexpected = excess;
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
