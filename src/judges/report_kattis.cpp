/*
 * Reads the validator flags of the Kattis protocol and writes the verdict into the feedback
 * directory. The message file is written first and a score file, if the verdict has one, second;
 * the exit code is returned only after both succeed. Any step that cannot be done turns the
 * verdict into a failure through fail, which has the standard error as its last resort.
 */
#include "judges/report_kattis.h"

#include <string>

#include "judges/judge_message.h"
#include "platform/optional.h"
#include "platform/path.h"
#include "platform/string_view.h"
#include "text/cp866.h"
#include "text/language.h"

namespace {

// Two steps are needed: the outer macro expands CHECK_SCORE_FILE to its value before the inner one
// quotes it. With the inner one alone the text would be "CHECK_SCORE_FILE" itself.
#define CHECK_KATTIS_TEXT(x) #x
#define CHECK_KATTIS_TEXT_OF(x) CHECK_KATTIS_TEXT(x)

constexpr StringView kScoreFileOption = "--score-file=";

// The files of the feedback directory a score may go to: score_multiplier.txt
// (the share, for partial credit alone) or score.txt (the share for partial
// credit, 1 for accepted).
constexpr bool isScoreFile(StringView name) {
  return name == "score_multiplier.txt" || name == "score.txt";
}

// Which file a score goes to unless --score-file says otherwise: a build may
// choose it with -DCHECK_SCORE_FILE=NAME.
#if defined(CHECK_SCORE_FILE)
constexpr StringView kDefaultScoreFile = CHECK_KATTIS_TEXT_OF(CHECK_SCORE_FILE);
#else
constexpr StringView kDefaultScoreFile = "score_multiplier.txt";
#endif
// A build with another file name stops here, so scoreFile can rely on the default being one of the
// two names.
static_assert(isScoreFile(kDefaultScoreFile),
              "CHECK_SCORE_FILE must be score_multiplier.txt or score.txt");

// The default output validator's flags, which a Kattis-protocol validator is
// passed by some tools and ignores: those without a value, then those with.
constexpr StringView kIgnoredFlags[] = {"case_sensitive", "space_change_sensitive"};
constexpr StringView kIgnoredFlagsWithValue[] = {"float_relative_tolerance",
                                                 "float_absolute_tolerance", "float_tolerance"};

// Keeps the first faulty argument when several are bad, and returns 1 so that the faulty argument
// counts as consumed.
int reject(const char* argument, const char*& fault) {
  if (fault == nullptr) fault = argument;
  return 1;
}

// The score file chosen: by --score-file, else the build's.
StringView scoreFile(const RunSettings& settings) {
  return settings.arguments.given(Argument::ScoreFileName)
             ? StringView(settings.arguments[Argument::ScoreFileName])
             : kDefaultScoreFile;
}

Delivery fail(const Report& report, const RunSettings& settings, const Output& output) {
  const JudgeMessage message(report);
  const StringView directory = settings.arguments[Argument::FeedbackDirectory];
  // The empty directory is tested first, so that no file is tried without one. The second file is
  // tried only after the first succeeds; if either fails, the standard error gets the line as
  // well, even when judgemessage.txt already holds it.
  const bool written =
      !directory.empty() &&
      output.whole(path::join(directory, "judgemessage.txt").c_str(), message.line()) &&
      output.whole(path::join(directory, "judgeerror.txt").c_str(), message.line());
  if (!written) output.standardError(message.line());
  return Delivery{settings.judge->exits.failure, true};
}

}  // namespace

// Returns how many arguments the flag at position i takes up: 0 when it is none of these flags, 1
// for a flag alone, 2 for a flag with its value. A faulty flag returns 1 and is reported through
// fault.
int readKattisFlag(const char* const* arguments, int count, int i, JudgeArguments& into,
                   const char*& fault) {
  const char* argument = arguments[i];
  const StringView text = argument;
  if (text.startsWith(kScoreFileOption)) {
    const StringView name = text.substr(kScoreFileOption.size());
    // A second --score-file is refused even if it repeats the same name.
    if (into.given(Argument::ScoreFileName) || !isScoreFile(name)) return reject(argument, fault);
    // Passes the tail of the argument itself, which still ends in the argument's own NUL, as a C
    // string must.
    into.set(Argument::ScoreFileName, argument + kScoreFileOption.size());
    return 1;
  }
  for (const StringView flag : kIgnoredFlags) {
    if (text == flag) return 1;
  }
  for (const StringView flag : kIgnoredFlagsWithValue) {
    if (text != flag) continue;
    // The value is skipped unread: "float_tolerance 1e-6" returns 2, while "float_tolerance" as
    // the last argument is a fault.
    if (i + 1 < count) return 2;
    return reject(argument, fault);
  }
  return 0;
}

constexpr auto kKattisFlagsHelp = cp866Constant(
    "; после его аргументов, среди флагов системы, могут стоять --lang, --partial, "
    "--score-file=score_multiplier.txt|score.txt и флаги стандартного валидатора "
    "(они ничего не меняют)",
    "; after its arguments, among the judge's flags, may stand --lang, --partial, "
    "--score-file=score_multiplier.txt|score.txt and the default validator's flags "
    "(which change nothing)");

StringView kattisFlagsHelp(Language language) { return kKattisFlagsHelp.in(language); }

Delivery deliverKattis(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return fail(report, settings, output);
  const StringView directory = settings.arguments[Argument::FeedbackDirectory];
  // An empty name names no directory: nothing can be written there.
  if (directory.empty()) {
    // The path in this report is empty because there is none to name; fail then goes to the
    // standard error.
    return fail(unwritableFileReport("", settings.language), settings, output);
  }
  const std::string message = path::join(directory, "judgemessage.txt");
  if (!output.whole(message.c_str(), JudgeMessage(report).line())) {
    return fail(unwritableFileReport(message, settings.language), settings, output);
  }
  const bool partial = kind == ReportKind::PartiallyCorrect && settings.partial.positive();
  const StringView file = scoreFile(settings);
  const bool absolute = file == "score.txt";
  // An accepted run gets a score only in score.txt, and partial credit worth 0 gets none in either
  // file.
  if (partial || (absolute && kind == ReportKind::Accepted)) {
    const std::string score = path::join(directory, file);
    const std::string share = partial ? settings.partial.text().str() : std::string("1");
    if (!output.whole(score.c_str(), share + "\n")) {
      return fail(unwritableFileReport(score, settings.language), settings, output);
    }
    // Partial credit with a score must exit as accepted; of(kind) would give the code for partial
    // credit, which is a rejection.
    return Delivery{settings.judge->exits.accepted, false};
  }
  return Delivery{settings.judge->exits.of(kind), false};
}
