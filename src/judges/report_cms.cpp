/*
 * Turns a report into CMS's outcome and its lines for the standard error. A failure returns early
 * with its message line alone, so no outcome reaches the standard output. Otherwise the outcome
 * and the translate line go out first, and the admin line, filtered by withoutCmsRefused, follows
 * them.
 */
#include "judges/report_cms.h"

#include "judges/judge_message.h"
#include "text/byte_builder.h"
#include "text/cp866.h"

namespace {

// A negative value from the decoder counts as refused too, so it also ends up as a question mark.
bool refusedByCms(long codePoint) {
  return codePoint < 0 || (codePoint <= 0x1F && codePoint != 0x09) ||
         (codePoint >= 0x7F && codePoint <= 0xBF);
}

}  // namespace

// The result is never longer than the line: a refused character shrinks to one byte, as C2 80
// becomes "?", and any other is copied byte for byte.
std::size_t withoutCmsRefused(StringView line, char* out) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const long codePoint = cp866_detail::decodeUtf8(line, i);
    if (refusedByCms(codePoint)) {
      out[size++] = '?';
    } else {
      for (std::size_t k = start; k < i; ++k) out[size++] = line[k];
    }
  }
  return size;
}

// The task type's words, where the judge passes one (BatchAndOutput).
const char* refusedCmsArgument(const JudgeArguments& arguments) {
  if (!arguments.given(Argument::TaskType)) return nullptr;
  const StringView type = arguments[Argument::TaskType];
  return type == "batch" || type == "outputonly" ? nullptr : arguments[Argument::TaskType];
}

Delivery deliverCms(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    output.standardError(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  // Partial credit worth 0 is not partial here and takes the lines of a wrong answer.
  const bool partial = kind == ReportKind::PartiallyCorrect && settings.partial.positive();
  switch (kind) {
    case ReportKind::Accepted:
      output.standardOutput("1.0\n");
      output.standardError("translate:success\n");
      break;
    default:
      if (partial) {
        ByteBuilder<16> outcome;
        outcome += settings.partial.text();
        outcome += '\n';
        output.standardOutput(outcome.view());
        output.standardError("translate:partial\n");
      } else {
        output.standardOutput("0.0\n");
        output.standardError("translate:wrong\n");
      }
      break;
  }
  // The message line without its LF, which the admin line keeps.
  ByteBuilder<sizeof "ADMIN_MESSAGE: " + kMessageLimit> admin;
  admin += "ADMIN_MESSAGE: ";
  const StringView line = message.line();
  // The LF must be cut off before filtering, since U+000A is refused and would come out as "?".
  // The filter writes straight into the builder's free space, and grow then counts those bytes in.
  admin.grow(withoutCmsRefused(line.substr(0, line.size() - 1), admin.end()));
  admin += '\n';
  output.standardError(admin.view());
  return Delivery{settings.judge->exits.of(kind), false};
}
