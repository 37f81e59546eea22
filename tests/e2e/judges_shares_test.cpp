// A share of partial credit below 1 is never full marks, on every judge that
// has scores, by the judge's own arithmetic.  The real binary is run as the
// judge runs it with --partial=P on a partially correct output; what it
// wrote is then read and scored with the judge's own formula, reproduced
// here from the judge's code (the file named at each), to the points and the
// verdict the judge would give.  Below 1 that is never the judge's full
// points nor its Accepted (OK, Correct); at 1 it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/check_binary.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

// The files of one partially correct test, and the folders and files the
// judges' protocols name.
struct Test {
  Test() { std::filesystem::create_directory(dir.file("feedback")); }
  TempDir dir;
  std::string input = dir.write("input.txt", "2 + 3 * 4\n");
  std::string output = dir.write("output.txt", "20\n(2+3*4\n");
  std::string answer = dir.write("answer.txt", "20\n");
  std::string feedback = dir.file("feedback") + "/";
  std::string score = dir.file("score.txt");
  std::string message = dir.file("message.txt");
};

// What the judge makes of the run: its points of `full`, and whether its
// verdict is the one of full marks.
struct Scored {
  double points = 0;
  double full = 0;
  bool accepted = false;
  std::string shown;  // what the judge read, for the failure's message
  // The share of the test's points as the judge read it, before it rounds
  // (where a judge's total rounds: below).
  double read = 0;
};

// A judge, the way it runs the checker, and its arithmetic.
struct ShareJudge {
  std::string label;  // for the test's name
  std::string name;   // after --judge=
  // The checker's arguments after --judge=NAME --partial=P.
  std::vector<std::string> (*arguments)(const Test&);
  Scored (*score)(const ProcessResult&, const Test&);
  Environment env = {};
  std::string argv0 = "";
  bool outputOnStandardInput = false;
  // Whether the share 1 gets the judge's verdict of full marks (Judgels'
  // OK, which the checker writes for partial credit, never is).
  bool acceptedAtOne = true;
};

void PrintTo(const ShareJudge& judge, std::ostream* os) { *os << judge.label; }

// Python's round(x, places): the double correctly rounded to `places`
// decimals, ties to even (as the C library's printf rounds).
double pythonRound(double x, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, x);
  return std::strtod(text, nullptr);
}

// `x` rounded to a double.  The judges compute in IEEE doubles (JavaScript,
// Python, Java), each step rounded so; on 32-bit x86 a step of this file's
// code may keep x87's wider value in a register.
double ieee(double x) {
  volatile double stored = x;
  return stored;
}

// Java's Math.round(double): floor(x + 1/2).
long javaRound(double x) { return static_cast<long>(std::floor(ieee(x + 0.5))); }

// The first line of `text`, without its LF.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::vector<std::string> inputOutputAnswer(const Test& t) { return {t.input, t.output, t.answer}; }
std::vector<std::string> inputAnswerOutput(const Test& t) { return {t.input, t.answer, t.output}; }

// The lemon protocol with the full score `full`.
template <int full>
std::vector<std::string> lemonArguments(const Test& t) {
  return {t.input, t.output, t.answer, std::to_string(full), t.score, t.message};
}

const ShareJudge kShareJudges[] = {
    // UOJ, judger/uoj_judger/include/uoj_judger.h 200-236: the first word of
    // standard error; "points d" is (int)floor(100 * d + 0.5) (227), 100 is
    // Accepted (154-161).
    {"uoj", "uoj", inputOutputAnswer,
     [](const ProcessResult& r, const Test&) {
       char word[21] = "";
       double d = 0;
       Scored s{0, 100, false, r.err};
       if (std::sscanf(r.err.c_str(), "%20s", word) != 1) return s;
       if (std::string(word) == "ok") {
         s.points = 100;
       } else if (std::string(word) == "points" &&
                  std::sscanf(r.err.c_str(), "%*20s%lf", &d) == 1) {
         s.points = static_cast<int>(std::floor(100 * d + 0.5));
       }
       s.accepted = s.points == 100;
       return s;
     }},
    // DMOJ's bridged checker of type coci, dmoj/contrib/coci.py 39-47: exit 7
    // and "partial X/Y" give the case X/Y of its points, the case AC
    // (graders/standard.py 39); the site (online-judge
    // judge/judge_handler.py 391-397) sums the cases' points, rounds them to
    // one place, and gives round(points / total * problem, 3).  Here a
    // problem of 10 cases of 1 point and 10 points, the other 9 accepted;
    // the verdict is AC for any partial case, so the points alone tell.
    {"dmoj", "dmoj", inputOutputAnswer,
     [](const ProcessResult& r, const Test&) {
       Scored s{0, 10, false, r.err};
       double casePoints = 0;
       if (r.exitCode == 0) casePoints = 1;
       std::smatch m;
       const std::regex partial("^partial (\\d+)/(\\d*[1-9]\\d*)\n?$");
       if (r.exitCode == 7 && std::regex_match(r.err, m, partial)) {
         casePoints = 1 * (std::stod(m[1]) / std::stod(m[2]));
       }
       const double points = pythonRound(9 + casePoints, 1);
       s.points = pythonRound(points / 10 * 10, 3);
       s.accepted = s.points == s.full;
       s.read = casePoints;
       return s;
     }},
    // Judgels, CustomScorer.java and TestCaseVerdictParser.java: "AC", or
    // "OK" and "p%" on the next line, p% of the test's points; the grading's
    // points (int)Math.round (BlackboxGradingEngine.java 340-345).  OK
    // outranks AC (Verdict.java 16-17).  Here one test of 100 points.
    {"judgels", "judgels", inputAnswerOutput,
     [](const ProcessResult& r, const Test&) {
       Scored s{0, 100, false, r.out};
       std::istringstream lines(r.out);
       std::string verdict, percent;
       std::getline(lines, verdict);
       std::getline(lines, percent);
       if (verdict == "AC") {
         s.points = 100;
         s.accepted = true;
         s.read = 1;
       } else if (verdict == "OK" && !percent.empty() && percent.back() == '%') {
         s.read = std::stod(percent) / 100;
         s.points = static_cast<double>(javaRound(std::stod(percent) * 100 / 100));
       }
       return s;
     },
     {}, "", false, false},
    // Hydro's checker type lemon, packages/hydrojudge/src/checkers.ts 183-190:
    // Math.floor(+score), accepted only when it is the test's score.
    {"hydro_lemon", "lemon", lemonArguments<10>,
     [](const ProcessResult&, const Test& t) {
       const std::string text = readFile(t.score);
       Scored s{std::floor(std::strtod(text.c_str(), nullptr)), 10, false, text};
       s.accepted = s.points == s.full;
       return s;
     }},
    // LibreOJ's lemon checker, lyrio-dev/judge src/checkers/custom/lemon.ts:
    // parseInt of the score of 100; 100 is Accepted, else Partially Correct
    // (traditional/index.ts 236-242).
    {"libreoj_lemon", "lemon", lemonArguments<100>,
     [](const ProcessResult&, const Test& t) {
       const std::string text = readFile(t.score);
       Scored s{static_cast<double>(std::strtol(text.c_str(), nullptr, 10)), 100, false, text};
       s.accepted = s.points == 100;
       s.read = s.points / 100;
       return s;
     }},
    // LemonLime, src/core/judgingthread.cpp 519-549: the score read into an
    // int, correct when at least the full score.
    {"lemonlime", "lemon", lemonArguments<1>,
     [](const ProcessResult&, const Test& t) {
       const std::string text = readFile(t.score);
       Scored s{static_cast<double>(std::atoi(text.c_str())), 1, false, text};
       s.accepted = s.points >= s.full;
       return s;
     }},
    // HUSTOJ's upj, trunk/core/judge_client/judge_client.cc 3415-3419: the
    // exit code is the percentage, 100 alone accepted.
    {"hustoj_upj", "hustoj", inputAnswerOutput,
     [](const ProcessResult& r, const Test&) {
       Scored s{static_cast<double>(r.exitCode), 100, r.exitCode == 100,
                "exit " + std::to_string(r.exitCode)};
       return s;
     },
     {}, "/home/judge/data/1000/upj"},
    // ejudge's scoring checker, lib/run_common.c 812-819: the score, "%d" to
    // the end, 0 to EJUDGE_MAX_SCORE; a wrong answer (exit 5) scored the
    // maximum becomes OK (2903-2905).  Here a test of 100.
    {"ejudge_scoring", "ejudge", inputOutputAnswer,
     [](const ProcessResult& r, const Test&) {
       int score = -1;
       int end = 0;
       Scored s{0, 100, false, r.out};
       if (std::sscanf(r.out.c_str(), "%d%n", &score, &end) != 1 ||
           r.out.find_first_not_of(" \n", end) != std::string::npos || score < 0 || score > 100) {
         return s;  // check failed
       }
       s.points = score;
       s.accepted = r.exitCode == 0 || (r.exitCode == 5 && score == 100);
       return s;
     },
     {{"EJUDGE", "1"}, {"EJUDGE_SCORING_CHECKER", "1"}, {"EJUDGE_MAX_SCORE", "100"}}},
    // CMS, cms/grading/steps/trusted.py (extract_outcome_and_text): the first
    // line of standard output as a float; Correct at 1.0 or more (Sum.py
    // 157-162, GroupMin.py 39-44), the points outcome x points (Sum.py 131).
    // Here a test of 100 points.
    {"cms", "cms", inputAnswerOutput,
     [](const ProcessResult& r, const Test&) {
       const double outcome = std::strtod(firstLine(r.out).c_str(), nullptr);
       return Scored{outcome * 100, 100, outcome >= 1.0, firstLine(r.out), outcome};
     }},
    // Kattis, problemtools/judge/validate.py 53-73: the score file read with
    // Python's float(); here score.txt, which problemtools and DOMjudge read,
    // and score_multiplier.txt, the 2025-09 format's multiplier of a test's
    // points (100 here).
    {"kattis_score", "kattis", [](const Test& t) -> std::vector<std::string> {
       return {t.input, t.answer, t.feedback, "--score-file=score.txt"};
     },
     [](const ProcessResult& r, const Test& t) {
       const std::string text = readFile(t.feedback + "score.txt");
       const double score = std::strtod(text.c_str(), nullptr);
       return Scored{score * 100, 100, r.exitCode == 42 && score >= 1.0, text};
     },
     {}, "", true},
    {"kattis_multiplier", "kattis", [](const Test& t) -> std::vector<std::string> {
       return {t.input, t.answer, t.feedback};
     },
     [](const ProcessResult& r, const Test& t) {
       const std::string text = readFile(t.feedback + "score_multiplier.txt");
       const double multiplier = r.exitCode == 42 ? std::strtod(text.c_str(), nullptr) : 0;
       return Scored{multiplier * 100, 100, multiplier >= 1.0, text};
     },
     {}, "", true},
};

class JudgeShares : public testing::TestWithParam<ShareJudge> {};

// What the judge makes of partial credit worth `share`.
Scored judged(const ShareJudge& judge, const std::string& share) {
  const Test t;
  std::vector<std::string> args = {"--judge=" + judge.name, "--partial=" + share};
  for (const std::string& a : judge.arguments(t)) args.push_back(a);
  ProcessOptions options;
  options.env = judge.env;
  options.argv0 = judge.argv0;
  if (judge.outputOnStandardInput) {
    options.input = ProcessOptions::Input::File;
    options.inputFile = t.output;
  }
  const ProcessResult r = runProcess(CHECK_BINARY, args, options);
  EXPECT_EQ(r.signal, 0);
  return judge.score(r, t);
}

// Shares from just below the judges' rounding steps up to just below 1 are
// below full, as points and as the verdict; 1 is full marks.
TEST_P(JudgeShares, BelowOneNeverFullMarks) {
  const ShareJudge& judge = GetParam();
  if (!judge.argv0.empty() && !argv0CanBeChosen()) {
    GTEST_SKIP() << "the launcher cannot set argument 0";
  }
  for (const std::string share : {"0.949999999", "0.95", "0.96", "0.994999999", "0.995", "0.996",
                                  "0.9999", "0.999999999"}) {
    SCOPED_TRACE("--partial=" + share);
    const Scored s = judged(judge, share);
    EXPECT_LT(s.points, s.full) << s.shown;
    EXPECT_GT(s.points, s.full * 0.9 - 1) << s.shown;  // still partial credit, not 0
    EXPECT_FALSE(s.accepted) << s.shown;
  }
  SCOPED_TRACE("--partial=1");
  const Scored s = judged(judge, "1");
  EXPECT_EQ(s.points, s.full) << s.shown;
  EXPECT_EQ(s.accepted, judge.acceptedAtOne) << s.shown;
}

std::string judgeName(const testing::TestParamInfo<ShareJudge>& info) {
  return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Judges, JudgeShares, testing::ValuesIn(kShareJudges), judgeName);

// Where only a judge's total rounds, its page gives the largest share that
// still shows below full for common points: that share shows below full and
// the next one of its digits full, with the checker's real output and the
// judge's total.
TEST(JudgeShares, TotalsRoundAsThePagesSay) {
  struct TotalCase {
    std::string judge;  // a label of kShareJudges
    int parts;          // what the judge's total depends on, as below
    std::string below;  // a share shown below full: the largest, on a page
    std::string above;  // the next share of its digits, or one beyond: full
    // The total shown, of 100 (DMOJ: of the problem's 10 points), when the
    // share `read` is the judge's reading of one test and the rest is full.
    double (*total)(double read, int parts);
  };
  // CMS, cmscontrib's score types (abc.py 112-114, db/task.py 216-220): a
  // task's score rounded to score_precision places, 0 by default, ties to
  // even; a test of `parts` points of a 100-point task.
  const auto cms = [](double read, int parts) {
    return std::nearbyint(ieee(100 - parts + ieee(read * parts)));
  };
  // LibreOJ (lyrio-dev/judge common.ts 251): Math.round of the mean of
  // `parts` tests' scores of 100.
  const auto libreoj = [](double read, int parts) {
    const double mean = ieee(ieee((parts - 1) * 100 + ieee(read * 100)) / parts);
    return std::floor(ieee(mean + 0.5));
  };
  // Judgels (BlackboxGradingEngine.java 340-345): (int)Math.round of the
  // grading's points; a test of `parts` points of 100.
  const auto judgels = [](double read, int parts) {
    return static_cast<double>(javaRound(ieee(100 - parts + ieee(read * parts))));
  };
  // DMOJ's site (judge_handler.py 391-397): `parts` cases of 1 point, their
  // points rounded to tenths, then round(points / total * 10, 3) of a
  // 10-point problem.
  const auto dmoj = [](double read, int parts) {
    const double points = pythonRound(ieee(parts - 1 + read), 1);
    return pythonRound(ieee(ieee(points / parts) * 10), 3);
  };
  const TotalCase cases[] = {
      {"cms", 100, "0.994999999", "0.995", cms},
      {"cms", 50, "0.989999999", "0.99", cms},
      {"cms", 25, "0.979999999", "0.98", cms},
      {"cms", 10, "0.949999999", "0.95", cms},
      {"cms", 5, "0.899999999", "0.9", cms},
      {"libreoj_lemon", 1, "0.999999999", "1", libreoj},
      {"libreoj_lemon", 5, "0.979999999", "0.98", libreoj},
      {"libreoj_lemon", 10, "0.949999999", "0.95", libreoj},
      {"libreoj_lemon", 20, "0.899999999", "0.9", libreoj},
      {"libreoj_lemon", 50, "0.749999999", "0.75", libreoj},
      {"libreoj_lemon", 100, "0.499999999", "0.5", libreoj},
      {"judgels", 100, "0.999999999", "1", judgels},
      {"judgels", 50, "0.989999999", "0.99", judgels},
      {"judgels", 25, "0.979999999", "0.98", judgels},
      {"judgels", 10, "0.949999999", "0.95", judgels},
      {"judgels", 1, "0.499999999", "0.5", judgels},
      // Fewer case points than 200 times the problem's: below full.
      {"dmoj", 1999, "0.999999999", "1", dmoj},
      // More: a case just below full rounds up (the case's 2000.8 of 2001
      // still shows below full; 2000.9 shows full).
      {"dmoj", 2001, "0.8", "0.999999999", dmoj},
  };
  for (const TotalCase& c : cases) {
    const auto judge = std::find_if(std::begin(kShareJudges), std::end(kShareJudges),
                                    [&c](const ShareJudge& j) { return j.label == c.judge; });
    ASSERT_NE(judge, std::end(kShareJudges)) << c.judge;
    SCOPED_TRACE(c.judge + " of " + std::to_string(c.parts));
    const double full = c.total(1, c.parts);
    const Scored below = judged(*judge, c.below);
    EXPECT_LT(c.total(below.read, c.parts), full) << c.below << ": " << below.shown;
    const Scored above = judged(*judge, c.above);
    EXPECT_EQ(c.total(above.read, c.parts), full) << c.above << ": " << above.shown;
  }
}

}  // namespace
