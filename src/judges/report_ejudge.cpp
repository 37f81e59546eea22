/*
 * Adds a score on the standard output to the plain exit-code delivery when ejudge's environment
 * asks for one. Both variables are read on each delivery, and every path ends in
 * deliverByExitCode, which writes the message line and picks the exit code.
 */
#include "judges/report_ejudge.h"

#include <cstdint>
#include <cstdlib>

#include "judges/partial_score.h"
#include "judges/report_by_exit_code.h"
#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/cp866.h"
#include "text/integer_text.h"
#include "text/language.h"

namespace {

void printScore(const Output& output, std::uint64_t score) {
  output.standardOutput((unsignedText(score) + "\n").view());
}

}  // namespace

Delivery deliverEjudge(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const char* scoring = std::getenv("EJUDGE_SCORING_CHECKER");
  // Only the exact value "1" turns scoring on; a failure skips the variables altogether, so a bad
  // maximum cannot replace its message.
  if (kind == ReportKind::Failure || scoring == nullptr || StringView(scoring) != "1") {
    return deliverByExitCode(report, settings, output);
  }
  const char* maximum = std::getenv("EJUDGE_MAX_SCORE");
  Optional<std::uint64_t> full;
  if (maximum != nullptr && *maximum != '\0') {
    full = fullScoreValue(maximum);
    if (!full) {
      // This returns before any score is printed, and the new failure report takes the place of
      // the verdict.
      return deliverByExitCode(failureReport(Text(cp866("Неверное значение EJUDGE_MAX_SCORE \"",
                                                        "Invalid EJUDGE_MAX_SCORE \"")
                                                      .in(settings.language)) +
                                                 utf8ToCp866(maximum) + "\"",
                                             settings.language),
                               settings, output);
    }
  }
  switch (kind) {
    case ReportKind::Accepted:
      if (full) printScore(output, *full);
      break;
    case ReportKind::WrongAnswer:
      printScore(output, 0);
      break;
    case ReportKind::PartiallyCorrect:
      // Without a maximum there is nothing to take a share of, so 0 is printed.
      printScore(output, full ? settings.partial.of(*full) : 0);
      break;
    default:
      break;
  }
  return deliverByExitCode(report, settings, output);
}
