// The parser against the plain recursive rules, on the whole run.
//
// Both runs get the same files; the real parser's streams scan with the
// variant the case's flags choose, the recursive rules' byte by byte.  They
// must end with the same exit code, the same console bytes and the same
// result file.  The recursive parser needs a
// stack level per "(", so cases whose output holds more than kMaxOpen of them
// are skipped.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "checker/parser.h"
#include "harness.h"
#include "run/read_stream.h"
#include "support/reference_parser.h"

namespace {
constexpr std::ptrdiff_t kMaxOpen = 200;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Case c = fuzz::splitCase(data, size);
  if (std::count(c.output.begin(), c.output.end(), '(') > kMaxOpen) return -1;
  const int resultArgument = (c.flags & fuzz::kWithResultFile) ? 1 : 0;
  const fuzz::Outcome real = fuzz::runCase(c, resultArgument, nullptr, fuzz::scanOf(c));
  const fuzz::Outcome reference = fuzz::runCase(c, resultArgument, referenceParseExpression,
                                                static_cast<int>(read_scan::Isa::Bytes));
  if (real.exitCode != reference.exitCode || real.console != reference.console ||
      real.resultExists != reference.resultExists || real.result != reference.result ||
      real.standardOutput != reference.standardOutput) {
    fuzz::fail("the parser and the recursive rules disagree", c, &real, &reference);
  }
  return 0;
}
