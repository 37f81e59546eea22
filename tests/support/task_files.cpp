/*
 * Fills a run's temporary directory with its three files and lists the paths by role; the result
 * path is listed but not created here.
 */
#include "support/task_files.h"

TaskFiles::TaskFiles() : TaskFiles(kTypicalInput, kTypicalOutput, kTypicalAnswer) {}

TaskFiles::TaskFiles(std::string_view inputBytes, std::string_view outputBytes,
                     std::string_view answerBytes) {
  // The default member initialisers have already created dir and built the paths from it.
  write(inputBytes, outputBytes, answerBytes);
}

void TaskFiles::write(std::string_view inputBytes, std::string_view outputBytes,
                      std::string_view answerBytes) const {
  dir.write("input.txt", inputBytes);
  dir.write("output.txt", outputBytes);
  dir.write("answer.txt", answerBytes);
}

std::vector<std::pair<std::string, std::string>> TaskFiles::paths() const {
  return {{"input", input},
          {"output", output},
          {"answer", answer},
          {"result", result},
          {"dir", dir.path()}};
}
