/*
 * Sends the message line to the one stream the row names and looks up the exit code there;
 * `settings.judge` must not be null.
 */
#include "judges/report_by_exit_code.h"

#include "judges/judge_message.h"
#include "platform/file.h"

Delivery deliverByExitCode(const Report& report, const RunSettings& settings) {
  const JudgeRow& judge = *settings.judge;
  const JudgeMessage message(report);
  if (judge.messageStream == MessageStream::StandardOutput) {
    file::writeStandardOutput(message.line());
  } else {
    file::writeStandardError(message.line());
  }
  const ReportKind kind = kindOf(report.code);
  // The failure flag is passed separately because a row may give two kinds the same code, as
  // HUSTOJ's does with 1.
  return Delivery{judge.exits.of(kind), kind == ReportKind::Failure};
}
