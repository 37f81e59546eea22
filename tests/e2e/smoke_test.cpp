/*
 * Runs the checker once on a bundled example, expecting acceptance.
 */
#include <gtest/gtest.h>

#include "support/check_binary.h"
#include "support/run_process.h"

TEST(Smoke, BundledAcceptedSample) {
  const std::string dir = EXAMPLES_DIR "/accepted/";
  const ProcessResult r =
      runProcess(CHECK_BINARY, {dir + "input.txt", dir + "output.txt", dir + "answer.txt"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  // Two blanks, because the empty comment stands between them.
  EXPECT_EQ(r.err, "ok  \r\n");
}
