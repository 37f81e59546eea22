#include "run/options.h"

#include "judges/judges.h"
#include "platform/optional.h"
#include "text/cp866.h"

namespace {

// What partial credit is worth unless --partial says otherwise: a build may
// choose it with -DCHECK_PARTIAL_SCORE=P, written as the option is, but for
// 1: a -DCHECK_PARTIAL_SCORE without a value defines it as 1 too, and full
// marks for partial credit are never meant by a forgotten value (--partial=1
// still gives them).
#define CHECK_OPTIONS_TEXT(x) #x
#define CHECK_OPTIONS_TEXT_OF(x) CHECK_OPTIONS_TEXT(x)
#if defined(CHECK_PARTIAL_SCORE)
constexpr StringView kDefaultPartial = CHECK_OPTIONS_TEXT_OF(CHECK_PARTIAL_SCORE);
#else
constexpr StringView kDefaultPartial = "0";
#endif
static_assert(static_cast<bool>(PartialScore::parse(kDefaultPartial)),
              "CHECK_PARTIAL_SCORE must be written 0, or 0. and 1 to 9 digits");
static_assert(kDefaultPartial != StringView("1"),
              "CHECK_PARTIAL_SCORE needs a value below 1 (without a value it is 1); "
              "--partial=1 gives full marks for partial credit");

// The language of the messages unless --lang says otherwise.
#if defined(CHECK_FIXED_LANGUAGE)
constexpr Language kDefaultLanguage = Language::CHECK_FIXED_LANGUAGE;
#else
constexpr Language kDefaultLanguage = Language::Russian;
#endif

}  // namespace

Text unexpectedArgumentText(const char* argument, Language language) {
  return Text(cp866("Неожиданный параметр \"", "Unexpected argument \"").in(language)) +
         utf8ToCp866(argument) + "\". ";
}

const JudgeRow* judgeOption(StringView argument) {
  if (!argument.startsWith(kJudgeOption)) return nullptr;
  return judgeNamed(argument.substr(kJudgeOption.size()));
}

Options::Options() : language_(kDefaultLanguage), partial_(*PartialScore::parse(kDefaultPartial)) {}

bool Options::reject(const char* argument) {
  if (unexpected_ == nullptr) unexpected_ = argument;
  return true;
}

bool Options::read(const char* argument, bool withJudge) {
  const StringView text = argument;
  if (withJudge && text.startsWith(kJudgeOption)) {
    const JudgeRow* named = judgeOption(text);
    if (named == nullptr && unexpected_ == nullptr) unknownJudge_ = true;
    if (judge_ != nullptr || named == nullptr) return reject(argument);
    judge_ = named;
    judgeArgument_ = argument;
    return true;
  }
  if (text.startsWith(kLanguageOption)) {
    const StringView name = text.substr(kLanguageOption.size());
    if (languageRead_ || (name != "ru" && name != "en")) return reject(argument);
    language_ = name == "en" ? Language::English : Language::Russian;
    languageRead_ = true;
    return true;
  }
  if (text.startsWith(kPartialOption)) {
    const auto share = PartialScore::parse(text.substr(kPartialOption.size()));
    if (partialRead_ || !share) return reject(argument);
    partial_ = *share;
    partialRead_ = true;
    partialArgument_ = argument;
    return true;
  }
  return false;
}

int Options::readFrom(int argc, const char* const* argv, int first, bool withJudge) {
  while (first < argc && read(argv[first], withJudge)) ++first;
  return first;
}

CommandLine::CommandLine(int argc, const char* const* argv)
    : count(argc),
      values(argv),
      program(argc > 0 && argv[0] != nullptr ? argv[0] : ""),
      word(options.readFrom(argc, argv, 1, true)) {}
