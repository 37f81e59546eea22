/*
 * Writes the message line to the one stream the judge's row names and takes the exit code from
 * that row; the DMOJ, ejudge and HUSTOJ deliveries build on it.
 */
#include "judges/report_by_exit_code.h"

#include "judges/judge_message.h"

Delivery deliverByExitCode(const Report& report, const RunSettings& settings,
                           const Output& output) {
  const JudgeRow& judge = *settings.judge;
  const JudgeMessage message(report);
  if (judge.messageStream == MessageStream::StandardOutput) {
    output.standardOutput(message.line());
  } else {
    output.standardError(message.line());
  }
  const ReportKind kind = kindOf(report.code);
  return Delivery{judge.exits.of(kind), kind == ReportKind::Failure};
}
