/*
 * Writes the message as one bounded line to the standard output and takes the exit code from the
 * judge's row, so `settings.judge` must not be null.
 */
#include "judges/report_boca.h"

#include <cstring>

#include "judges/judge_message.h"
#include "platform/file.h"
#include "platform/string_view.h"

Delivery deliverBoca(const Report& report, const RunSettings& settings) {
  const JudgeMessage message(report);
  const StringView whole = message.line();
  // The LF is taken off before the cut and put back after it, so a shortened line still ends in
  // one: at most 200 bytes of text and the LF fill the 201 of `line`.
  const StringView text = whole.substr(0, whole.size() - 1);
  char line[kBocaLineLimit];
  const std::size_t size = cutAtCharacter(text, kBocaLineLimit - 1);
  std::memcpy(line, text.data(), size);
  line[size] = '\n';
  file::writeStandardOutput(StringView(line, size + 1));
  const ReportKind kind = kindOf(report.code);
  return Delivery{settings.judge->exits.of(kind), kind == ReportKind::Failure};
}
