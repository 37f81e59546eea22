// The files of one run of the checker, in a temporary directory of their own.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

// The typical test of the task: the given expression 2 + 3 * 4, the jury's
// maximum 20, and the contestant's 20 with (2+3)*4.
inline constexpr std::string_view kTypicalInput = "2 + 3 * 4\r\n";
inline constexpr std::string_view kTypicalOutput = "20\r\n(2+3)*4\r\n";
inline constexpr std::string_view kTypicalAnswer = "20\r\n";

struct TaskFiles {
  TempDir dir;
  std::string input = dir.file("input.txt");
  std::string output = dir.file("output.txt");
  std::string answer = dir.file("answer.txt");
  std::string result = dir.file("result.txt");  // not written

  // Writes the typical test.
  TaskFiles();
  // Writes the three files with these bytes.
  TaskFiles(std::string_view inputBytes, std::string_view outputBytes,
            std::string_view answerBytes);

  // Rewrites the three files.
  void write(std::string_view inputBytes, std::string_view outputBytes,
             std::string_view answerBytes) const;

  std::vector<std::string> args() const { return {input, output, answer}; }
  std::vector<std::string> argsWithResult() const { return argsWith(result); }
  // The three files and `resultName` as the result file.
  std::vector<std::string> argsWith(const std::string& resultName) const {
    return {input, output, answer, resultName};
  }
  // The paths by role ("input", "output", "answer", "result") and "dir".
  std::vector<std::pair<std::string, std::string>> paths() const;
};
