/*
 * Sends the message line to the debug stream, or to the standard error when that write fails; the
 * returned exit code follows the verdict either way.
 */
#include "judges/report_sphere.h"

#include "judges/judge_message.h"

namespace {

// Sphere Engine's debug stream, descriptor 6.
constexpr const char* kDebugStream = "/dev/fd/6";

}  // namespace

Delivery deliverSphere(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (!output.whole(kDebugStream, message.line())) output.standardError(message.line());
  return Delivery{settings.judge->exits.of(kind), kind == ReportKind::Failure};
}
