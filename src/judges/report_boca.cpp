/*
 * Sends the message line, shortened for BOCA, to the standard output and looks up the exit code by
 * the report's kind.
 */
#include "judges/report_boca.h"

#include "judges/judge_message.h"
#include "text/byte_builder.h"

Delivery deliverBoca(const Report& report, const RunSettings& settings, const Output& output) {
  ByteBuilder<kBocaLineLimit> line;
  line += JudgeMessage(report).cutTo(kBocaLineLimit);
  line += '\n';
  output.standardOutput(line.view());
  const ReportKind kind = kindOf(report.code);
  return Delivery{settings.judge->exits.of(kind), kind == ReportKind::Failure};
}
