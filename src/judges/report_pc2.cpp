/*
 * Turns a verdict into what PC^2 reads, by two routes that share the table of judgement names. One
 * builds the whole XML element in memory and hands it over in a single write. The other lets the
 * Kattis delivery act first and adds the judgement file after it, so the order of the two matters.
 */
#include "judges/report_pc2.h"

#include <string>

#include "judges/judge_message.h"
#include "judges/report_kattis.h"
#include "platform/path.h"
#include "platform/string_view.h"
#include "text/byte_builder.h"

namespace {

// The name of PC^2's default judgement for `kind` ("accepted" is its Yes).
StringView judgementName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Accepted:
      return "accepted";
    case ReportKind::PresentationError:
      return "No - Output Format Error";
    case ReportKind::Failure:
      return "No - Other - Contact Staff";
    default:
      return "No - Wrong Answer";
  }
}

// The longest entity written for one byte ("&quot;").
constexpr std::size_t kLongestEntity = 6;

// `text` with &, <, > and " as XML's entities.
template <std::size_t N>
void appendEscaped(ByteBuilder<N>& xml, StringView text) {
  // One pass over the source bytes, so the ampersand of an entity just written is never escaped
  // again.
  for (const char c : text) {
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      default:
        xml += c;
    }
  }
}

// The most bytes of a result file's name that the file repeats.
constexpr std::size_t kResultNameLimit = 4096;

}  // namespace

Delivery deliverPc2(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  const char* name = settings.arguments[Argument::ResultFile];
  const StringView whole = message.line();
  // The fixed text and the longest judgement name take 89 of the 96 bytes; the rest leaves six for
  // each byte of message and name.
  ByteBuilder<96 + kLongestEntity * (kMessageLimit + kResultNameLimit)> xml;
  xml += "<?xml version=\"1.0\"?>\n<result outcome=\"";
  xml += judgementName(kind);
  xml += "\" security=\"";
  appendEscaped(xml, name);
  xml += "\">";
  appendEscaped(xml, whole.substr(0, whole.size() - 1));
  xml += "</result>\n";
  const bool failed = kind == ReportKind::Failure;
  // An empty name is never passed to the write. A report that is already a failure keeps its own
  // message here, not the file's.
  if (*name == '\0' || !output.whole(name, xml.view())) {
    if (failed) {
      output.standardError(whole);
    } else {
      output.standardError(JudgeMessage(unwritableFileReport(name, settings.language)).line());
    }
    return Delivery{settings.judge->exits.failure, true};
  }
  return Delivery{settings.judge->exits.of(kind), failed};
}

Delivery deliverPc2Clics(const Report& report, const RunSettings& settings,
                         const Output& output) {
  // No scores: partial credit is a wrong answer.
  RunSettings plain = settings;
  plain.partial = PartialScore();
  const Delivery kattis = deliverKattis(report, plain, output);
  if (kattis.failed) return kattis;
  const std::string judgement =
      path::join(settings.arguments[Argument::FeedbackDirectory], "judgement.txt");
  ByteBuilder<32> line;
  line += judgementName(kindOf(report.code));
  line += '\n';
  // The first delivery has already taken effect; the caller gets the result of this second one, so
  // the verdict's exit code is not returned.
  if (!output.whole(judgement.c_str(), line.view())) {
    return deliverKattis(unwritableFileReport(judgement, settings.language), plain, output);
  }
  return kattis;
}
