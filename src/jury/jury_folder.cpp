/*
 * Reads a jury's folder of tests, checks what it holds and writes the findings as a tab-separated
 * manifest. readJuryFolder makes a Reading, whose start() has to succeed before its other steps,
 * and readWhole then goes through either a flat folder or the parts of data/. Two kinds of trouble
 * are kept apart: refuse() records a fault and ends the whole reading, while a test that fails its
 * check is still appended, with `holds` false and a comment, and the reading goes on. Reading
 * keeps the answers' bytes, the groups' scoring and the names used in groups between the steps.
 */
#include "jury/jury_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "checker/given_expression.h"
#include "jury/input_file.h"
#include "jury/solve.h"
#include "jury/validate.h"
#include "jury/verify.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "platform/optional.h"
#include "platform/on_heap.h"
#include "platform/path.h"
#include "run/run.h"
#include "run/verdict.h"
#include "checker/main_flow.h"
#include "jury/solved_answer.h"
#include "reals/shortest_text.h"
#include "text/cp866.h"
#include "text/integer_text.h"

namespace {

// Sized for the longest possible result, then cut to what toGlyphsUtf8 wrote.
std::string glyphs(const Text& text) {
  std::string out(kScreenBytesPerChar * text.size(), '\0');
  out.resize(toGlyphsUtf8(text.view(), &out[0]));
  return out;
}

// A part of a message, cp866("...", "..."), in `language`, as UTF-8: the
// parts are joined to whole paths, longer than a Text holds.
template <class Message>
std::string words(const Message& message, Language language) {
  return glyphs(Text(message.in(language)));
}

// ASCII letters, digits, "-" and "_", 1 to 64 characters, beginning with a letter or a digit:
// "a-1" passes, "-a" and "a.b" do not. The test for an empty name has to come before name[0] is
// judged.
bool validName(const std::string& name) {
  const auto letterOrDigit = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  if (name.empty() || name.size() > 64 || !letterOrDigit(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return letterOrDigit(c) || c == '-' || c == '_'; });
}

// The name has to be longer than the tail, so a match leaves a stem of at least one character for
// the callers that cut the tail off.
bool endsWith(const std::string& s, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
}

// Whether `real` is `root` or inside it (both resolved; on Windows with
// either separator).
bool inside(const std::string& real, const std::string& root) {
  // A common prefix is not enough: "/jury2/a" begins with "/jury", but the next character is "2"
  // and not a separator, so it is outside. The last condition serves a root that itself ends with
  // a separator, such as "/", where the next character already belongs to a name.
  if (real.compare(0, root.size(), root) != 0) return false;
  return real.size() == root.size() || path::isSeparator(real[root.size()]) ||
         (!root.empty() && path::isSeparator(root.back()));
}

// The state of one reading. A method that returns bool gives false once refuse() has set the
// fault, and the callers hand that false straight up, so the fault that stopped the reading is the
// one reported. The checks set a test's `holds` to false and at no point back to true, so a test
// counts as good until one of them fails it.
class Reading {
 public:
  Reading(const std::string& root, Language language) : root_(root), language_(language) {}

  const std::string& fault() const { return fault_; }
  Language language() const { return language_; }

  // Returns false so that a caller can record the fault and leave in one statement. A second call
  // would replace the first text.
  bool refuse(const std::string& path, const std::string& why) {
    fault_ = shownName(path) + ": " + why;
    return false;
  }

  // The status of `path`, which must lead to something inside the root.
  bool status(const std::string& path, directory::PathStatus& status) {
    // A link is judged by where it ends: one that stays within the root passes, one whose resolved
    // path lies outside is refused whatever it points to. Regular files and folders go on to that
    // same test, and the callers check the kind themselves.
    status = directory::pathStatus(path.c_str());
    switch (status.kind) {
      case directory::PathKind::Missing:
        return refuse(path, words(cp866("отсутствует", "missing"), language_));
      case directory::PathKind::DanglingLink:
        return refuse(path, words(cp866("символическая ссылка в никуда (", "a symbolic link to nothing ("), language_) +
                                shownName(status.linkTarget) + ")");
      case directory::PathKind::LinkLoop:
        return refuse(path,
                      words(cp866("петля символических ссылок", "a loop of symbolic links"), language_));
      case directory::PathKind::Unreadable:
        return refuse(path, words(cp866("невозможно прочитать (", "cannot be read ("), language_) +
                                status.error + ")");
      default:
        break;
    }
    if (!inside(status.real, rootReal_)) {
      return refuse(path,
                    words(cp866("символическая ссылка, ведущая из каталога жюри (в ",
                          "a symbolic link that leads out of the jury's folder (to "), language_) +
                        shownName(status.real) +
                        words(cp866("); держите файл внутри каталога", "); keep the file inside the folder"), language_));
    }
    return true;
  }

  // Has to run before the other steps: with rootReal_ still empty, inside() would accept a
  // resolved path that begins with a separator. For the same reason the root is looked up directly
  // and not through status().
  bool start() {
    directory::PathStatus root;
    root = directory::pathStatus(root_.c_str());
    if (root.kind != directory::PathKind::Folder) {
      return refuse(root_, words(cp866("не каталог", "not a folder"), language_));
    }
    rootReal_ = root.real;
    return true;
  }

  // The visible names of the folder `folder` (inside the root), sorted.
  bool names(const std::string& folder, std::vector<std::string>& names) {
    directory::PathStatus folderStatus;
    if (!status(folder, folderStatus)) return false;
    if (folderStatus.kind != directory::PathKind::Folder) {
      return refuse(folder, words(cp866("не каталог", "not a folder"), language_));
    }
    std::vector<std::string> all;
    if (!directory::allNames(folder.c_str(), all)) {
      return refuse(folder, words(cp866("невозможно прочитать (", "cannot be read ("), language_) +
                                std::strerror(errno) + ")");
    }
    // Hidden names are dropped before their status is taken, so such an entry cannot cause a
    // refusal. The result is added to `names`, which is not cleared.
    for (const std::string& name : all) {
      if (name[0] != '.') names.push_back(name);
    }
    // The binary searches in readWhole need this order, and the groups and the invalid inputs are
    // reported in it.
    std::sort(names.begin(), names.end());
    return true;
  }

  // The bytes of the regular file `path`, refused by its size before it is
  // read.
  bool read(const std::string& path, std::string& bytes) {
    // Place, kind and size are settled here, before the file is opened.
    directory::PathStatus fileStatus;
    if (!status(path, fileStatus)) return false;
    if (fileStatus.kind != directory::PathKind::Regular) {
      return refuse(path, words(cp866("не обычный файл", "not a regular file"), language_));
    }
    const auto tooLarge = [&](std::uint64_t size) {
      return refuse(path, std::to_string(size) +
                              words(cp866(" байт, больше ", " bytes, more than the "), language_) +
                              std::to_string(kMaxFileBytes) +
                              words(cp866(", которые может занимать файл каталога жюри",
                                    " that a file of a jury's folder may hold"), language_));
    };
    if (fileStatus.size > kMaxFileBytes) return tooLarge(fileStatus.size);
    const file::Opened opened = file::openForReading(path.c_str());
    if (opened.handle == file::kNoFile) {
      return refuse(path, words(cp866("невозможно прочитать (", "cannot be read ("), language_) +
                              std::strerror(errno) + ")");
    }
    bytes.clear();
    unsigned char buffer[65536];
    for (;;) {
      const long got = file::readSome(opened.handle, buffer, sizeof buffer);
      if (got <= 0) {
        file::close(opened.handle);
        if (got < 0) {
          return refuse(path, words(cp866("невозможно прочитать", "cannot be read"), language_));
        }
        return true;
      }
      bytes.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
      // Checked again while reading, since the file may have grown after its status was taken. The
      // size in the message is then the number of bytes read so far, at most one buffer above the
      // limit. A file of exactly kMaxFileBytes passes.
      if (bytes.size() > kMaxFileBytes) {
        file::close(opened.handle);
        return tooLarge(bytes.size());
      }
    }
  }

  // The tests of the folder `folder`, verified, appended to `tests`: those
  // of the group `group` when it is one, and in data/secret/ (`place`
  // Secret, no group) the tests of its groups, each a folder with its
  // test_group.yaml, appended to `groups`.
  bool tests(const std::string& folder, TestPlace place, std::vector<FolderTest>& tests,
             std::vector<std::string>& inputs, const std::string& group = std::string()) {
    // Works in stages: sort the names into inputs, answers and groups, check that they fit
    // together, read the files, and then verify. A misplaced entry is thus refused before a test
    // of this folder is verified.
    std::vector<std::string> all;
    if (!names(folder, all)) return false;
    std::map<std::string, std::string> given;
    std::map<std::string, std::string> answers;
    std::vector<std::string> groupFolders;
    for (const std::string& name : all) {
      const std::string path = path::join(folder, name);
      directory::PathStatus entry;
      if (!status(path, entry)) return false;
      // Groups go one level deep: inside a group `group` is set, so a folder there falls through
      // to the refusal below. The folders are put aside here and read at the end, once it is known
      // that no test stands beside them.
      if (entry.kind == directory::PathKind::Folder && place == TestPlace::Secret && group.empty()) {
        if (!groupForm(path, name)) return false;
        groupFolders.push_back(name);
        continue;
      }
      // group() has already read this file for the scoring.
      if (!group.empty() && name == "test_group.yaml") continue;
      if (entry.kind == directory::PathKind::Folder) {
        return refuse(path, words(cp866("каталог среди тестов: группы тестов здесь не читаются; держите "
                                  "тесты в самом каталоге",
                                  "a folder among the tests: test groups are not read here; keep "
                                  "the tests in the folder itself"), language_));
      }
      if (name == "test_group.yaml") {
        return refuse(path, words(cp866("параметры проверяющей программы читаются только из "
                                  "data/test_group.yaml, для всех тестов",
                                  "the checker's options are read from data/test_group.yaml "
                                  "alone, for every test"), language_));
      }
      // "07.in" and "07.ans" both get the key "07", which pairs them; the maps also give the tests
      // in name order.
      if (endsWith(name, ".in")) {
        given[name.substr(0, name.size() - 3)] = path;
      } else if (endsWith(name, ".ans")) {
        answers[name.substr(0, name.size() - 4)] = path;
      } else {
        return refuse(path, words(cp866("не тест: тест - это NAME.in с ответом NAME.ans",
                                  "not a test: a test is NAME.in, with its answer NAME.ans"), language_));
      }
    }
    // An answer needs its input, but an input may lack an answer, and verify() then supplies a
    // solution.
    for (const auto& answer : answers) {
      if (given.count(answer.first) == 0) {
        return refuse(answer.second, words(cp866("ответ без входного файла ", "an answer without its input "), language_) +
                                         shownName(answer.first) + ".in");
      }
    }
    // This covers the answers' names too, since the loop above has shown that an answer shares its
    // name with an input.
    for (const auto& input : given) {
      if (!validName(input.first)) {
        return refuse(input.second,
                      words(cp866("имя '", "the name '"), language_) + shownName(input.first) +
                          words(cp866("': буквы, цифры, - и _, не больше 64",
                                "': letters, digits, - and _, at most 64"), language_));
      }
    }
    if (!groupFolders.empty() && !given.empty()) {
      return refuse(given.begin()->second,
                    words(cp866("тест рядом с группами тестов: когда в data/secret/ есть группы, "
                                "каждый тест стоит в группе",
                                "a test beside test groups: with groups in data/secret/ every test "
                                "stands in a group"), language_));
    }
    // Every file read first, refused by its kind or size before it is judged.
    std::vector<std::string> bytes;
    // `bytes` gets one entry for each input in the map's order, and the next loop goes through the
    // same map with `index`. The answers go to answerBytes_, where verify() looks for them, so the
    // files have to be read before that loop.
    for (const auto& input : given) {
      std::string data;
      if (!read(input.second, data)) return false;
      bytes.push_back(data);
      const auto answer = answers.find(input.first);
      if (answer != answers.end()) {
        if (!read(answer->second, data)) return false;
        answerBytes_[answer->second] = data;
      }
    }
    std::size_t index = 0;
    for (const auto& input : given) {
      FolderTest test;
      test.place = place;
      test.name = input.first;
      test.group = group;
      test.input = input.second;
      const auto answer = answers.find(input.first);
      if (answer != answers.end()) test.answer = answer->second;
      verify(test);
      tests.push_back(test);
      // Appended in step with `tests`, so that inputs[k] is the content of tests[k];
      // repeatedInputs relies on it.
      inputs.push_back(bytes[index++]);
    }
    for (const std::string& name : groupFolders) {
      // `this->` is needed because the parameter `group` hides the method of that name.
      if (!this->group(path::join(folder, name), name, tests, inputs)) return false;
    }
    return true;
  }

  // Whether the folder `folder` of data/secret/, named `name`, is a test
  // group in form: a name as a test's, and its test_group.yaml.
  bool groupForm(const std::string& folder, const std::string& name) {
    if (!validName(name)) {
      return refuse(folder, words(cp866("имя группы '", "the group's name '"), language_) +
                                shownName(name) +
                                words(cp866("': буквы, цифры, - и _, не больше 64",
                                            "': letters, digits, - and _, at most 64"),
                                      language_));
    }
    const std::string settings = path::join(folder, "test_group.yaml");
    // Asks about absence alone, so that the message can name the group's folder. Other defects of
    // the file, such as being a folder or a link out of the root, are refused when group() reads
    // it.
    if (directory::pathStatus(settings.c_str()).kind == directory::PathKind::Missing) {
      return refuse(folder, words(cp866("каталог в data/secret/ без test_group.yaml: группа тестов "
                                        "- это каталог с тестами и её test_group.yaml (max_score и "
                                        "score_aggregation)",
                                        "a folder in data/secret/ without test_group.yaml: a test "
                                        "group is a folder of tests with its test_group.yaml "
                                        "(max_score and score_aggregation)"),
                                  language_));
    }
    return true;
  }

  // The group `name` of data/secret/ in the folder `folder`: its scoring
  // from its test_group.yaml, then its tests.
  bool group(const std::string& folder, const std::string& name, std::vector<FolderTest>& tests,
             std::vector<std::string>& inputs) {
    // The scoring is read before the tests, so a bad test_group.yaml is refused before a test of
    // the group is verified.
    const std::string settings = path::join(folder, "test_group.yaml");
    std::string yaml;
    if (!read(settings, yaml)) return false;
    TestGroup scoring;
    scoring.name = name;
    if (!groupScoring(settings, yaml, scoring)) return false;
    // tests() appends, so the entries from `before` to the end are those of this group.
    const std::size_t before = tests.size();
    if (!this->tests(folder, TestPlace::Secret, tests, inputs, name)) return false;
    if (tests.size() == before) {
      return refuse(folder, words(cp866("нет тестов в группе", "no test in the group"), language_));
    }
    // Names have to differ between groups, not just within one: with "01" in g1 and again in g2,
    // the second is refused and the message points to the first.
    for (std::size_t k = before; k < tests.size(); ++k) {
      const auto earlier = groupedNames_.find(tests[k].name);
      if (earlier != groupedNames_.end()) {
        // The offset skips the root and the separator after it: with the root "/jury", the path
        // "/jury/data/secret/g1/01.in" is shown as "data/secret/g1/01.in".
        return refuse(tests[k].input,
                      words(cp866("то же имя теста, что ", "the same test name as "), language_) +
                          shownName(earlier->second.substr(root_.size() + 1)) +
                          words(cp866(": системы проверки без групп держат все тесты в одном "
                                      "каталоге; дайте тестам разные имена",
                                      ": the judges without groups hold every test in one folder; "
                                      "name the tests apart"),
                                language_));
      }
      groupedNames_[tests[k].name] = tests[k].input;
    }
    groups_.push_back(scoring);
    return true;
  }

  // The scoring of a group from its test_group.yaml `yaml` (the file
  // `path`): lines "max_score: N" (an integer, required) and
  // "score_aggregation: pass-fail|sum|min" (pass-fail when absent), each at
  // most once, with blank lines and comment lines (#); anything else is
  // refused, naming the line.
  bool groupScoring(const std::string& path, const std::string& yaml, TestGroup& scoring) {
    // The two flags also catch a repeated key: its branch no longer applies, and the line falls to
    // the last `else`, which refuses it.
    bool haveScore = false;
    bool haveAggregation = false;
    std::size_t start = 0;
    int number = 0;
    const auto refuseLine = [&](int line) {
      return refuse(path, words(cp866("строка ", "line "), language_) + std::to_string(line) +
                              words(cp866(": здесь читаются только max_score: N (целое, не больше "
                                          "100) и score_aggregation: pass-fail, sum или min",
                                          ": only max_score: N (an integer, at most 100) and "
                                          "score_aggregation: pass-fail, sum or min are read here"),
                                    language_));
    };
    while (start < yaml.size()) {
      std::size_t end = yaml.find('\n', start);
      if (end == std::string::npos) end = yaml.size();
      std::string line = yaml.substr(start, end - start);
      start = end + 1;
      ++number;
      // One carriage return of a CRLF line end goes first, then the trailing spaces. A line
      // "max_score: " without a value thereby loses its ": " and is refused by the search below.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      while (!line.empty() && line.back() == ' ') line.pop_back();
      // A comment has to begin in the first column. One placed after a value becomes part of the
      // value and gets the line refused. Skipped lines are counted in `number` all the same.
      if (line.empty() || line[0] == '#') continue;
      const std::size_t colon = line.find(": ");
      if (colon == std::string::npos) return refuseLine(number);
      const std::string key = line.substr(0, colon);
      std::string value = line.substr(colon + 2);
      value.erase(0, value.find_first_not_of(' '));
      if (key == "max_score" && !haveScore) {
        haveScore = true;
        // The length and digit tests have to come before std::stoi, which throws on text that is
        // no number or does not fit an int. "0", "40" and "100" pass; "007" fails on its leading
        // zero, "101" on the limit and "1000" on its length.
        if (value.empty() || value.size() > 3 ||
            value.find_first_not_of("0123456789") != std::string::npos ||
            (value.size() > 1 && value[0] == '0') || std::stoi(value) > 100) {
          return refuseLine(number);
        }
        scoring.maxScore = std::stoi(value);
      } else if (key == "score_aggregation" && !haveAggregation) {
        haveAggregation = true;
        if (value != "pass-fail" && value != "sum" && value != "min") return refuseLine(number);
        scoring.aggregation = value;
      } else {
        return refuseLine(number);
      }
    }
    if (!haveScore) {
      return refuse(path, words(cp866("нет max_score: у группы тестов свои баллы",
                                      "no max_score: a test group has its points"),
                                language_));
    }
    return true;
  }

  // The groups read, in name order, once their sum of points is checked.
  bool groupsRead(const std::string& secret, std::vector<TestGroup>& groups) {
    // Has to be called after tests() has gone through data/secret/, which fills groups_. Without
    // groups the sum is 0 and passes, as does any sum up to 100; two groups of 60 make 120 and are
    // refused.
    int total = 0;
    for (const TestGroup& one : groups_) total += one.maxScore;
    if (total > 100) {
      return refuse(secret, words(cp866("сумма max_score групп ", "the groups' max_score add up to "),
                                  language_) +
                                std::to_string(total) +
                                words(cp866(", больше 100 баллов data/secret/",
                                            ", more than the 100 points of data/secret/"),
                                      language_));
    }
    groups = groups_;
    return true;
  }

  // The cases of data/invalid_input/, each read and judged.
  bool invalidInputs(const std::string& folder, std::vector<FolderTest>& tests) {
    // The folder's names are checked in a pass of their own, before a file in it is read.
    std::vector<std::string> all;
    if (!names(folder, all)) return false;
    for (const std::string& name : all) {
      const std::string path = path::join(folder, name);
      directory::PathStatus entry;
      if (!status(path, entry)) return false;
      if (entry.kind == directory::PathKind::Folder || !endsWith(name, ".in") ||
          !validName(name.substr(0, name.size() - 3))) {
        return refuse(path, words(cp866("data/invalid_input/ содержит файлы NAME.in",
                                  "data/invalid_input/ holds NAME.in files"), language_));
      }
    }
    for (const std::string& name : all) {
      FolderTest test;
      test.place = TestPlace::InvalidInput;
      test.name = name.substr(0, name.size() - 3);
      test.input = path::join(folder, name);
      std::string bytes;
      if (!read(test.input, bytes)) return false;
      // The sense is reversed here: an input that validates is the fault, and one that the
      // validator refuses leaves the test as it should be.
      if (validLine(test.input) != nullptr) {
        test.holds = false;
        test.faulty = test.input;
        test.comment = words(cp866("check --validate принимает его, а неверный входной файл должен быть "
                             "отвергнут",
                             "check --validate accepts it, and an invalid input must be refused"), language_);
      }
      tests.push_back(test);
    }
    return true;
  }

  // The cases of an output folder, each read and judged: `accept` for
  // data/valid_output/.
  bool outputs(const std::string& folder, bool accept, std::vector<FolderTest>& tests) {
    std::vector<std::string> all;
    if (!names(folder, all)) return false;
    // Maps a stem to its parts by suffix: "a.in" and "a.out" become cases["a"] with the parts "in"
    // and "out". The cut is at the last dot, so "a.b.in" has the stem "a.b", which validName
    // refuses further down.
    std::map<std::string, std::map<std::string, std::string>> cases;
    for (const std::string& name : all) {
      const std::string path = path::join(folder, name);
      directory::PathStatus entry;
      if (!status(path, entry)) return false;
      const std::size_t dot = name.rfind('.');
      const std::string suffix = dot == std::string::npos ? "" : name.substr(dot + 1);
      if (entry.kind == directory::PathKind::Folder || dot == std::string::npos ||
          (suffix != "in" && suffix != "ans" && suffix != "out")) {
        return refuse(path, words(cp866("не часть случая вывода: NAME.in, NAME.out и NAME.ans",
                                  "not a part of an output case: NAME.in, NAME.out and NAME.ans"), language_));
      }
      cases[name.substr(0, dot)][suffix] = path;
    }
    for (auto& one : cases) {
      const std::string& name = one.first;
      auto& parts = one.second;
      FolderTest test;
      test.place = accept ? TestPlace::ValidOutput : TestPlace::InvalidOutput;
      test.name = name;
      test.input = path::join(folder, name + ".in");
      test.output = path::join(folder, name + ".out");
      if (parts.count("in") == 0) {
        return refuse(test.input, words(cp866("отсутствует: входной файл случая вывода ",
                                        "missing: the input of the output case "), language_) +
                                      shownName(name));
      }
      if (parts.count("out") == 0) {
        return refuse(test.output,
                      words(cp866("отсутствует: вывод случая ", "missing: the output of the case "), language_) +
                          shownName(name));
      }
      if (!validName(name)) {
        return refuse(test.input,
                      words(cp866("имя '", "the name '"), language_) + shownName(name) +
                          words(cp866("': буквы, цифры, - и _, не больше 64",
                                "': letters, digits, - and _, at most 64"), language_));
      }
      std::string bytes;
      // The input and the output are read here for the sake of the refusals in read(), so `bytes`
      // may be overwritten; verify() and judgeOutput() open the files again by their paths.
      if (!read(test.input, bytes) || !read(test.output, bytes)) return false;
      // count() is asked first because parts["ans"] would insert an empty entry for a case without
      // an answer.
      if (parts.count("ans") != 0) {
        test.answer = parts["ans"];
        if (!read(test.answer, bytes)) return false;
        answerBytes_[test.answer] = bytes;
      }
      verify(test);
      // With a faulty input or answer the checker's verdict would say nothing about the output,
      // and judgeOutput() could replace the comment that verify() left.
      if (test.holds) judgeOutput(test, accept);
      tests.push_back(test);
    }
    return true;
  }

  // Verifies `test`, whose files were read: a fault is the test's verdict.
  void verify(FolderTest& test) {
    // Expects the bytes of an existing answer in answerBytes_; an entry not yet stored would be
    // created empty and counted as no words. A test that passes and whose answer has more than one
    // word is left unchanged.
    Text failure;
    const Optional<InputPrefix> prefix = readInputPrefix(test.input.c_str(), language_, failure);
    const ValidatedInput validated(prefix ? StringView(prefix->bytes) : StringView(),
                                   prefix && prefix->more);
    // The expression belongs to `validated`, which therefore has to live until solve() below is
    // done.
    const GivenExpression* const line = prefix ? validated.expression() : nullptr;
    if (line == nullptr) {
      test.holds = false;
      test.faulty = test.input;
      // Without a prefix the file could not be read, and `failure` holds the message; with one,
      // the validator has a fault to describe.
      test.comment = glyphs(prefix ? Text(cp866("Входной файл: ", "The input file: ").in(language_)) +
                                         describe(*validated.fault(), language_)
                                   : failure);
      return;
    }
    bool valueAlone = test.answer.empty();
    if (!test.answer.empty()) {
      const TestVerdict verdict = verifyTest(test.input.c_str(), test.answer.c_str(), language_);
      if (!verdict.holds) {
        test.holds = false;
        test.faulty = test.answer;
        test.comment = glyphs(verdict.comment);
        test.fix = verdict.solution;
        return;
      }
      // Counts the runs of non-blank characters: "12\n" has one and is a value alone,
      // "12\n(3+1)*3\n" has two. Within this block the counter hides the function words(), so a
      // message cannot be built here with it.
      std::size_t words = 0;
      bool inWord = false;
      for (const char c : answerBytes_[test.answer]) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        if (!blank && !inWord) ++words;
        inWord = !blank;
      }
      valueAlone = words == 1;
    }
    if (valueAlone) {
      const Solution solution = solve(*line);
      const Text maximum = shortestText(solution.maximum);
      // The maximum stands on the first line and its expression on the second. Being non-empty,
      // `solution` also tells judgeOutput() to judge by the solved maximum.
      test.solution = std::string(maximum.data(), maximum.size()) + "\n" + solution.expression + "\n";
    }
  }

  const std::string& root() const { return root_; }

 private:
  // The given line of the input file `input`, nullptr for an invalid one
  // (the line lives until the next call).
  const GivenExpression* validLine(const std::string& input) {
    Text failure;
    const Optional<InputPrefix> prefix = readInputPrefix(input.c_str(), language_, failure);
    if (!prefix) return nullptr;
    // Kept in a member because the returned pointer refers to what this object owns; a local one
    // would be gone on return.
    validated_.reset(new ValidatedInput(prefix->bytes, prefix->more));
    return validated_->expression();
  }

  // The checker's verdict on the output of the case `test` (verified), as a
  // judge gets it: against its answer file, or against the solved maximum
  // where the answer is missing or holds the value alone.
  void judgeOutput(FolderTest& test, bool accept) {
    const RunOnHeap run;
    run->settings.language = language_;
    // verify() fills `solution` when the answer is missing or has a single word, so this tells
    // whether the answer file is enough to judge by.
    const bool solved = !test.solution.empty();
    // The streams are opened inside the callable, so a run that ends while one of them is being
    // opened is handled by untilQuit as well. A run without a report counts as Fail.
    const Optional<Report> report = untilQuit(*run, [&] {
      run->inputStream.open(test.input.c_str(), StreamRole::Input);
      run->outputStream.open(test.output.c_str(), StreamRole::Output);
      if (solved) runCheckerWithSolvedAnswer(*run);
      run->answerStream.open(test.answer.c_str(), StreamRole::Answer);
      runChecker(*run);
    });
    const int code = report ? report->code : Fail;
    std::string said = report ? glyphs(report->description) : std::string();
    if (report && !report->comment.empty()) said += " " + glyphs(report->comment);
    // Besides the two named verdicts, a code other than Ok, Fail, 3 and 4 is a rejection, so
    // partial credit (6) counts as one. The codes 3, 4 and Fail do not: for an output that must be
    // rejected they are reported as the checker failing on it.
    const bool rejected = code == WrongAnswer || code == PresentationError ||
                          (code != Ok && code != Fail && code != 3 && code != 4);
    // An output that has to be accepted needs exactly Ok; partial credit is not enough.
    if (accept && code != Ok) {
      test.comment = words(cp866("проверяющая программа не принимает его (код ",
                           "the checker does not accept it (exit "), language_) +
                     std::to_string(code) + "): " + said;
    } else if (!accept && !rejected) {
      test.comment =
          (code == Ok ? words(cp866("проверяющая программа принимает его", "the checker accepts it"), language_)
                      : words(cp866("проверяющая программа отказывает на нём (код ",
                              "the checker fails on it (exit "), language_) +
                            std::to_string(code) + ")") +
          words(cp866(", а неверный вывод должен быть отвергнут: ",
                ", and an invalid output must be rejected: "), language_) +
          said;
    } else {
      // The verdict is the expected one, so the test keeps its `holds`.
      return;
    }
    test.holds = false;
    test.faulty = test.output;
  }

  std::unique_ptr<ValidatedInput> validated_;

 public:

 private:
  // The folder as it was given, used to join paths and to shorten them in messages.
  std::string root_;
  // The same folder with its links resolved, set by start() and compared with resolved paths in
  // inside().
  std::string rootReal_;
  Language language_;
  std::string fault_;
  // From an answer's path to its bytes, stored by tests() and outputs() ahead of verify().
  std::map<std::string, std::string> answerBytes_;
  // Gets a group once its scoring and its tests have been read without a refusal.
  std::vector<TestGroup> groups_;
  // From a test's name to the path of its input, over the groups read so far.
  std::map<std::string, std::string> groupedNames_;
};

// A test whose input an earlier test has fails: the judges warn about a
// test twice.
bool repeatedInputs(const Reading& reading, std::vector<FolderTest>& tests,
                    const std::vector<std::string>& inputs) {
  // Compares whole contents pair by pair and blames the later test: with equal inputs at 0, 1 and
  // 2, both 1 and 2 name test 0. A test that has already failed keeps its own comment but still
  // counts as the earlier one for those after it. There has to be an inputs[k] for each test, so
  // this runs before tests without an entry there are appended.
  const Language language = reading.language();
  for (std::size_t k = 0; k < tests.size(); ++k) {
    for (std::size_t j = 0; j < k; ++j) {
      if (inputs[j] != inputs[k] || !tests[k].holds) continue;
      tests[k].holds = false;
      tests[k].faulty = tests[k].input;
      tests[k].comment =
          words(cp866("тот же входной файл, что ", "the same input as "), language) +
          shownName(tests[j].input.substr(reading.root().size() + 1)) +
          words(cp866("; системы проверки предупреждают о тесте дважды: оставьте один",
                "; the judges warn about a test twice: keep one"), language);
      break;
    }
  }
  // A repeated input is marked on its test and does not stop the reading, so the result is true in
  // either case.
  return true;
}

// The names allowed in data/. The entry test_group.yaml is accepted by its name here, and
// readWhole does not open it.
const char* const kDataParts[] = {"sample",      "secret",         "invalid_input",
                                  "valid_output", "invalid_output", "test_group.yaml"};

bool readWhole(Reading& reading, std::vector<FolderTest>& tests, std::vector<TestGroup>& groups) {
  const Language language = reading.language();
  // Starts empty and shares its indices with `tests`, so the caller has to pass `tests` empty.
  std::vector<std::string> inputs;
  const std::string data = path::join(reading.root(), "data");
  // Looked up directly because status() would refuse a missing data/, which here means a flat
  // folder of tests. If data/ is a link to nothing or cannot be read, names() below refuses it.
  const directory::PathStatus dataStatus = directory::pathStatus(data.c_str());
  if (dataStatus.kind == directory::PathKind::Missing) {
    if (!reading.tests(reading.root(), TestPlace::Folder, tests, inputs)) return false;
    if (tests.empty()) return reading.refuse(reading.root(), words(cp866("нет тестов", "no test"), language));
    return repeatedInputs(reading, tests, inputs);
  }
  std::vector<std::string> parts;
  if (!reading.names(data, parts)) return false;
  for (const std::string& part : parts) {
    if (std::find(std::begin(kDataParts), std::end(kDataParts), part) == std::end(kDataParts)) {
      return reading.refuse(path::join(data, part),
                            words(cp866("не часть data/ (", "not a part of data/ ("), language) +
                                "sample/, secret/, invalid_input/, valid_output/, invalid_output/, "
                                "test_group.yaml)");
    }
  }
  const std::string secret = path::join(data, "secret");
  // secret/ is the one part that has to be there; the others are read when present.
  if (!std::binary_search(parts.begin(), parts.end(), std::string("secret"))) {
    return reading.refuse(secret, words(cp866("отсутствует: тесты (NAME.in с NAME.ans)",
                                        "missing: the tests (NAME.in, with NAME.ans)"), language));
  }
  // sample/ is read ahead of secret/, so when a secret test repeats a sample, the secret one is
  // marked.
  if (std::binary_search(parts.begin(), parts.end(), std::string("sample")) &&
      !reading.tests(path::join(data, "sample"), TestPlace::Sample, tests, inputs)) {
    return false;
  }
  // Remembered so that samples alone do not pass for the tests that secret/ has to hold.
  const std::size_t samples = tests.size();
  if (!reading.tests(secret, TestPlace::Secret, tests, inputs)) return false;
  if (tests.size() == samples) {
    return reading.refuse(secret, words(cp866("нет тестов", "no test"), language));
  }
  if (!reading.groupsRead(secret, groups)) return false;
  // Has to come before the parts below, whose tests add nothing to `inputs`.
  repeatedInputs(reading, tests, inputs);
  const auto has = [&](const char* part) {
    return std::binary_search(parts.begin(), parts.end(), std::string(part));
  };
  if (has("invalid_input") && !reading.invalidInputs(path::join(data, "invalid_input"), tests)) {
    return false;
  }
  if (has("valid_output") && !reading.outputs(path::join(data, "valid_output"), true, tests)) {
    return false;
  }
  return !has("invalid_output") || reading.outputs(path::join(data, "invalid_output"), false, tests);
}

// Keeps a field within its column and its line. Because the backslash is doubled as well, a reader
// can undo it without doubt. The byte 0x1F becomes "\x1f"; bytes from 0x80 up, as in UTF-8 text,
// go through unchanged.
void escape(std::string& out, const std::string& field) {
  static const char kHex[] = "0123456789abcdef";
  for (const char c : field) {
    // Where char is signed, a byte from 0x80 up would be negative, pass for a control character
    // and give a wrong index into kHex.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
}

}  // namespace

bool readJuryFolder(const std::string& folder, Language language, std::vector<FolderTest>& tests,
                    std::vector<TestGroup>& groups, std::string& fault) {
  // Trailing separators are cut off, so "/jury/" becomes "/jury", the form that the offsets
  // root().size() + 1 count on. A lone "/" is kept, as an empty path would not name the root.
  std::string root = folder;
  while (root.size() > 1 && path::isSeparator(root.back())) root.pop_back();
  Reading reading(root, language);
  // After a failure `tests` may already hold what was read before the fault, so a caller has to
  // look at the result first.
  const bool ok = reading.start() && readWhole(reading, tests, groups);
  if (!ok) fault = reading.fault();
  return ok;
}

const char* placeName(TestPlace place) {
  // Indexed by the enumerator's value, so the order has to be that of TestPlace; a new place needs
  // its name at the same position.
  static const char* const kPlaces[] = {"sample",        "secret",       "folder",
                                        "invalid_input", "valid_output", "invalid_output"};
  return kPlaces[static_cast<int>(place)];
}

std::string folderManifest(const std::vector<FolderTest>& tests, const std::vector<TestGroup>& groups) {
  std::string out = "check-manifest 2\n";
  for (const TestGroup& group : groups) {
    out += "group\t";
    escape(out, group.name);
    // The aggregation is written without escape(), as groupScoring lets through just three plain
    // words.
    out += "\t" + std::to_string(group.maxScore) + "\t" + group.aggregation + "\n";
  }
  for (const FolderTest& test : tests) {
    out += "test\t";
    out += placeName(test.place);
    const std::string verdict = test.holds ? "ok" : "fail";
    // Ten fields follow "test" and the place, which makes 12 columns in a line. An empty field
    // still gets its tab, so a reader can go by position. The line feeds inside a solution are
    // turned into "\n" by escape() and do not split the record.
    for (const std::string* field : {&test.name, &test.input, &test.answer, &test.output,
                                     &verdict, &test.faulty,
                                     &test.comment, &test.fix, &test.solution, &test.group}) {
      out += '\t';
      escape(out, *field);
    }
    out += '\n';
  }
  // The count lets a reader notice a manifest that was cut short.
  out += "end\t" + std::to_string(tests.size()) + "\n";
  return out;
}

std::string shownName(const std::string& name) {
  // Goes through the name one byte or one UTF-8 sequence at a time, so that a name with control
  // characters or broken UTF-8 still gives valid text for a message.
  std::string out;
  std::size_t k = 0;
  while (k < name.size()) {
    const unsigned char byte = static_cast<unsigned char>(name[k]);
    if (byte < 0x20 || byte == 0x7F) {
      // A control character is shown as a visible glyph, so a line feed in a name does not break
      // the message into two lines.
      char one = static_cast<char>(byte);
      char glyph[kScreenBytesPerChar];
      out.append(glyph, toGlyphsUtf8(StringView(&one, 1), glyph));
      ++k;
      continue;
    }
    if (byte < 0x80) {
      out += name[k++];
      continue;
    }
    // A UTF-8 sequence: its length by its first byte, each next 10xxxxxx.
    const std::size_t length = byte >= 0xF0 && byte <= 0xF4   ? 4
                               : byte >= 0xE0 && byte < 0xF0 ? 3
                               : byte >= 0xC2 && byte < 0xE0 ? 2
                                                             : 0;
    // The length is 0 for a byte that cannot begin a sequence: a continuation byte, 0xC0 and 0xC1,
    // or one above 0xF4. A sequence cut off by the end of the name is not whole either, and this
    // test keeps the loop below within the string.
    bool whole = length != 0 && k + length <= name.size();
    std::uint32_t code = 0;
    if (whole) {
      // Takes the length bits off the first byte and then adds six bits from each next one. For E2
      // 82 AC the code is 2, then 2 * 64 + 2 = 0x82, then 0x82 * 64 + 0x2C = 0x20AC.
      code = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
      for (std::size_t j = 1; j < length; ++j) {
        const unsigned char next = static_cast<unsigned char>(name[k + j]);
        if ((next & 0xC0) != 0x80) whole = false;
        code = (code << 6) | (next & 0x3F);
      }
    }
    // E0 80 80 would spell code 0 in three bytes and is refused. Two-byte sequences need no such
    // test, because their first byte begins at 0xC2.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (!whole || overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out += '?';  // a byte that is no UTF-8, one "?" each
      ++k;
      continue;
    }
    if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
      out += '?';
      k += length;
      continue;
    }
    out.append(name, k, length);
    k += length;
  }
  return out;
}
