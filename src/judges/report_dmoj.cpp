/*
 * Delivers a report to DMOJ: partial credit above zero leaves here as a fraction and its own exit
 * code, and every other report goes to the shared exit-code delivery.
 */
#include "judges/report_dmoj.h"

#include "judges/judge_message.h"
#include "judges/report_by_exit_code.h"
#include "platform/file.h"
#include "text/integer_text.h"
#include "text/text.h"

namespace {

// DMOJ's exit code for partial credit, read with the standard error's line.
constexpr int kDmojPartialExit = 7;

}  // namespace

Delivery deliverDmoj(const Report& report, const RunSettings& settings) {
  if (kindOf(report.code) != ReportKind::PartiallyCorrect || !settings.partial.positive()) {
    return deliverByExitCode(report, settings);
  }
  file::writeStandardOutput(JudgeMessage(report).line());
  // A share of 0.29 has numerator 29 and denominator 100, giving "partial 29/100".
  const Text fraction = Text("partial ") + unsignedText(settings.partial.numerator()) + "/" +
                        unsignedText(settings.partial.denominator()) + "\n";
  file::writeStandardError(fraction);
  return Delivery{kDmojPartialExit, false};
}
