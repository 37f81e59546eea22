/*
 * Pins down what the jury folder reader accepts and refuses, and the exact text it gives back.
 * Shown names and the manifest are checked on values built in memory, while the reading is checked
 * on temporary folders written file by file and read into a list of tests, a list of groups and a
 * fault. A test's own failure leaves the reading successful and stands in that test's verdict; a
 * fault of the folder's form makes the reading return false. The tables of faults start from a
 * small valid folder and change one thing, so the expected text comes from that change.
 */
#include "jury/jury_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// Names as check shows them: control bytes as their screen glyphs, C1
// controls, the line and paragraph separators and bytes that are no UTF-8
// as "?", every other character as it is.
TEST(JuryFolder, ShownNames) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"01.in", "01.in"},
      {"\x1b]0;x\a.txt", "\u2190]0;x\u2022.txt"},
      {"a\nb\x7f", "a\u25d9b\u2302"},
      {"тест", "тест"},
      {"\xc2\x85", "?"},
      {"\xe2\x80\xa8|\xe2\x80\xa9", "?|?"},
      {"\xff.in", "?.in"},
      {"\xd0", "?"},
      {"\xe0\x80\x80", "???"},
      {"\xed\xa0\x80", "???"},
      {"\xf0\x9f\x99", "???"},
      {"\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},
  };
  for (const auto& c : cases) EXPECT_EQ(shownName(c.name), c.shown) << c.name;
}

// The listing: its first and last lines, a line per test, every field
// escaped so that a field never holds a tab or a line break.
TEST(JuryFolder, ManifestEscapesEveryField) {
  // `place` has no default value and must be set before the listing reads it; `holds` starts true,
  // which is what makes this test's verdict ok.
  FolderTest held;
  held.place = TestPlace::Secret;
  held.name = "a\tb";
  // A real backslash next to a real tab: the backslash has to be doubled, or a reader of the
  // manifest could not tell a backslash followed by "t" from an escaped tab.
  held.input = "d\\a\tb.in";
  held.solution = "7\n(7)\r\n";
  FolderTest failed;
  failed.place = TestPlace::InvalidOutput;
  failed.name = "x\x01\x7f";
  failed.input = "x.in";
  failed.output = "x.out";
  failed.holds = false;
  failed.faulty = "x.out";
  failed.comment = "why";
  held.group = "g\t1";
  TestGroup group;
  group.name = "g\t1";
  group.maxScore = 40;
  group.aggregation = "min";
  // Empty fields keep their tabs, so a field's position alone tells what it is: after the first
  // test's input, three tabs in a row stand around its empty answer and output before "ok".
  EXPECT_EQ(folderManifest({held, failed}, {group}),
            "check-manifest 2\n"
            "group\tg\\t1\t40\tmin\n"
            "test\tsecret\ta\\tb\td\\\\a\\tb.in\t\t\tok\t\t\t\t7\\n(7)\\r\\n\tg\\t1\n"
            "test\tinvalid_output\tx\\x01\\x7f\tx.in\t\tx.out\tfail\tx.out\twhy\t\t\t\n"
            "end\t2\n");
  EXPECT_EQ(folderManifest({}, {}), "check-manifest 2\nend\t0\n");
}

// A folder of tests: the tests by name, a missing answer made, the value
// alone replaced by --solve's answer, and the tests' own faults as their
// verdicts; the folder's faults end the reading, naming the file.
TEST(JuryFolder, AFolderOfTests) {
  TempDir dir;
  // The value 64 is reachable, as (1-9)*(1-9), but 1-9*(1-9) = 1+72 = 73 is larger, so the answer
  // below fails for not being the maximum rather than for being impossible.
  dir.write("b.in", "1 - 9 * 1 - 9\n");
  dir.write("b.ans", "64\n");
  dir.write("a.in", "2 + 3 * 4\n");
  dir.write("a.ans", "20\n(2+3)*4\n");
  dir.write("c.in", "7\n");
  dir.write("d.in", "7\n");
  // A name starting with a dot is passed over, neither listed nor refused, although it is no
  // NAME.in or NAME.ans: the reading succeeds with four tests.
  dir.write(".hidden", "anything");
  std::vector<FolderTest> tests;
  std::vector<TestGroup> groups;
  std::string fault;
  // The slash at the end must not show up twice in the paths, which are expected below with a
  // single one.
  ASSERT_TRUE(readJuryFolder(dir.path() + "/", Language::English, tests, groups, fault)) << fault;
  ASSERT_EQ(tests.size(), 4u);
  EXPECT_EQ(tests[0].name, "a");
  EXPECT_TRUE(tests[0].holds);
  EXPECT_EQ(tests[0].solution, "");
  EXPECT_EQ(tests[1].name, "b");
  EXPECT_FALSE(tests[1].holds);
  EXPECT_EQ(tests[1].faulty, dir.path() + "/b.ans");
  EXPECT_EQ(tests[1].comment, "The answer file holds 64, but the maximum is 73");
  EXPECT_EQ(tests[1].fix, "73\n1-9*(1-9)\n");
  EXPECT_EQ(tests[2].name, "c");
  EXPECT_TRUE(tests[2].holds);
  EXPECT_EQ(tests[2].answer, "");
  EXPECT_EQ(tests[2].solution, "7\n7\n");
  // Inputs are compared in name order, so c keeps its verdict and d, the later one, fails. The
  // faulty path is given in full, while the comment names the earlier file without its folder.
  EXPECT_FALSE(tests[3].holds);
  EXPECT_EQ(tests[3].faulty, dir.path() + "/d.in");
  EXPECT_EQ(tests[3].comment,
            "the same input as c.in; the judges warn about a test twice: keep one");

  const struct {
    const char* file;
    const char* bytes;
    std::string fault;
  } faults[] = {
      {"01", "7\n", "/01: not a test: a test is NAME.in, with its answer NAME.ans"},
      {"e.ans", "7\n", "/e.ans: an answer without its input e.in"},
      {"-e.in", "7\n", "/-e.in: the name '-e': letters, digits, - and _, at most 64"},
      {"test_group.yaml", "",
       "/test_group.yaml: the checker's options are read from data/test_group.yaml alone, for "
       "every test"},
  };
  // Each folder also holds a valid a.in, so it is not refused merely for having no test.
  for (const auto& c : faults) {
    TempDir one;
    one.write("a.in", "2\n");
    one.write(c.file, c.bytes);
    tests.clear();
    EXPECT_FALSE(readJuryFolder(one.path(), Language::English, tests, groups, fault));
    EXPECT_EQ(fault, one.path() + c.fault);
  }
  // With no file to blame, the fault names the folder itself; the Russian text shows that the
  // wording follows the language passed in.
  TempDir empty;
  EXPECT_FALSE(readJuryFolder(empty.path(), Language::Russian, tests, groups, fault));
  EXPECT_EQ(fault, empty.path() + ": нет тестов");
}

// The jury's whole folder: data/'s parts in their order, and what data/
// may hold.
TEST(JuryFolder, TheJurysFolder) {
  TempDir dir;
  for (const char* folder : {"sample", "secret", "invalid_input", "valid_output", "invalid_output"}) {
    std::filesystem::create_directories(dir.file("data/" + std::string(folder)));
  }
  // Written before the sample's test, so the order expected below cannot come from the order of
  // writing.
  dir.write("data/secret/1.in", "1+2\n");
  dir.write("data/sample/s.in", "2*3\n");
  // This case holds because its input is refused: two operators stand side by side.
  dir.write("data/invalid_input/bad.in", "2++3\n");
  dir.write("data/valid_output/v.in", "2+3*4\n");
  dir.write("data/valid_output/v.out", "20 (2+3)*4\n");
  // The output's 14 is the true value of 2+3*4 but below the maximum, (2+3)*4 = 20, so the checker
  // rejects it and the case holds.
  dir.write("data/invalid_output/w.in", "2+3*4\n");
  dir.write("data/invalid_output/w.out", "14 2+3*4\n");
  dir.write("data/test_group.yaml", "");
  // Only data/ is limited in what it may contain; a file beside it does not stop the reading.
  dir.write("problem.yaml", "");
  std::vector<FolderTest> tests;
  std::vector<TestGroup> groups;
  std::string fault;
  ASSERT_TRUE(readJuryFolder(dir.path(), Language::English, tests, groups, fault)) << fault;
  std::string places;
  for (const FolderTest& test : tests) {
    places += std::string(placeName(test.place)) + "/" + test.name + (test.holds ? " " : "! ");
  }
  EXPECT_EQ(places, "sample/s secret/1 invalid_input/bad valid_output/v invalid_output/w ");

  dir.write("data/extra.txt", "");
  tests.clear();
  EXPECT_FALSE(readJuryFolder(dir.path(), Language::English, tests, groups, fault));
  EXPECT_EQ(fault, dir.path() +
                       "/data/extra.txt: not a part of data/ (sample/, secret/, invalid_input/, "
                       "valid_output/, invalid_output/, test_group.yaml)");
  // Taken away first, so that the missing data/secret is the only fault left. The sample's test
  // remains, yet the folder is still refused: data/secret is required.
  std::filesystem::remove(dir.file("data/extra.txt"));
  std::filesystem::remove_all(dir.file("data/secret"));
  EXPECT_FALSE(readJuryFolder(dir.path(), Language::English, tests, groups, fault));
  EXPECT_EQ(fault, dir.path() + "/data/secret: missing: the tests (NAME.in, with NAME.ans)");
}

// Groups of data/secret/: each a folder with its test_group.yaml, read in
// name order with their points and aggregation, their tests after the
// ungrouped ones' places; every fault of a group's form names its file.
TEST(JuryFolder, TestGroups) {
  // The points, 20 + 30 + 50, make exactly 100, the most allowed, so one point more in any group
  // is a fault. Inputs and test names differ throughout, which keeps repeats out of the cases that
  // add a file.
  const auto make = [](const TempDir& dir) {
    for (const char* group : {"a-sum", "b-min", "c-pass"}) {
      std::filesystem::create_directories(dir.file("data/secret/" + std::string(group)));
    }
    dir.write("data/sample/s.in", "2*3\n");
    dir.write("data/secret/a-sum/1.in", "1+2\n");
    dir.write("data/secret/a-sum/2.in", "1+3\n");
    dir.write("data/secret/a-sum/test_group.yaml", "# the first\nmax_score: 20\r\nscore_aggregation: sum\n");
    dir.write("data/secret/b-min/3.in", "1+4\n");
    // Spaces around the value, a blank line, either order of the keys and a last line without a
    // line break are all accepted, as is the carriage return in the group above.
    dir.write("data/secret/b-min/test_group.yaml", "score_aggregation:  min  \n\nmax_score: 30");
    dir.write("data/secret/c-pass/4.in", "1+5\n");
    dir.write("data/secret/c-pass/test_group.yaml", "max_score: 50\n");
  };
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/sample"));
  make(dir);
  std::vector<FolderTest> tests;
  std::vector<TestGroup> groups;
  std::string fault;
  ASSERT_TRUE(readJuryFolder(dir.path(), Language::English, tests, groups, fault)) << fault;
  std::string listed;
  for (const FolderTest& test : tests) listed += test.group + "/" + test.name + " ";
  EXPECT_EQ(listed, "/s a-sum/1 a-sum/2 b-min/3 c-pass/4 ");
  std::string scored;
  for (const TestGroup& group : groups) {
    scored += group.name + " " + std::to_string(group.maxScore) + " " + group.aggregation + "; ";
  }
  EXPECT_EQ(scored, "a-sum 20 sum; b-min 30 min; c-pass 50 pass-fail; ");

  const std::string yaml = "/data/secret/b-min/test_group.yaml";
  const std::string onlyThese =
      ": only max_score: N (an integer, at most 100) and score_aggregation: pass-fail, sum or min "
      "are read here";
  const struct {
    const char* file;  // written, or removed when `bytes` is null
    const char* bytes;
    std::string fault;
  } faults[] = {
      {"data/secret/b-min/test_group.yaml", nullptr,
       "/data/secret/b-min: a folder in data/secret/ without test_group.yaml: a test group is a "
       "folder of tests with its test_group.yaml (max_score and score_aggregation)"},
      {"data/secret/b-min/test_group.yaml", "max_score: 30\nscore_aggregation: max\n",
       yaml + ": line 2" + onlyThese},
      {"data/secret/b-min/test_group.yaml", "max_score: 030\n", yaml + ": line 1" + onlyThese},
      {"data/secret/b-min/test_group.yaml", "max_score: 30\nmax_score: 30\n", yaml + ": line 2" + onlyThese},
      {"data/secret/b-min/test_group.yaml", "max_score: 30\nrequire_pass: sample\n",
       yaml + ": line 2" + onlyThese},
      {"data/secret/b-min/test_group.yaml", "max_score:30\n", yaml + ": line 1" + onlyThese},
      {"data/secret/b-min/test_group.yaml", "score_aggregation: min\n",
       yaml + ": no max_score: a test group has its points"},
      {"data/secret/b-min/test_group.yaml", "max_score: 31\n",
       "/data/secret: the groups' max_score add up to 101, more than the 100 points of data/secret/"},
      {"data/secret/b-min/3.in", nullptr, "/data/secret/b-min: no test in the group"},
      {"data/secret/b-min/1.in", "1+7\n",
       "/data/secret/b-min/1.in: the same test name as data/secret/a-sum/1.in: the judges without "
       "groups hold every test in one folder; name the tests apart"},
      {"data/secret/0.in", "1+8\n",
       "/data/secret/0.in: a test beside test groups: with groups in data/secret/ every test "
       "stands in a group"},
      {"data/secret/b-min/deeper/5.in", "1+9\n",
       "/data/secret/b-min/deeper: a folder among the tests: test groups are not read here; keep "
       "the tests in the folder itself"},
      {"data/secret/b min/5.in", "1+9\n",
       "/data/secret/b min: the group's name 'b min': letters, digits, - and _, at most 64"},
      {"data/sample/g/5.in", "1+9\n",
       "/data/sample/g: a folder among the tests: test groups are not read here; keep the tests "
       "in the folder itself"},
  };
  for (const auto& c : faults) {
    TempDir one;
    std::filesystem::create_directories(one.file("data/sample"));
    make(one);
    if (c.bytes == nullptr) {
      std::filesystem::remove(one.file(c.file));
    } else {
      // Some cases put their file in a folder that make does not create, such as deeper/ or "b
      // min"; for a folder already there this call does nothing.
      std::filesystem::create_directories(std::filesystem::path(one.file(c.file)).parent_path());
      one.write(c.file, c.bytes);
    }
    tests.clear();
    groups.clear();
    EXPECT_FALSE(readJuryFolder(one.path(), Language::English, tests, groups, fault)) << c.file;
    EXPECT_EQ(fault, one.path() + c.fault) << c.file;
  }
}

}  // namespace
