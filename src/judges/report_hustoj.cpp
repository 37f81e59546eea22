/*
 * Delivers as any exit-code judge does, then, when the program is named upj, swaps the exit code
 * for a percentage.
 */
#include "judges/report_hustoj.h"

#include "judges/report_by_exit_code.h"
#include "platform/path.h"

namespace {

// The percentage upj's exit code gives the test.
int upjPercentage(ReportKind kind, const RunSettings& settings) {
  switch (kind) {
    case ReportKind::Accepted:
      return 100;
    case ReportKind::PartiallyCorrect:
      return static_cast<int>(settings.partial.of(100));
    default:
      return 0;
  }
}

}  // namespace

bool isHustojUpj(StringView program) {
  return program.substr(path::lastComponentStart(program)) == "upj";
}

Delivery deliverHustoj(const Report& report, const RunSettings& settings, const Output& output) {
  // This runs before the name is checked because upj needs the message line too; its failed flag
  // is kept beside the percentage.
  const Delivery spj = deliverByExitCode(report, settings, output);
  if (!isHustojUpj(settings.program)) return spj;
  return Delivery{upjPercentage(kindOf(report.code), settings), spj.failed};
}
