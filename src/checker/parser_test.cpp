/*
 * Checks parseExpression against fixed values and against referenceParseExpression. A table of
 * small expressions first pins down both parsers, so the reference can then serve as the measure
 * for generated inputs. For those, Generator builds a given line and a contestant's variant of it,
 * and runWith takes the same files through the whole check once with each parser. Exit code,
 * console and result file must agree. The collected output is finally searched for each listed
 * message, which shows that the random inputs still reach those outcomes.
 */
#include "checker/parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "checker/main_flow.h"
#include "checker/tokens.h"
#include "run/read_stream.h"
#include "run/startup.h"
#include "support/environment.h"
#include "support/extended_io.h"
#include "support/in_process.h"
#include "support/reference_parser.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

// An expression parser: parses from the current token on, returns the value.
using ExpressionParser = Extended(Check& check);

// A few expressions and their values, the anchor of both the parser and the
// plain recursive rules it is compared with below: the usual precedence, left
// to right within a level, parentheses that regroup.
TEST(Parser, ValuesOfAFewExpressionsWithBothParsers) {
  // The given line holds the same numbers and operators as the expression, without parentheses.
  // Tokens are matched as they are read, so any other difference would end the run before a value
  // came back.
  struct Case {
    const char* given;
    const char* expression;
    Extended value;
  };
  const Case cases[] = {
      {"2 - 3 - 4", "2-3-4", -5},
      {"2 - 3 - 4", "2-(3-4)", 3},
      {"2", "((2))", 2},
      {"2 + 3 * 4", "2+3*4", 14},
      {"2 + 3 * 4", "(2+3)*4", 20},
      {"2 * 3 + 4", "2*3+4", 10},
      {"2 * 3 + 4", "2*(3+4)", 14},
      {"1 - 2 * 3 - 4", "1-2*3-4", -9},
      {"1 - 2 * 3 - 4", "(1-2)*(3-4)", 1},
      {"8 - 4 - 2 - 1", "8-4-2-1", 1},
      {"8 - 4 - 2 - 1", "8-(4-(2-1))", 5},
      {"8 - 4 - 2 - 1", "(8-4)-(2-1)", 3},
      {"2 * 3 * 4 + 1", "2*3*(4+1)", 30},
      {"0.5 * 4 - 1", "0.5*(4-1)", 1.5L},
  };
  struct Rules {
    const char* name;
    ExpressionParser* parse;
  };
  const Rules parsers[] = {{"parser", parseExpression},
                           {"recursive rules", referenceParseExpression}};
  TempDir dir;
  const std::string output = dir.file("output.txt");
  const std::string empty = dir.write("empty.txt", "");
  for (const Rules& rules : parsers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(rules.name) + ": given \"" + c.given + "\", expression \"" +
                   c.expression + "\"");
      dir.write("output.txt", c.expression);
      // Declared outside the lambda so that the parsed value outlives the run and can be compared
      // afterwards.
      Extended value = 0;
      const char* argv[] = {"check", empty.c_str(), output.c_str(), empty.c_str()};
      const auto run = newRun();
      Check check(*run);
      const InProcessResult r = runInProcess(*run, [&] {
        startup(*run, 4, argv);
        startExpression(check, c.given, false);
        value = rules.parse(check);
      });
      EXPECT_FALSE(r.exited) << r.console;
      // The parser leaves the token after the expression current, so End shows that it consumed
      // the whole text and did not stop early.
      EXPECT_EQ(check.tokenKind, End);
      // Exact comparison works here: the operands and results are small integers, 0.5 or 1.5, all
      // of which binary floating point holds exactly.
      EXPECT_EQ(value, c.value);
    }
  }
}

// Random small checks for comparing the parser with the plain recursive one.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}

  // Gives 0 to n - 1. n must be positive, since zero would divide by zero; callers that pick from
  // a possibly empty list add 1 to its size.
  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  template <std::size_t N>
  const char* oneOf(const char* const (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }

  // A flat expression: numbers joined by operators, spaced at random; now and
  // then with a fault of its own.
  std::vector<std::string> givenTokens() {
    // 2 and 3 are listed twice, so each is drawn with chance 2/7 and the others with 1/7.
    static constexpr const char* kNumbers[] = {"1", "2", "3", "2", "3", "0.5", "10"};
    static constexpr const char* kOperators[] = {"+", "-", "*"};
    // One number, then zero to four operator and number pairs: 1, 3, 5, 7 or 9 tokens, with
    // numbers at even indexes and operators at odd ones.
    std::vector<std::string> tokens{oneOf(kNumbers)};
    for (int n = below(5); n > 0; --n) {
      tokens.emplace_back(oneOf(kOperators));
      tokens.emplace_back(oneOf(kNumbers));
    }
    // May overwrite an operator as well as a number. The count stays odd, so parenthesise can
    // still split the list by position.
    if (chance(2))
      tokens[static_cast<std::size_t>(below(static_cast<int>(tokens.size())))] = "1.2.3";
    // The inserted token makes the count even, which is how contestantTokens recognises a list
    // that no longer alternates.
    if (chance(2)) tokens.insert(tokens.begin() + below(static_cast<int>(tokens.size()) + 1), "x");
    return tokens;
  }

  std::string givenLine(const std::vector<std::string>& tokens) {
    std::string line;
    for (const std::string& t : tokens)
      line += std::string(static_cast<std::size_t>(below(3)), ' ') + t;
    if (chance(20)) line += ' ';
    return line;
  }

  // The given tokens with parentheses: balanced around random subranges,
  // with redundant ones around numbers.
  void parenthesise(const std::vector<std::string>& given, std::size_t first, std::size_t last,
                    std::vector<std::string>& out) {
    // Four ranges in ten are wrapped, in one to three pairs. The closing loop below uses the same
    // count, so the parentheses stay balanced at every level of the recursion.
    const bool wrap = chance(40);
    const int extra = wrap ? below(3) : 0;
    for (int i = 0; i < extra + (wrap ? 1 : 0); ++i) out.emplace_back("(");
    if (first == last) {
      out.push_back(given[first]);
    } else {
      // Split at an operator: tokens at odd offsets from `first`.
      const std::size_t operators = (last - first) / 2;
      // With first = 0 and last = 8 there are 4 operators, and split is 1, 3, 5 or 7. Drawing 1
      // gives split 3, leaving 0..2 on the left and 4..8 on the right. Both parts again start and
      // end at a number position, so the recursion ends at single tokens.
      const std::size_t split =
          first + 1 + 2 * static_cast<std::size_t>(below(static_cast<int>(operators)));
      parenthesise(given, first, split - 1, out);
      out.push_back(given[split]);
      parenthesise(given, split + 1, last, out);
    }
    for (int i = 0; i < extra + (wrap ? 1 : 0); ++i) out.emplace_back(")");
  }

  std::vector<std::string> contestantTokens(const std::vector<std::string>& given) {
    static constexpr const char* kAny[] = {"1", "2", "3", "0.5", "+", "-", "*",  "(",
                                           ")", "(", ")", "(",   ")", "a", "1e", "2.0"};
    std::vector<std::string> tokens;
    // Unrelated tokens, 0 to 11 of them. An empty list gives an expression that ends where its
    // first factor should start.
    if (chance(15)) {
      for (int n = below(12); n > 0; --n) tokens.emplace_back(oneOf(kAny));
      return tokens;
    }
    if (given.size() % 2 == 1) {
      parenthesise(given, 0, given.size() - 1, tokens);
    } else {
      tokens = given;  // a given line with a fault of its own
    }
    // Edits: a parenthesis or another token dropped, added or replaced.
    for (int edits = chance(60) ? below(3) : 0; edits > 0; --edits) {
      // The position may be one past the last token, which insertion accepts; erasing and
      // replacing test for it. The iterator is taken afresh on each pass because insert and erase
      // invalidate earlier ones.
      const int at = below(static_cast<int>(tokens.size()) + 1);
      const auto pos = tokens.begin() + at;
      switch (below(4)) {
        case 0:
          if (pos != tokens.end()) tokens.erase(pos);
          break;
        case 1:
          tokens.insert(pos, chance(50) ? "(" : ")");
          break;
        case 2:
          tokens.insert(pos, oneOf(kAny));
          break;
        default:
          if (pos != tokens.end()) *pos = oneOf(kAny);
          break;
      }
    }
    return tokens;
  }

  std::string join(const std::vector<std::string>& tokens) {
    // Three of the seven choices are empty, so neighbouring tokens often touch, and two numbers
    // left side by side by an edit can merge into one: "1" and "2" become 12.
    static constexpr const char* kBlanks[] = {"", "", "", " ", "\r\n", "\t", "\n  "};
    std::string text;
    for (const std::string& t : tokens) text += oneOf(kBlanks) + t;
    if (chance(30)) text += oneOf(kBlanks);
    return text;
  }

  // One value in ten is a half between 0.5 and 19.5; the rest are integers from -8 to 31.
  std::string value() {
    if (chance(10)) return std::to_string(below(20)) + ".5";
    return std::to_string(below(40) - 8);
  }

 private:
  // Every choice draws from this one engine, so adding, removing or reordering a draw changes all
  // inputs generated after it.
  std::mt19937_64 rng_;
};

std::string bytes(std::string_view s) { return std::string(s); }

// An exitCode of -1 means that the run came back without exiting.
struct Outcome {
  int exitCode = -1;
  std::string console;
  std::string resultFile;
};

// The whole check with `parser` in the place of the checker's own.
Outcome runWith(ExpressionParser* parser, const TempDir& dir) {
  const std::string input = dir.file("input.txt");
  const std::string output = dir.file("output.txt");
  const std::string answer = dir.file("answer.txt");
  const std::string result = dir.file("result.txt");
  // Both parsers write to the same path, so a result left by the previous run could otherwise be
  // read as this one's.
  std::remove(result.c_str());
  const char* argv[] = {"check", input.c_str(), output.c_str(), answer.c_str(), result.c_str()};
  const auto run = newRun();
  const InProcessResult r = runInProcess(*run, [&] {
    startup(*run, 5, argv);
    Check check(*run);
    beginCheck(check);
    // The parser runs first, as the argument; if it ends the run on a fault, endCheck is not
    // called.
    endCheck(check, parser(check));
  });
  return {r.exited ? r.exitCode : -1, r.console, readFile(result)};
}

TEST(Parser, AgreesWithTheRecursiveRulesOnRandomInputs) {
  // This variable conventionally forces colour codes into console output, and the console text is
  // compared and searched below.
  unsetEnv("CLICOLOR_FORCE");
  TempDir dir;
  Generator gen(20240611);
  std::string seen;  // every result file and console, for the coverage check below
  for (int i = 0; i < 5000; ++i) {
    const std::vector<std::string> given = gen.givenTokens();
    const std::string line = gen.givenLine(given);
    const std::string expression = gen.join(gen.contestantTokens(given));
    const std::string claimed = gen.value();
    // Copying the claimed value half the time makes agreement with the jury common; two
    // independent draws would seldom be equal.
    const std::string jury = gen.chance(50) ? claimed : gen.value();
    dir.write("input.txt", line + "\r\n");
    dir.write("output.txt", claimed + "\r\n" + expression);
    dir.write("answer.txt", jury + "\r\n");

    const Outcome expected = runWith(referenceParseExpression, dir);
    const Outcome actual = runWith(parseExpression, dir);
    const std::string input = "case " + std::to_string(i) + ": given \"" + line + "\", answer " +
                              jury + ", output \"" + claimed + "\\r\\n" + expression + "\"";
    // Without this, two runs that both failed to exit would compare equal and pass.
    ASSERT_NE(expected.exitCode, -1) << input;
    ASSERT_EQ(actual.exitCode, expected.exitCode) << input;
    ASSERT_EQ(actual.console, expected.console) << input;
    ASSERT_EQ(actual.resultFile, expected.resultFile) << input;
    // The reference's output is enough, since the assertions above have just shown the other to be
    // the same.
    seen += expected.resultFile + expected.console;
  }

  // The inputs reach every outcome of the parser and of the checks after it.
  const std::string outcomes[] = {
      bytes(cp866(".Result Description = ok")),
      bytes(cp866("В выражении не согласованы скобки")),
      bytes(cp866("Все, конечно, хорошо, но вот выражение кончилось раньше времени")),
      bytes(cp866("Бред в выражении")),
      bytes(cp866("Странное у вас выражение. Уже все посчитано, но еще не кончилось!")),
      bytes(cp866("Ваше выражение уже кончилось, а исходное - нет!")),
      bytes(cp866("Выражение правильное! А его значение указано неверно!")),
      bytes(cp866("Облом! Выданное в первой строке значение не совпадает")),
      bytes(cp866("Э-э, батенька! Это не максимум!")),
      "Ответ участника лучше ответа жюри!",  // console: UTF-8
  };
  // EXPECT lets the loop go on, so one run names every message that was not reached.
  for (const std::string& o : outcomes) {
    EXPECT_NE(seen.find(o), std::string::npos) << "never reached: " << o;
  }
}

}  // namespace
