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

// The Kattis protocol's file for a score, by its name.
constexpr Optional<KattisScoreFile> scoreFileNamed(StringView name) {
  if (name == "score_multiplier.txt") return KattisScoreFile::ScoreMultiplier;
  if (name == "score.txt") return KattisScoreFile::Score;
  return kNone;
}

// Which file a Kattis-protocol score goes to unless --score-file says
// otherwise: a build may choose it with -DCHECK_SCORE_FILE=NAME.
#if defined(CHECK_SCORE_FILE)
constexpr StringView kDefaultScoreFile = CHECK_OPTIONS_TEXT_OF(CHECK_SCORE_FILE);
#else
constexpr StringView kDefaultScoreFile = "score_multiplier.txt";
#endif
static_assert(static_cast<bool>(scoreFileNamed(kDefaultScoreFile)),
              "CHECK_SCORE_FILE must be score_multiplier.txt or score.txt");

// The default output validator's flags, which a Kattis-protocol validator is
// passed by some tools and ignores: those without a value, then those with.
constexpr StringView kIgnoredFlags[] = {"case_sensitive", "space_change_sensitive"};
constexpr StringView kIgnoredFlagsWithValue[] = {"float_relative_tolerance",
                                                 "float_absolute_tolerance", "float_tolerance"};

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

Options::Options()
    : language_(kDefaultLanguage),
      partial_(*PartialScore::parse(kDefaultPartial)),
      scoreFile_(*scoreFileNamed(kDefaultScoreFile)) {}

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

int Options::readJudgeFlag(const char* const* arguments, int count, int i) {
  const char* argument = arguments[i];
  if (read(argument, false)) return 1;
  const StringView text = argument;
  if (text.startsWith(kScoreFileOption)) {
    const auto file = scoreFileNamed(text.substr(kScoreFileOption.size()));
    if (scoreFileRead_ || !file) {
      reject(argument);
      return 1;
    }
    scoreFile_ = *file;
    scoreFileRead_ = true;
    return 1;
  }
  for (const StringView flag : kIgnoredFlags) {
    if (text == flag) return 1;
  }
  for (const StringView flag : kIgnoredFlagsWithValue) {
    if (text != flag) continue;
    if (i + 1 < count) return 2;
    reject(argument);
    return 1;
  }
  return 0;
}

CommandLine::CommandLine(int argc, const char* const* argv)
    : count(argc),
      values(argv),
      program(argc > 0 && argv[0] != nullptr ? argv[0] : ""),
      word(options.readFrom(argc, argv, 1, true)) {}
