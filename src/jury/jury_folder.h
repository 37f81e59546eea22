// The jury's folder: which files are its tests and their answers, and what
// is refused, decided once for `check --verify <folder>` and for the
// packaging, which reads the listing this writes (`check --manifest`).
//
// A folder is refused, the first fault naming its file (names shown as check
// shows them: a control character as its screen glyph), when: a path is a
// symbolic link to nothing, a loop of links, or one that leads out of the
// folder given; a file cannot be read, is no regular file, or holds more
// than kMaxFileBytes; among the tests stands a folder (a test group),
// test_group.yaml, a file that is neither NAME.in nor NAME.ans, an answer
// without its input, or a name other than letters, digits, - and _ (at most
// 64, a letter or digit first); an input is invalid; an answer's value is
// not the maximum (or, holding more than the value, is not accepted as an
// output); two tests have the same input.
//
// The folder given is either the jury's whole folder (it holds data/: the
// tests are data/sample/ and data/secret/, data/ holding nothing but the
// format's parts) or one folder of tests (data/secret/ alone, or any).
// The tools allocate; nothing here is on the judging path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/language.h"

// The largest file of the folder that is read: an input is one line of at
// most 255 characters, so 1 MiB is already far beyond any.
constexpr std::uint64_t kMaxFileBytes = 1 << 20;

// Where a test stands: data/sample/, data/secret/, or a folder given alone.
enum class TestPlace { Sample, Secret, Folder };

// One test of the folder, verified: its name (NAME of NAME.in), its input's
// path, its answer's (empty when it has none), and check --solve's answer
// (the value and an expression) where the answer is missing or holds the
// value alone, which is what a package holds instead.
struct FolderTest {
  TestPlace place;
  std::string name;
  std::string input;
  std::string answer;
  std::string solution;
};

// The tests of `folder` verified, in the order sample, secret, each by
// name; or the first fault (UTF-8, in `language`) in `fault`, and false.
bool readJuryFolder(const std::string& folder, Language language, std::vector<FolderTest>& tests,
                    std::string& fault);

// The listing of `tests` that `check --manifest` writes: a line
// "check-manifest 1", a line per test of tab-separated fields
//   test PLACE NAME INPUT ANSWER SOLUTION
// (PLACE sample, secret or folder; ANSWER and SOLUTION may be empty), and a
// line "end N" (N tests).  In a field a backslash is written \\, a tab \t,
// a line break \n, a carriage return \r, and any other byte below 0x20 and
// 0x7F as \xHH (two lowercase hexadecimal digits); every other byte is
// itself.
std::string folderManifest(const std::vector<FolderTest>& tests);

// `name` as check shows a name on a console: each control character (C0,
// DEL) as its screen glyph, a C1 control, U+2028, U+2029 and bytes that are
// no UTF-8 as "?".
std::string shownName(const std::string& name);
