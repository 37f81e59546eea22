/*
 * Delivers a report in the lemon protocol as a message file and a score file, with the exit code
 * telling only whether the checker itself failed. Any write that does not succeed turns the
 * verdict into a failure.
 */
#include "judges/report_lemon.h"

#include <cstdint>

#include "judges/judge_message.h"
#include "platform/file.h"
#include "platform/string_view.h"
#include "text/integer_text.h"
#include "text/text.h"

namespace {

Delivery failLemon(const Report& report, const RunSettings& settings) {
  const JudgeMessage message(report);
  const char* name = settings.messageFile;
  // The name is dereferenced, so it must not be null; an empty one goes straight to the standard
  // error.
  if (*name == '\0' || !file::writeWhole(name, message.line())) {
    file::writeStandardError(message.line());
  }
  return Delivery{settings.judge->exits.failure, true};
}

std::uint64_t lemonScore(ReportKind kind, const RunSettings& settings) {
  switch (kind) {
    case ReportKind::Accepted:
      return settings.fullScore;
    case ReportKind::PartiallyCorrect:
      // A full score of 10 and a share of 0.29 give 2, the floor of 2.9.
      return settings.partial.of(settings.fullScore);
    default:
      return 0;
  }
}

}  // namespace

Delivery deliverLemon(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return failLemon(report, settings);
  // The message first: a score is never left without its message.
  if (!file::writeWhole(settings.messageFile, JudgeMessage(report).line())) {
    // The same file is tried once more for the failure's line, which falls back to the standard
    // error.
    return failLemon(unwritableFileReport(settings.messageFile, settings.language), settings);
  }
  const Text score = unsignedText(lemonScore(kind, settings)) + "\n";
  if (!file::writeWhole(settings.scoreFile, score)) {
    return failLemon(unwritableFileReport(settings.scoreFile, settings.language), settings);
  }
  return Delivery{settings.judge->exits.of(kind), false};
}
