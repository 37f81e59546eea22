#include "judges/report_dmoj.h"

#include "judges/judge_message.h"
#include "judges/partial_score.h"
#include "judges/report_by_exit_code.h"
#include "text/integer_text.h"
#include "text/text.h"

namespace {

// DMOJ's exit code for partial credit, read with the standard error's line.
constexpr int kDmojPartialExit = 7;

// DMOJ gives a case X/Y of its points, a whole number (1 at the least), and
// rounds a submission's points to tenths: the share of a 1-point case to one
// place (a half up, at worst).
constexpr int kDmojPlaces = 1;

}  // namespace

Delivery deliverDmoj(const Report& report, const RunSettings& settings, const Output& output) {
  if (kindOf(report.code) != ReportKind::PartiallyCorrect || !settings.partial.positive()) {
    return deliverByExitCode(report, settings, output);
  }
  output.standardOutput(JudgeMessage(report).line());
  const PartialScore share = settings.partial.keptBelowFull(kDmojPlaces);
  const Text fraction = Text("partial ") + unsignedText(share.numerator()) + "/" +
                        unsignedText(share.denominator()) + "\n";
  output.standardError(fraction);
  return Delivery{kDmojPartialExit, false};
}
