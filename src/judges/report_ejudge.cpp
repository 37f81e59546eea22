/*
 * Delivers a report to ejudge through the shared exit-code delivery, printing a score first when
 * the environment asks for one. The environment is read on each call, and a malformed maximum
 * replaces the verdict with a failure before any score is printed.
 */
#include "judges/report_ejudge.h"

#include <cstdint>
#include <cstdlib>

#include "judges/report_by_exit_code.h"
#include "platform/file.h"
#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/cp866.h"
#include "text/integer_text.h"
#include "text/language.h"

namespace {

// The full score, 1 to 18 decimal digits; nothing for anything else.
Optional<std::uint64_t> fullScore(StringView text) {
  // Eighteen digits are at most 10^18 - 1, which fits in 64 bits.
  if (text.size() > 18) return kNone;
  return unsignedValue(text);
}

void printScore(std::uint64_t score) {
  file::writeStandardOutput((unsignedText(score) + "\n").view());
}

}  // namespace

Delivery deliverEjudge(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  const char* scoring = std::getenv("EJUDGE_SCORING_CHECKER");
  if (kind == ReportKind::Failure || scoring == nullptr || StringView(scoring) != "1") {
    return deliverByExitCode(report, settings);
  }
  const char* maximum = std::getenv("EJUDGE_MAX_SCORE");
  Optional<std::uint64_t> full;
  // An empty variable counts as unset and leaves full without a value; only non-empty text can be
  // malformed.
  if (maximum != nullptr && *maximum != '\0') {
    full = fullScore(maximum);
    if (!full) {
      return deliverByExitCode(failureReport(Text(cp866("Неверное значение EJUDGE_MAX_SCORE \"",
                                                        "Invalid EJUDGE_MAX_SCORE \"")
                                                      .in(settings.language)) +
                                                 utf8ToCp866(maximum) + "\"",
                                             settings.language),
                               settings);
    }
  }
  switch (kind) {
    case ReportKind::Accepted:
      // Without a maximum nothing is printed, since 0 here would take the points away.
      if (full) printScore(*full);
      break;
    case ReportKind::WrongAnswer:
      printScore(0);
      break;
    case ReportKind::PartiallyCorrect:
      // With a maximum of 50 and a share of 0.29 this prints 14, the floor of 14.5.
      printScore(full ? settings.partial.of(*full) : 0);
      break;
    default:
      break;
  }
  return deliverByExitCode(report, settings);
}
