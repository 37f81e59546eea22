/*
 * Writes the message file and then the score file, both named on the command line. The full score
 * is parsed twice: refusedLemonArgument checks it, and lemonScore reads it again to compute the
 * points. Any failure, whether reported or met while writing, ends in failLemon, which leaves the
 * score file alone.
 */
#include "judges/report_lemon.h"

#include <cstdint>

#include "judges/judge_message.h"
#include "judges/partial_score.h"
#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/integer_text.h"
#include "text/text.h"

namespace {

Delivery failLemon(const Report& report, const RunSettings& settings, const Output& output) {
  const JudgeMessage message(report);
  const char* name = settings.arguments[Argument::MessageFile];
  // An empty name is not tried as a file; the standard error is used only when the message file is
  // not written.
  if (*name == '\0' || !output.whole(name, message.line())) output.standardError(message.line());
  return Delivery{settings.judge->exits.failure, true};
}

Optional<std::uint64_t> fullScore(const JudgeArguments& arguments) {
  return fullScoreValue(arguments[Argument::FullScore]);
}

std::uint64_t lemonScore(ReportKind kind, const RunSettings& settings) {
  const Optional<std::uint64_t> given = fullScore(settings.arguments);
  // A full score that does not parse counts as 0, so every verdict would then score 0.
  const std::uint64_t full = given ? *given : 0;
  switch (kind) {
    case ReportKind::Accepted:
      return full;
    case ReportKind::PartiallyCorrect:
      return settings.partial.of(full);
    default:
      return 0;
  }
}

}  // namespace

const char* refusedLemonArgument(const JudgeArguments& arguments) {
  // An argument that was not given is not refused here; only one that is present and does not
  // parse is returned.
  if (!arguments.given(Argument::FullScore) || fullScore(arguments)) return nullptr;
  return arguments[Argument::FullScore];
}

Delivery deliverLemon(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return failLemon(report, settings, output);
  // The message first: a score is never left without its message.
  const char* messageFile = settings.arguments[Argument::MessageFile];
  if (!output.whole(messageFile, JudgeMessage(report).line())) {
    return failLemon(unwritableFileReport(messageFile, settings.language), settings, output);
  }
  const char* scoreFile = settings.arguments[Argument::ScoreFile];
  const Text score = unsignedText(lemonScore(kind, settings)) + "\n";
  if (!output.whole(scoreFile, score)) {
    // The message file already holds the verdict's line at this point, and failLemon writes the
    // failure's line to the same name.
    return failLemon(unwritableFileReport(scoreFile, settings.language), settings, output);
  }
  return Delivery{settings.judge->exits.of(kind), false};
}
