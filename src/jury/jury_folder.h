// The jury's folder: which files are its tests and their answers, and what
// is refused, decided once for `check --verify <folder>` and for the
// packaging, which reads the listing this writes (`check --manifest`).
//
// A folder is refused, the first fault naming its file (names shown as check
// shows them: a control character as its screen glyph), when: a path is a
// symbolic link to nothing, a loop of links, or one that leads out of the
// folder given; a file cannot be read, is no regular file, or holds more
// than kMaxFileBytes; among the tests stands a folder (but a test group in
// data/secret/), test_group.yaml, a file that is neither NAME.in nor NAME.ans, an answer
// without its input, or a name other than letters, digits, - and _ (at most
// 64, a letter or digit first); in data/invalid_input/ a file but NAME.in;
// in an output folder a file but NAME.in, NAME.out and NAME.ans, or a case
// without its input or its output; a test group (a folder of data/secret/)
// without its test_group.yaml, with a name as a test's is not, without a
// test, with a folder in it, or with a test of the same name as another
// group's; a test directly in data/secret/ beside groups; a test_group.yaml
// of a group with anything but "max_score: N" (0 to 100, required) and
// "score_aggregation: pass-fail|sum|min" (pass-fail when absent), blank
// lines and comment lines; the groups' points adding up to more than 100.  A test fails when its input is invalid,
// its answer's value is not the maximum (or, holding more than the value,
// the answer is not accepted as an output), or an earlier test has the same
// input; an invalid input case fails when its input is valid; an output
// case fails when its input or answer fails, or the checker's verdict on its
// output is not the one its folder asks for.
//
// The folder given is either the jury's whole folder (it holds data/: the
// tests are data/sample/ and data/secret/, with the cases of
// data/invalid_input/, data/valid_output/ and data/invalid_output/, data/
// holding nothing but these and test_group.yaml) or one folder of tests (data/secret/ alone, or any).
// The tools allocate; nothing here is on the judging path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/language.h"

// The largest file of the folder that is read: an input is one line of at
// most 255 characters, so 1 MiB is already far beyond any.
constexpr std::uint64_t kMaxFileBytes = 1 << 20;

// Where a test stands: data/sample/, data/secret/, a folder given alone, or
// one of the cases that hold the tools to their rules: data/invalid_input/
// (NAME.in, which --validate must refuse), data/valid_output/ and
// data/invalid_output/ (NAME.in, NAME.out and NAME.ans or not: an output the
// checker must accept, or reject with a wrong answer, a presentation error
// or partial credit).
enum class TestPlace { Sample, Secret, Folder, InvalidInput, ValidOutput, InvalidOutput };

// One test of the folder, verified: its name (NAME of NAME.in), its input's
// path, its answer's (empty when it has none); whether it holds, and when
// not the file at fault (the input or the answer) and why (UTF-8, as
// verifyTest says it, or "the same input as FILE" for a test whose input an
// earlier test has), with the true solution where the answer's value is
// wrong (`fix`, --solve's two lines); and check --solve's answer where the
// answer is missing or holds the value alone (`solution`), which is what a
// package holds instead.
struct FolderTest {
  TestPlace place;
  std::string name;
  std::string group;  // the name of its group in data/secret/, empty outside one
  std::string input;
  std::string answer;
  std::string output;  // an output case's NAME.out
  bool holds = true;
  std::string faulty;
  std::string comment;
  std::string fix;
  std::string solution;
};

// A test group of data/secret/ as its test_group.yaml scores it: its name
// (its folder's), its points, and how its tests' shares make its score:
// "pass-fail" (the points when every test is accepted whole, else 0),
// "min" (the points times the least share), "sum" (the points times the
// mean share).
struct TestGroup {
  std::string name;
  int maxScore = 0;
  std::string aggregation = "pass-fail";
};

// The tests of `folder`, each verified, in the order sample, secret (its
// groups' by group name), invalid_input, valid_output, invalid_output, each
// by name, and the groups of data/secret/ by name; or the folder's first
// fault (UTF-8, in `language`, naming its file) in `fault`, and false: a
// fault of the folder's form (every one above but an invalid input, a wrong
// answer and a repeated input, which are the tests' own verdicts), or a
// folder without a test.
bool readJuryFolder(const std::string& folder, Language language, std::vector<FolderTest>& tests,
                    std::vector<TestGroup>& groups, std::string& fault);

// The place's name in the manifest and in --verify's lines: sample, secret,
// folder, invalid_input, valid_output, invalid_output.
const char* placeName(TestPlace place);

// The listing of `tests` and `groups` that `check --manifest` writes: a
// line "check-manifest 2", a line per group
//   group NAME POINTS AGGREGATION
// then a line per test of tab-separated fields
//   test PLACE NAME INPUT ANSWER OUTPUT VERDICT FILE COMMENT FIX SOLUTION GROUP
// (PLACE sample, secret, folder, invalid_input, valid_output or
// invalid_output; OUTPUT an output case's output; VERDICT ok or fail; FILE and COMMENT,
// the file at fault and why, empty for ok; FIX the true solution where the
// answer's value is wrong; SOLUTION check --solve's answer where the answer
// is missing or holds the value alone; ANSWER empty when there is none;
// GROUP the test's group, empty outside one), and
// a line "end N" (N tests).  In a field a backslash is written \\, a tab \t,
// a line break \n, a carriage return \r, and any other byte below 0x20 and
// 0x7F as \xHH (two lowercase hexadecimal digits); every other byte is
// itself.
std::string folderManifest(const std::vector<FolderTest>& tests, const std::vector<TestGroup>& groups);

// `name` as check shows a name on a console: each control character (C0,
// DEL) as its screen glyph, a C1 control, U+2028, U+2029 and bytes that are
// no UTF-8 as "?".
std::string shownName(const std::string& name);
