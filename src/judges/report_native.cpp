#include "judges/report_native.h"

#include <cstddef>
#include <string_view>

#include "platform/console.h"
#include "platform/file.h"
#include "text/cp866.h"
#include "text/integer_text.h"

namespace {

// The result file, used whole; empty means the console.
const char* resultFileName = "";

void show(console::Colour colour, const Text& text) {
  char screen[kScreenBytesPerChar * Text::kCapacity];
  console::show(colour, std::string_view(screen, toScreenUtf8(text, screen)));
}

// Writes the three lines; returns false when any step failed.
bool writeResultFile(const Report& report) {
  // Each part is at most 255 characters, so the file fits comfortably.
  char content[3 * (32 + Text::kCapacity)];
  std::size_t size = 0;
  const auto put = [&](std::string_view s) {
    for (char c : s) content[size++] = c;
  };
  put(".Result Number = ");
  put(decimalText(report.code));
  put("\r\n.Result Description = ");
  put(report.description);
  put("\r\n.Check Comments = ");
  put(report.comment);
  put("\r\n");
  return file::writeWhole(resultFileName, std::string_view(content, size));
}

}  // namespace

void setResultFileName(const char* name) { resultFileName = name == nullptr ? "" : name; }

Delivery deliverNative(const Report& decided) {
  Report report = decided;
  // A failure never reaches the result file.
  if (kindOf(report.code) != ReportKind::Failure && *resultFileName != '\0') {
    if (writeResultFile(report)) return Delivery{0, false};
    report = unwritableFileReport(resultFileName);
  }
  const bool failed = kindOf(report.code) == ReportKind::Failure;
  show(report.colour, report.description);
  if (failed) console::tone();
  show(console::Colour::LightGrey, Text(" ") + report.comment + " \r\n");
  return Delivery{report.code, failed};
}
