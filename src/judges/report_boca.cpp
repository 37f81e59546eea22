#include "judges/report_boca.h"

#include "judges/judge_message.h"
#include "platform/string_view.h"
#include "text/byte_builder.h"

Delivery deliverBoca(const Report& report, const RunSettings& settings, const Output& output) {
  const JudgeMessage message(report);
  const StringView whole = message.line();
  const StringView text = whole.substr(0, whole.size() - 1);
  ByteBuilder<kBocaLineLimit> line;
  line += text.substr(0, cutAtCharacter(text, kBocaLineLimit - 1));
  line += '\n';
  output.standardOutput(line.view());
  const ReportKind kind = kindOf(report.code);
  return Delivery{settings.judge->exits.of(kind), kind == ReportKind::Failure};
}
