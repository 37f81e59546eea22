/*
 * Turns a report into an outcome on the standard output and, on the standard error, a line to
 * translate followed by the administrators' line. A failure leaves early, before any outcome is
 * written. The administrators' line is filtered character by character, so its bytes pass through
 * withoutCmsRefused first.
 */
#include "judges/report_cms.h"

#include <cstring>

#include "judges/judge_message.h"
#include "platform/file.h"
#include "text/cp866.h"

namespace {

// A negative code point counts as refused as well; the tab is the one character below U+0020 that
// passes.
bool refusedByCms(long codePoint) {
  return codePoint < 0 || (codePoint <= 0x1F && codePoint != 0x09) ||
         (codePoint >= 0x7F && codePoint <= 0xBF);
}

}  // namespace

std::size_t withoutCmsRefused(StringView line, char* out) {
  std::size_t size = 0;
  // The loop has no step of its own: decodeUtf8 moves `i` past the character it reads, and `start`
  // remembers where that began.
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const long codePoint = cp866_detail::decodeUtf8(line, i);
    if (refusedByCms(codePoint)) {
      out[size++] = '?';
    } else {
      // An accepted character is copied as its original bytes and a refused one shrinks to a
      // single "?", so the output is never longer than the input.
      for (std::size_t k = start; k < i; ++k) out[size++] = line[k];
    }
  }
  return size;
}

Delivery deliverCms(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    file::writeStandardError(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  // Partial credit with a share of 0, "0.000" included, is reported as wrong, with "0.0" rather
  // than the share as written.
  const bool partial = kind == ReportKind::PartiallyCorrect && settings.partial.positive();
  switch (kind) {
    case ReportKind::Accepted:
      file::writeStandardOutput("1.0\n");
      file::writeStandardError("translate:success\n");
      break;
    default:
      if (partial) {
        const StringView share = settings.partial.text();
        // A share has at most 11 characters ("0." and nine digits), so with its LF it takes 12 of
        // these 16 bytes.
        char outcome[16];
        std::memcpy(outcome, share.data(), share.size());
        outcome[share.size()] = '\n';
        file::writeStandardOutput(StringView(outcome, share.size() + 1));
        file::writeStandardError("translate:partial\n");
      } else {
        file::writeStandardOutput("0.0\n");
        file::writeStandardError("translate:wrong\n");
      }
      break;
  }
  // The message line without its LF, which the admin line keeps.
  constexpr StringView kAdmin = "ADMIN_MESSAGE: ";
  // Room for the longest line: the message without its LF is at most kMessageLimit - 1 bytes,
  // filtering does not lengthen it, and the LF added last takes the remaining byte.
  char admin[kAdmin.size() + kMessageLimit];
  std::memcpy(admin, kAdmin.data(), kAdmin.size());
  std::size_t size = kAdmin.size();
  const StringView line = message.line();
  // The LF has to be cut off before filtering, since U+000A is itself refused and would come out
  // as "?".
  size += withoutCmsRefused(line.substr(0, line.size() - 1), admin + size);
  admin[size++] = '\n';
  file::writeStandardError(StringView(admin, size));
  return Delivery{settings.judge->exits.of(kind), false};
}
