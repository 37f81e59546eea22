#include "checker/tokens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checker/comparison.h"
#include "run/read_stream.h"
#include "run/startup.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/extended_io.h"
#include "support/in_process.h"
#include "support/reports.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

// A message in both forms: UTF-8 as the console shows it, code page 866 as
// the result file holds it.
struct Msg {
  std::string utf8;
  std::string cp;
};
#define MSG(s) \
  Msg { s, std::string(std::string_view(cp866(s))) }

std::string resultFile(int code, const std::string& cpComment) {
  return resultFileBytes(code, utf8ToCp866(verdictDescription(code)).view(), cpComment);
}

// What reading a contestant's expression token by token gives.
struct TokenRun {
  std::string trace;  // the tokens read, then "End" and the given character at the cursor
  InProcessResult process;
  std::string resultFile;
};

std::string describeToken(const Check& check) {
  switch (check.tokenKind) {
    case Number: {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.21Lg", toLongDouble(check.tokenValue));
      return buffer;
    }
    case Plus:
      return "+";
    case Times:
      return "*";
    case Minus:
      return "-";
    case Open:
      return "(";
    case Close:
      return ")";
    case End:
      return "End";
  }
  return "?";
}

// The given line's character at the matching's cursor: the first of the
// next unmatched item, "$" when every item has matched.
char givenAtCursor(const Check& check) {
  const GivenExpression& given = *check.givenExpression;
  const std::size_t item = check.givenItem;
  if (item == given.items()) return '$';
  return item % 2 == 0 ? given.text(item / 2)[0] : given.operatorAfter(item / 2);
}

// Reads `expression` to its end against the given line `given`, the way the
// main flow does (the given line read from the input file, checked whole
// first), with `wrong` as the claimed value's verdict.
TokenRun tokenize(const std::string& given, const std::string& expression, bool wrong) {
  unsetEnv("CLICOLOR_FORCE");
  TempDir dir;
  const std::string input = dir.write("input.txt", given + "\r\n");
  const std::string output = dir.write("output.txt", expression);
  const std::string answer = dir.write("answer.txt", "20\r\n");
  const std::string result = dir.file("result.txt");
  const char* argv[] = {"check", input.c_str(), output.c_str(), answer.c_str(), result.c_str()};
  TokenRun run;
  const auto checkRun = newRun();
  Check check(*checkRun);
  run.process = runInProcess(*checkRun, [&] {
    startup(*checkRun, 5, argv);
    startExpression(check, checkRun->inputStream.readString(), wrong);
    for (;;) {
      if (!run.trace.empty()) run.trace += ' ';
      run.trace += describeToken(check);
      if (check.tokenKind == End) break;
      nextToken(check);
    }
    run.trace += ' ';
    run.trace += givenAtCursor(check);
  });
  run.resultFile = readFile(result);
  return run;
}

std::string repeated(std::string_view first, std::string_view more, int times) {
  std::string s(first);
  for (int i = 0; i < times; ++i) s += more;
  return s;
}

// The given line 1+1+...+1 with `operators` pluses, and its token trace.
std::string ones(int operators) { return repeated("1", "+1", operators); }
std::string onesTrace(int operators) { return repeated("1", " + 1", operators); }

constexpr int kMatched = -1;  // every token matched: the run goes on

struct Case {
  std::string given;
  std::string expression;
  bool valueWrong;
  std::string trace;  // tokens read before the run ended (all of them with "End" and the cursor)
  int code;           // kMatched, kFail, or the verdict in the result file
  Msg comment;
};

TEST(Tokens, MatchingAgainstTheGivenExpression) {
  const std::string given = "2 + 3 * 4";
  const Msg none{"", ""};
  const std::string line253 = ones(126);         // 253 characters
  const std::string line255 = ones(127);         // 255: the last number ends the text
  const std::string padded255 = line253 + "  ";  // 255 with trailing spaces
  const std::string longNumber = "2." + std::string(253, '0');  // 255 characters, value 2

  const std::vector<Case> cases = {
      // Every token matches; a matched number stands for the given one.
      {given, "2+(3*4)", false, "2 + ( 3 * 4 ) End $", kMatched, none},
      {given, "(2+3)*4", false, "( 2 + 3 ) * 4 End $", kMatched, none},
      {given, "((2))+3*4", true, "( ( 2 ) ) + 3 * 4 End $", kMatched, none},
      {given, "2.0 + 3 * 4.000001", false, "2 + 3 * 4 End $", kMatched, none},
      {given, "\r\n 2\t+\r\n\r\n3 *4e0 \t\r\n", false, "2 + 3 * 4 End $", kMatched, none},
      {given, "20e-1+.3E+1*4", false, "2 + 3 * 4 End $", kMatched, none},
      // A number keeps its first 255 characters; the rest of its run is read and dropped.
      {given, longNumber + "1234+3*4", false, "2 + 3 * 4 End $", kMatched, none},
      {given, "2" + std::string(254, '0') + "e-254+3*4", true, "", 1,
       MSG("Не то число 2 в выражении! Обманываете-с!")},
      // A shorter expression leaves the cursor on the rest of the given one.
      {given, "2+3", false, "2 + 3 End *", kMatched, none},

      // Mismatches go through expressionError.
      {given, "2+3*5", false, "2 + 3 *", 6,
       MSG("Значение правильное. Не то число 4 в выражении! Обманываете-с!")},
      {given, "2+3*5", true, "2 + 3 *", 1, MSG("Не то число 4 в выражении! Обманываете-с!")},
      {given, "2*3*4", true, "2", 1, MSG("В исходном выражении +. А у вас что?!")},
      {given, "2+3+4", false, "2 + 3", 6,
       MSG("Значение правильное. В исходном выражении *. А у вас что?!")},
      {"5 - 1", "5+1", true, "5", 1, MSG("В исходном выражении -. А у вас что?!")},
      {given, "2+3*4+1", false, "2 + 3 * 4", 6,
       MSG("Значение правильное. Ваше выражение длиннее исходного! Бардак!")},
      {given, "2+3*4a", true, "2 + 3 * 4", 1, MSG("Нечто странное в выражении....")},
      {given, "2+3*4e", false, "2 + 3 *", 6,
       MSG("Значение правильное. Число в выражениии не является числом. Странно, да?")},
      {given, "-2+3*4", true, "", 1, MSG("Не то число 2 в выражении! Обманываете-с!")},
      {given, "(2+3)*(4", false, "( 2 + 3 ) * ( 4 End $", kMatched, none},

      // Faults of the given expression are failures, whatever the claimed
      // value, before the first token is read.
      {"2 + x", "2+5", false, "", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + x", "2+5", true, "", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2\t+ 3", "2+3", false, "", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + 1.2.3", "2+1", false, "", kFail, MSG("Проверьте входной файл!")},
      {"2 + 1.2.3", "2+1", true, "", kFail, MSG("Проверьте входной файл!")},
      {"2 + 1.2.3", "2++", true, "", kFail, MSG("Проверьте входной файл!")},

      // A line of 255 characters ends in its marker like a shorter one.
      {line253, line253, false, onesTrace(126) + " End $", kMatched, none},
      {line255, line255, false, onesTrace(127) + " End $", kMatched, none},
      {padded255, line253, false, onesTrace(126) + " End $", kMatched, none},
      {line255, "1+1", false, "1 + 1 End +", kMatched, none},
      {line253, line253 + "+1", false, onesTrace(126), 6,
       MSG("Значение правильное. Ваше выражение длиннее исходного! Бардак!")},
      {line255, line255 + "+1", false, onesTrace(127), 6,
       MSG("Значение правильное. Ваше выражение длиннее исходного! Бардак!")},
      {padded255, line253 + "*1", true, onesTrace(126), 1,
       MSG("Ваше выражение длиннее исходного! Бардак!")},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE("given \"" + c.given + "\", expression \"" + c.expression + "\", valueWrong " +
                 (c.valueWrong ? "true" : "false"));
    const TokenRun run = tokenize(c.given, c.expression, c.valueWrong);
    EXPECT_EQ(run.trace, c.trace);
    if (c.code == kMatched) {
      EXPECT_FALSE(run.process.exited)
          << "ended with " << run.process.exitCode << ": " << run.process.console;
      EXPECT_EQ(run.resultFile, "");
    } else if (c.code == kFail) {
      EXPECT_EQ(run.process.exitCode, 5);
      EXPECT_EQ(run.process.console, "ОШИБКА " + c.comment.utf8 + " \r\n");
      EXPECT_EQ(run.resultFile, "");
    } else {
      EXPECT_EQ(run.process.exitCode, 0);
      EXPECT_EQ(run.process.console, "");
      EXPECT_EQ(run.resultFile, resultFile(c.code, c.comment.cp));
    }
  }
}

// The whole given line is checked before the contestant's first token; the
// first fault from the left ends the run.
TEST(Tokens, CheckingTheGivenLine) {
  struct LineCase {
    std::string line;
    Msg fault;  // empty for a sound line
  };
  const Msg none{"", ""};
  const Msg broken = MSG("Внимательно проверьте входной файл!");
  const Msg notANumber = MSG("Проверьте входной файл!");
  const std::vector<LineCase> cases = {
      {"2 + 3 * 4", none},
      {"2+3*4", none},
      {"  7  ", none},
      {"1 - .5 * 5. + . - 0.25", none},
      {ones(127), none},  // 255 characters
      {std::string(254, '9'), none},
      {"", broken},
      {"   ", broken},
      {"2 + 3 * 4 x", broken},
      {"1e1 + 2", broken},
      {"2 3 + 4", broken},
      {"2 + 3 *", broken},
      {"2 + 3 $ 4", broken},
      {"+ 2", broken},
      {"2 ++ 3", broken},
      {"2\t+ 3", broken},
      {"2 +\t3", broken},
      {"(2 + 3) * 4", broken},
      {"2 + (3)", broken},
      {"-2 + 3", broken},
      {"2 / 3", broken},
      {"2 + 1.2.3", notANumber},
      {"1..2", notANumber},
      {"1.2.3 + x", notANumber},
      {"x + 1.2.3", broken},
      {"2 + 3 * 4 + 1.2.3", notANumber},
      {"2 + 3 x 1.2.3", broken},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE("given \"" + printable(c.line) + "\"");
    const auto run = newRun();
    Check check(*run);
    const InProcessResult r =
        runInProcess(*run, [&] { checkGivenExpression(check, Text(c.line)); });
    if (c.fault.utf8.empty()) {
      EXPECT_FALSE(r.exited) << "ended with " << r.exitCode << ": " << r.console;
    } else {
      EXPECT_EQ(r.exitCode, 5);
      EXPECT_EQ(r.console, "ОШИБКА " + c.fault.utf8 + " \r\n");
    }
  }
}

}  // namespace
