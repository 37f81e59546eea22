#include "judges/report_ejudge.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "judges/report_by_exit_code.h"
#include "platform/file.h"
#include "text/cp866.h"
#include "text/language.h"

namespace {

// The full score, 1 to 18 decimal digits; nothing for anything else.
std::optional<std::uint64_t> fullScore(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

void printScore(std::uint64_t score) {
  char digits[24];
  std::size_t at = sizeof digits;
  digits[--at] = '\n';
  do {
    digits[--at] = static_cast<char>('0' + score % 10);
    score /= 10;
  } while (score != 0);
  file::writeStandardOutput(std::string_view(digits + at, sizeof digits - at));
}

}  // namespace

Delivery deliverEjudge(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  const char* scoring = std::getenv("EJUDGE_SCORING_CHECKER");
  if (kind == ReportKind::Failure || scoring == nullptr || std::string_view(scoring) != "1") {
    return deliverByExitCode(report, settings);
  }
  const char* maximum = std::getenv("EJUDGE_MAX_SCORE");
  std::optional<std::uint64_t> full;
  if (maximum != nullptr && *maximum != '\0') {
    full = fullScore(maximum);
    if (!full) {
      return deliverByExitCode(
          failureReport(Text(cp866("Неверное значение EJUDGE_MAX_SCORE \"",
                                   "Invalid EJUDGE_MAX_SCORE \"")) +
                        utf8ToCp866(maximum) + "\""),
          settings);
    }
  }
  switch (kind) {
    case ReportKind::Accepted:
      if (full) printScore(*full);
      break;
    case ReportKind::WrongAnswer:
      printScore(0);
      break;
    case ReportKind::PartiallyCorrect:
      printScore(full ? settings.partial.of(*full) : 0);
      break;
    default:
      break;
  }
  return deliverByExitCode(report, settings);
}
