// Every bundled example under examples/ gives the console it documents.
//
// Each examples/<name>/ holds input.txt, output.txt, answer.txt and
// expected.txt, the exact console of check on them (UTF-8, no colour).  The
// exit code follows from the verdict at the start of that line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/check_binary.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

int exitCodeFor(const std::string& console) {
  if (console.starts_with("ok")) return 0;
  if (console.starts_with("WA ")) return 1;
  if (console.starts_with("PE ")) return 2;
  if (console.starts_with("ОШИБКА")) return 5;
  if (console.starts_with("PC ")) return 6;
  ADD_FAILURE() << "no verdict at the start of \"" << console << "\"";
  return -1;
}

TEST(Examples, EachGivesItsExpectedConsole) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    const std::string dir = entry.path().string() + "/";
    SCOPED_TRACE("examples/" + name);
    names.insert(name);
    ASSERT_TRUE(fileExists(dir + "expected.txt"));
    const std::string expected = readFile(dir + "expected.txt");
    const ProcessResult r =
        runProcess(CHECK_BINARY, {dir + "input.txt", dir + "output.txt", dir + "answer.txt"});
    EXPECT_EQ(r.err, expected);
    EXPECT_EQ(r.exitCode, exitCodeFor(expected));
    EXPECT_EQ(r.out, "");
  }
  const std::set<std::string> verdicts = {"accepted", "wrong-answer", "partially-correct",
                                          "presentation-error"};
  for (const std::string& v : verdicts) EXPECT_EQ(names.count(v), 1u) << "examples/" << v;
}

}  // namespace
