/*
 * Reduces the verdict to one digit on the standard output. The failure branch must return first,
 * or the digit's test would report it as 1.
 */
#include "judges/report_toph.h"

#include "judges/judge_message.h"

Delivery deliverToph(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    output.standardError(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  output.standardOutput(kind == ReportKind::Accepted ? "0\n" : "1\n");
  output.standardError(message.line());
  return Delivery{settings.judge->exits.of(kind), false};
}
