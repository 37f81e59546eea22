/*
 * Delivers a report either to a result file or to the console. The file is tried first when one is
 * named; success ends the delivery, while a failed write becomes a new report that takes the
 * console path.
 */
#include "judges/report_native.h"

#include <cstddef>

#include "platform/console.h"
#include "platform/file.h"
#include "platform/string_view.h"
#include "text/cp866.h"
#include "text/integer_text.h"

namespace {

void show(console::Colour colour, const Text& text) {
  // Sized for a full Text whose every character takes the most bytes in UTF-8.
  char screen[kScreenBytesPerChar * Text::kCapacity];
  console::show(colour, StringView(screen, toScreenUtf8(text, screen)));
}

// Writes the three lines; returns false when any step failed.
bool writeResultFile(const Report& report, const char* name) {
  // Each part is at most 255 characters, so the file fits comfortably.
  char content[3 * (32 + Text::kCapacity)];
  std::size_t size = 0;
  const auto put = [&](StringView s) {
    for (char c : s) content[size++] = c;
  };
  put(".Result Number = ");
  put(decimalText(report.code));
  put("\r\n.Result Description = ");
  put(report.description);
  put("\r\n.Check Comments = ");
  put(report.comment);
  put("\r\n");
  return file::writeWhole(name, StringView(content, size));
}

}  // namespace

Delivery deliverNative(const Report& decided, const RunSettings& settings) {
  const char* resultFile = settings.resultFile;
  // A copy, because a failed write below replaces the report.
  Report report = decided;
  // A failure never reaches the result file.
  if (kindOf(report.code) != ReportKind::Failure && *resultFile != '\0') {
    if (writeResultFile(report, resultFile)) return Delivery{0, false};
    report = unwritableFileReport(resultFile, settings.language);
  }
  // Worked out after the possible replacement, so an unwritable result file also sounds the tone
  // and is returned as failed.
  const bool failed = kindOf(report.code) == ReportKind::Failure;
  show(report.colour, report.description);
  if (failed) console::tone();
  show(console::Colour::LightGrey, Text(" ") + report.comment + " \r\n");
  return Delivery{report.code, failed};
}
