#include "run/startup.h"

#include <string_view>

#include "judges/protocol.h"
#include "judges/report_kattis.h"
#include "judges/report_native.h"
#include "platform/process_exit.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

namespace {

// The file arguments of a judge's command line.
struct FileArguments {
  std::string_view option;  // "--judge=NAME"; empty for the native protocol
  std::string_view usage;   // what follows the program and its options
  int required;
  int optional;
};

FileArguments fileArguments(Judge judge) {
  switch (judge) {
    case Judge::Kattis:
      return {"--judge=kattis", " <input> <answer> <feedback dir> < <output>", 3, 0};
    case Judge::Cms:
      return {"--judge=cms", " <input> <correct output> <contestant output>", 3, 0};
    case Judge::Ejudge:
      return {"--judge=ejudge", " <input> <output> <answer> [<info file>]", 3, 1};
    case Judge::Polygon:
      return {"--judge=polygon", " <input> <output> <answer>", 3, 0};
    case Judge::Native:
      break;
  }
  return {"", " <input file> <output file> <answer file> [<result file>]", 3, 1};
}

// A source built as one file has its judge fixed and takes no options.
#if defined(CHECK_FIXED_JUDGE)
constexpr bool kFixedJudge = true;
#else
constexpr bool kFixedJudge = false;

// What an unknown judge's usage line shows.
constexpr FileArguments kAnyJudge = {
    "", " --judge=kattis|cms|ejudge|polygon [--lang=ru|en] <the judge's arguments>", 0, 0};

constexpr std::string_view kJudgeOption = "--judge=";
constexpr std::string_view kLanguageOption = "--lang=";
#endif

// The usage line: the program's name, the options, the file arguments.
Text usageLine(const char* path, const FileArguments& arguments) {
  Text line = utf8ToCp866(programName(path));
  if (!kFixedJudge && !arguments.option.empty()) {
    line += " ";
    line += arguments.option;
    line += " [--lang=ru|en]";
  }
  return line + arguments.usage;
}

// A failure with the usage text for `arguments`: one line after `before`.
[[noreturn]] void usageFailure(const char* path, const FileArguments& arguments,
                               const Text& before) {
  quit(Fail, before +
                 cp866("Тестирующая программа должна вызываться со следующими параметрами: ",
                       "The checker must be called with these arguments: ") +
                 usageLine(path, arguments));
}

[[noreturn]] void unexpectedArgument(const char* path, const FileArguments& arguments,
                                     const char* argument) {
  usageFailure(path, arguments,
               Text(cp866("Неожиданный параметр \"", "Unexpected argument \"")) +
                   utf8ToCp866(argument) + "\". ");
}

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
  setResultFileName(nullptr);
  setFeedbackDirectory(nullptr);
  for (ReadStream* stream : {&inputStream, &outputStream, &answerStream}) {
    stream->close();
    stream->markEnded();
  }
  const char* path = argc > 0 && argv[0] != nullptr ? argv[0] : "";

  // The options: --judge=NAME first, then --lang=ru|en.
  Judge judge = Judge::Native;
  Language language = Language::Russian;
  const char* unexpected = nullptr;
  int first = 1;
#if defined(CHECK_FIXED_JUDGE)
  judge = Judge::CHECK_FIXED_JUDGE;
  language = Language::CHECK_FIXED_LANGUAGE;
#else
  if (argc > 1 && std::string_view(argv[1]).starts_with(kJudgeOption)) {
    if (!judgeNamed(std::string_view(argv[1]).substr(kJudgeOption.size()), judge)) {
      setJudge(Judge::Native);
      setLanguage(Language::Russian);
      unexpectedArgument(path, kAnyJudge, argv[1]);
    }
    first = 2;
    if (argc > 2 && std::string_view(argv[2]).starts_with(kLanguageOption)) {
      const std::string_view name = std::string_view(argv[2]).substr(kLanguageOption.size());
      if (name == "en") {
        language = Language::English;
      } else if (name != "ru") {
        unexpected = argv[2];
      }
      first = 3;
    }
  }
#endif
  setJudge(judge);
  setLanguage(language);

  const FileArguments arguments = fileArguments(judge);
  const char* const* files = argv + first;
  const int count = argc - first;
  if (judge == Judge::Native) {
    if (count != 3 && count != 4) {
      quit(Fail, Text(cp866("Тестирующая программа должна вызываться со следующими параметрами:",
                            "The checker must be called with these arguments:")) +
                     "\r\n" + usageLine(path, arguments));
    }
    setResultFileName(count == 4 ? files[3] : nullptr);
  } else {
    if (judge == Judge::Kattis && count >= 3) setFeedbackDirectory(files[2]);
    if (unexpected == nullptr && count > arguments.required + arguments.optional) {
      unexpected = files[arguments.required + arguments.optional];
    }
    if (unexpected != nullptr) unexpectedArgument(path, arguments, unexpected);
    if (count < arguments.required) usageFailure(path, arguments, Text());
  }

  inputStream.open(files[0], StreamRole::Input);
  switch (judge) {
    case Judge::Kattis:
      outputStream.openStandardInput(StreamRole::Output);
      answerStream.open(files[1], StreamRole::Answer);
      break;
    case Judge::Cms:
      outputStream.open(files[2], StreamRole::Output);
      answerStream.open(files[1], StreamRole::Answer);
      break;
    default:
      outputStream.open(files[1], StreamRole::Output);
      answerStream.open(files[2], StreamRole::Answer);
  }
}
