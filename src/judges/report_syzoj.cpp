/*
 * Builds the cut message line first, since both paths send it to the standard error; a failure
 * returns before the score is touched.
 */
#include "judges/report_syzoj.h"

#include "judges/judge_message.h"
#include "text/byte_builder.h"
#include "text/integer_text.h"

Delivery deliverSyzoj(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  ByteBuilder<kSyzojMessageLimit> line;
  line += JudgeMessage(report).cutTo(kSyzojMessageLimit);
  line += '\n';
  if (kind == ReportKind::Failure) {
    output.standardError(line.view());
    return Delivery{settings.judge->exits.failure, true};
  }
  std::uint64_t score = 0;
  if (kind == ReportKind::Accepted) score = 100;
  // The share is turned into whole points of 100, so 0.295 gives 29; kinds not named here keep the
  // 0.
  if (kind == ReportKind::PartiallyCorrect) score = settings.partial.of(100);
  output.standardOutput((unsignedText(score) + "\n").view());
  output.standardError(line.view());
  return Delivery{settings.judge->exits.of(kind), false};
}
