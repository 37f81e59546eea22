// The first real of the answer and of the output file, read by the real
// binary: what is a number, and the reports for a word that is not one, for a
// missing number and for an overlong word, by the role of the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"
#include "support/check_binary.h"
#include "support/memory_limit.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

std::string str(std::string_view s) { return std::string(s); }

const std::string kInput = "2 + 3 * 4\r\n";
const std::string kGoodOutput = "20\r\n(2+3)*4\r\n";
const std::string kGoodAnswer = "20\r\n";

struct Outcome {
  ProcessResult process;
  std::string answerPath;
  std::optional<std::string> resultFile;  // its bytes, when it exists
};

// Runs check on the given output and answer files (nullopt: the file does not
// exist), with a result file named when `withResultFile`.
Outcome runCheck(const std::optional<std::string>& output, const std::optional<std::string>& answer,
                 bool withResultFile) {
  const TempDir dir;
  Outcome outcome;
  const std::string input = dir.write("input.txt", kInput);
  const std::string outputPath = output ? dir.write("output.txt", *output) : dir.file("output.txt");
  outcome.answerPath = answer ? dir.write("answer.txt", *answer) : dir.file("answer.txt");
  std::vector<std::string> args{input, outputPath, outcome.answerPath};
  const std::string result = dir.file("result.txt");
  if (withResultFile) args.push_back(result);
  outcome.process = runProcess(CHECK_BINARY, args);
  outcome.resultFile = readResultFile(result);
  return outcome;
}

const std::string kLong256(256, '1');

TEST(Reals, OutputWithoutANumberIsAPresentationError) {
  struct Case {
    std::string output;
    std::string comment;  // as the console shows it
  };
  const std::string endOfFile = "Неожиданный конец файла, ожидалось вещественное число";
  const Case cases[] = {
      {"abc\r\n(2+3)*4\r\n", "Вместо \"abc\" ожидалось вещественное число"},
      {"12a (2+3)*4", "Вместо \"12a\" ожидалось вещественное число"},
      {"  1.2.3\r\n", "Вместо \"1.2.3\" ожидалось вещественное число"},
      {"-\n(2+3)*4", "Вместо \"-\" ожидалось вещественное число"},
      {"1e\t(2+3)*4", "Вместо \"1e\" ожидалось вещественное число"},
      {"20,0\r\n", "Вместо \"20,0\" ожидалось вещественное число"},
      {"0x14 (2+3)*4", "Вместо \"0x14\" ожидалось вещественное число"},
      {"inf\r\n", "Вместо \"inf\" ожидалось вещественное число"},
      {"1e4933\r\n", "Вместо \"1e4933\" ожидалось вещественное число"},
      {"1e-4999\r\n", "Вместо \"1e-4999\" ожидалось вещественное число"},
      {"1E-$80000000\r\n", "Вместо \"1E-$80000000\" ожидалось вещественное число"},
      {"20(2+3)*4", "Вместо \"20(2+3)*4\" ожидалось вещественное число"},
      {str(cp866("пять")) + "\r\n", "Вместо \"пять\" ожидалось вещественное число"},
      {"", endOfFile},
      {" \t\r\n \r\n", endOfFile},
      {"\x1a"
       "20\r\n(2+3)*4",
       endOfFile},  // the data end at the first byte 26
      {kLong256 + "\r\n", "Слишком длинная строка во входном файле"},
  };
  for (const Case& c : cases) {
    const Outcome r = runCheck(c.output, kGoodAnswer, false);
    EXPECT_EQ(r.process.exitCode, 2) << "output \"" << printable(c.output, 60) << "\"";
    EXPECT_EQ(r.process.out, "") << "output \"" << printable(c.output, 60) << "\"";
    EXPECT_EQ(r.process.err, "PE Неверный формат вывода " + c.comment + " \r\n")
        << "output \"" << printable(c.output, 60) << "\"";
  }
}

TEST(Reals, OutputWithoutANumberInTheResultFile) {
  struct Case {
    std::string output;
    std::string comment;  // code page 866
  };
  const std::string notANumber = str(cp866("\" ожидалось вещественное число"));
  const Case cases[] = {
      {"abc\r\n", str(cp866("Вместо \"")) + "abc" + notANumber},
      {str(cp866("пять")), str(cp866("Вместо \"пять")) + notANumber},
      {"\r\n", str(cp866("Неожиданный конец файла, ожидалось вещественное число"))},
      {kLong256, str(cp866("Слишком длинная строка во входном файле"))},
      // The comment keeps its first 255 characters: the closing quote is lost.
      {std::string(255, 'a'), str(cp866("Вместо \"")) + std::string(247, 'a')},
  };
  for (const Case& c : cases) {
    const Outcome r = runCheck(c.output, kGoodAnswer, true);
    EXPECT_EQ(r.process.exitCode, 0) << "output \"" << printable(c.output, 60) << "\"";
    EXPECT_EQ(r.process.out, "") << "output \"" << printable(c.output, 60) << "\"";
    EXPECT_EQ(r.process.err, "") << "output \"" << printable(c.output, 60) << "\"";
    EXPECT_EQ(r.resultFile, ".Result Number = 2\r\n.Result Description = " +
                                str(cp866("PE Неверный формат вывода")) +
                                "\r\n.Check Comments = " + c.comment + "\r\n")
        << "output \"" << printable(c.output, 60) << "\"";
  }
}

// A problem in the answer file is a failure of the checker's data: the
// file's name is added, and a named result file is neither written nor used.
TEST(Reals, AnswerWithoutANumberIsAFailure) {
  struct Case {
    std::optional<std::string> answer;
    std::string comment;  // as the console shows it, before the file's name
  };
  const std::string endOfFile = "Неожиданный конец файла, ожидалось вещественное число";
  const Case cases[] = {
      {"abc\r\n", "Вместо \"abc\" ожидалось вещественное число"},
      {"20a\r\n", "Вместо \"20a\" ожидалось вещественное число"},
      {".20.\r\n", "Вместо \".20.\" ожидалось вещественное число"},
      {"1E-$80000000\r\n", "Вместо \"1E-$80000000\" ожидалось вещественное число"},
      {"", endOfFile},
      {"\r\n\t \r\n", endOfFile},
      {std::nullopt, endOfFile},  // a missing answer file reads as empty
      {kLong256, "Слишком длинная строка во входном файле"},
  };
  for (const Case& c : cases) {
    for (const bool withResultFile : {false, true}) {
      const Outcome r = runCheck(kGoodOutput, c.answer, withResultFile);
      const std::string context = "answer \"" +
                                  (c.answer ? printable(*c.answer, 60) : "(missing)") + "\"" +
                                  (withResultFile ? ", result file named" : "");
      EXPECT_EQ(r.process.exitCode, 5) << context;
      EXPECT_EQ(r.process.out, "") << context;
      EXPECT_EQ(r.process.err, "ОШИБКА " + c.comment + " (" + r.answerPath + ") \r\n") << context;
      EXPECT_FALSE(r.resultFile.has_value()) << context;
    }
  }
}

// Numbers in any of their written forms, each ended by a blank that stays
// for what follows: the expression after a tab on the same line is still
// read whole.
TEST(Reals, NumbersInEveryWrittenFormAreRead) {
  struct Case {
    std::string answer, output;
  };
  const Case cases[] = {
      {"2e$1\r\n", "200e-1\t(2+3)*4\r\n"},
      {"+20.", "20.000\n(2+3)*4"},
      {"  \r\n\t0.2E+2 \r\n", ".2e$2\r(2+3)*4"},
      // 255 characters each.
      {std::string("20").append(248, '0').append("e-248\r\n"),
       std::string("2").append(248, '0').append("E-0247\t(2+3)*4")},
  };
  for (const Case& c : cases) {
    const Outcome r = runCheck(c.output, c.answer, false);
    const std::string context =
        "answer \"" + printable(c.answer, 60) + "\", output \"" + printable(c.output, 60) + "\"";
    EXPECT_EQ(r.process.exitCode, 0) << context;
    EXPECT_EQ(r.process.out, "") << context;
    EXPECT_EQ(r.process.err, "ok  \r\n") << context;
  }
}

// The number conversions keep their integers in fixed storage, so numbers
// that need the largest of them (255 characters, exponents at +-4998) judge
// within the memory of the small test: the limit under which it runs, with a
// margin far below what the conversions' integers would otherwise take.
TEST(RealsMemory, BigNumbersJudgeWithinTheMemoryOfTheSmallTest) {
  const std::string skip = addressSpaceLimitSkipReason();
  if (!skip.empty()) GTEST_SKIP() << skip;
  constexpr long kMarginKib = 64;
  const TempDir dir;
  const std::string input = dir.write("input.txt", kInput);
  const auto judged = [&](const std::string& output, const std::string& answer) {
    return std::vector<std::string>{
        input,
        dir.write("output-" + std::to_string(output.size()) + "-" + std::to_string(answer.size()) +
                      ".txt",
                  output),
        dir.write("answer-" + std::to_string(answer.size()) + ".txt", answer)};
  };
  const std::vector<std::string> small = judged(kGoodOutput, kGoodAnswer);
  const ProcessResult smallRun = runProcess(CHECK_BINARY, small);
  ASSERT_EQ(smallRun.exitCode, 0);
  const long smallKib = tightestLimitKib(CHECK_BINARY, small, smallRun);
  ASSERT_GT(smallKib, 0) << "the small test does not run under 1 GiB";

  std::mt19937_64 random(20261225);
  std::string digits = "1";
  for (int k = 1; k < 240; ++k) digits += static_cast<char>('0' + random() % 10);
  const std::string nines(240, '9');
  const std::string huge = std::string(1, '1').append(249, '0').append("e4682");
  const std::string tiny = std::string("0.").append(246, '0').append("1e-4700");
  struct Case {
    const char* what;
    std::string output, answer;
  };
  const Case cases[] = {
      {"answer of 240 digits and e-4998", kGoodOutput, digits + "e-4998\r\n"},
      {"claimed value of 240 digits and e-4998", nines + "e-4998\r\n(2+3)*4\r\n", kGoodAnswer},
      {"255 characters scaled up to 10^4931", huge + " (2+3)*4\r\n", huge + "\r\n"},
      {"a subnormal of 255 characters", tiny + " (2+3)*4\r\n", kGoodAnswer},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> args = judged(c.output, c.answer);
    const ProcessResult unlimited = runProcess(CHECK_BINARY, args);
    ASSERT_GT(unlimited.exitCode, 0) << c.what;  // each is some verdict other than ok
    ProcessOptions options;
    options.addressSpaceLimit = static_cast<long long>(smallKib + kMarginKib) * 1024;
    const ProcessResult limited = runProcess(CHECK_BINARY, args, options);
    const bool alike = limited.exitCode == unlimited.exitCode && limited.err == unlimited.err;
    EXPECT_TRUE(alike) << c.what << ": under " << smallKib + kMarginKib << " KiB exit "
                       << limited.exitCode << " (signal " << limited.signal << "), console \""
                       << limited.err << "\"; it needs "
                       << tightestLimitKib(CHECK_BINARY, args, unlimited) << " KiB, the small test "
                       << smallKib << " KiB";
  }
}

}  // namespace
