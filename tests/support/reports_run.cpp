// The two-way verdict check of reports.h, which runs the real binaries (so
// it belongs to the end-to-end tests, like run_process).
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/bytes.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

// `console` serves both runs: the first must show it, and unless `resultComment` is given, the
// comment expected in the file is cut out of it.
void expectVerdict(const std::string& binary, const std::vector<std::string>& args,
                   const std::string& resultPath, int exitCode, const std::string& console,
                   const std::optional<std::string>& resultComment) {
  const ProcessResult plain = runQuiet(binary, args);
  EXPECT_EQ(plain.exitCode, exitCode);
  EXPECT_EQ(printable(plain.err), printable(console));

  std::vector<std::string> withResult = args;
  // The result file's name goes after all the arguments of the plain run.
  withResult.push_back(resultPath);
  ::unlink(resultPath.c_str());
  const ProcessResult named = runQuiet(binary, withResult);
  if (exitCode == 5) {
    EXPECT_EQ(named.exitCode, 5);
    EXPECT_EQ(printable(named.err), printable(console)) << "a failure ignores the result file";
    EXPECT_FALSE(fileExists(resultPath)) << "a failure never writes the result file";
    return;
  }
  EXPECT_EQ(named.exitCode, 0);
  EXPECT_EQ(printable(named.err), "");
  const std::string description = verdictDescription(exitCode);
  const std::string head = description + " ";
  // A failed ASSERT leaves the function, which keeps the unsigned subtraction below from wrapping
  // when the text is shorter than expected.
  ASSERT_EQ(console.substr(0, head.size()), head);
  ASSERT_GE(console.size(), head.size() + 3);
  std::string comment;
  if (resultComment) {
    comment = *resultComment;
  } else {
    // The three characters are the closing blank, CR and LF. For "ok fine \r\n" the size is 10 and
    // the head 3, so 10 - 3 - 3 = 4 characters remain: "fine".
    ASSERT_EQ(console.substr(console.size() - 3), " \r\n");
    // Copied into a string because the converted text is a temporary that ends with this
    // statement.
    comment = std::string(
        utf8ToCp866(console.substr(head.size(), console.size() - head.size() - 3)).view());
  }
  EXPECT_EQ(printable(readFile(resultPath)),
            printable(resultFileBytes(exitCode, utf8ToCp866(description).view(), comment)));
}
