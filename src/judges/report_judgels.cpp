#include "judges/report_judgels.h"

#include <cstddef>
#include <cstdint>

#include "judges/judge_message.h"
#include "platform/string_view.h"
#include "text/byte_builder.h"
#include "text/integer_text.h"

namespace {

// Judgels rounds a grading's points to a whole number, a half up: a test of
// 100 points, its percentage, to two places of the share.
constexpr int kJudgelsPlaces = 2;

}  // namespace

Text percentText(const PartialScore& share) {
  // numerator x 100 / denominator, where the denominator is 10^k: the
  // digits of numerator x 100 with the point k places from the right.
  const Text digits = unsignedText(std::uint64_t{share.numerator()} * 100);
  std::size_t places = 0;
  for (std::uint32_t d = share.denominator(); d > 1; d /= 10) ++places;
  // Pad on the left so that a digit stands before the point.
  Text padded;
  for (std::size_t n = digits.size(); n <= places; ++n) padded += '0';
  padded += digits.view();
  std::size_t end = padded.size();
  const std::size_t point = end - places;
  while (end > point && padded[end - 1] == '0') --end;
  Text text(padded.view().substr(0, point));
  if (end > point) {
    text += '.';
    text += padded.view().substr(point, end - point);
  }
  return text;
}

Delivery deliverJudgels(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    output.standardError(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  // The verdict's lines (at most "OK", "100%" and their LFs), then the
  // message line.
  ByteBuilder<32 + kMessageLimit> lines;
  if (kind == ReportKind::Accepted) {
    lines += "AC\n";
  } else if (kind == ReportKind::PartiallyCorrect && settings.partial.positive()) {
    lines += "OK\n";
    lines += percentText(settings.partial.keptBelowFull(kJudgelsPlaces));
    lines += "%\n";
  } else {
    lines += "WA\n";
  }
  lines += message.line();
  output.standardOutput(lines.view());
  return Delivery{settings.judge->exits.of(kind), false};
}
