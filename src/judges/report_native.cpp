/*
 * Delivers a report either to a result file or to the screen. When the file is written, nothing is
 * shown and the exit code is 0 whatever the verdict. In the other cases the report is shown and
 * its own code is the exit code.
 */
#include "judges/report_native.h"

#include <cstddef>

#include "platform/console.h"
#include "platform/string_view.h"
#include "text/byte_builder.h"
#include "text/cp866.h"
#include "text/integer_text.h"

namespace {

void show(const Output& output, console::Colour colour, const Text& text) {
  // The buffer allows for a full Text in which each character grows to kScreenBytesPerChar bytes.
  char screen[kScreenBytesPerChar * Text::kCapacity];
  output.show(colour, StringView(screen, toScreenUtf8(text, screen)));
}

// Writes the three lines; returns false when any step failed.
bool writeResultFile(const Report& report, const char* name, const Output& output) {
  // Each part is at most 255 characters, so the file fits comfortably.
  ByteBuilder<3 * (32 + Text::kCapacity)> content;
  content += ".Result Number = ";
  content += decimalText(report.code);
  content += "\r\n.Result Description = ";
  content += report.description;
  content += "\r\n.Check Comments = ";
  content += report.comment;
  content += "\r\n";
  return output.whole(name, content.view());
}

}  // namespace

Delivery deliverNative(const Report& decided, const RunSettings& settings, const Output& output) {
  const char* resultFile = settings.arguments[Argument::ResultFile];
  Report report = decided;
  // A failure never reaches the result file.
  if (kindOf(report.code) != ReportKind::Failure && *resultFile != '\0') {
    if (writeResultFile(report, resultFile, output)) return Delivery{0, false};
    // The failure replaces the verdict and falls through to the screen, so its code is also the
    // one returned.
    report = unwritableFileReport(resultFile, settings.language);
  }
  // Computed only now, since the report may have become a failure above.
  const bool failed = kindOf(report.code) == ReportKind::Failure;
  show(output, report.colour, report.description);
  if (failed) output.tone();
  show(output, console::Colour::LightGrey, Text(" ") + report.comment + " \r\n");
  return Delivery{report.code, failed};
}
