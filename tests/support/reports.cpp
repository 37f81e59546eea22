#include "support/reports.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "framework/cp866.h"
#include "support/bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

std::string verdictDescription(int code) {
  switch (code) {
    case 0:
      return "ok";
    case 1:
      return "WA Неверный ответ";
    case 2:
      return "PE Неверный формат вывода";
    case 5:
      return "ОШИБКА";
    case 6:
      return "PC Частично верный ответ";
    default:
      ADD_FAILURE() << "no description for code " << code;
      return "?";
  }
}

std::string consoleLine(int code, std::string_view comment) {
  return verdictDescription(code) + " " + std::string(comment) + " \r\n";
}

std::string resultFileBytes(int number, std::string_view description, std::string_view comment) {
  return ".Result Number = " + std::to_string(number) +
         "\r\n.Result Description = " + std::string(description) +
         "\r\n.Check Comments = " + std::string(comment) + "\r\n";
}

std::optional<std::string> readResultFile(const std::string& path) {
  if (!fileExists(path)) return std::nullopt;
  return readFile(path);
}

void expectVerdict(const std::string& binary, const std::vector<std::string>& args,
                   const std::string& resultPath, int exitCode, const std::string& console,
                   const std::optional<std::string>& resultComment) {
  const ProcessResult plain = runQuiet(binary, args);
  EXPECT_EQ(plain.exitCode, exitCode);
  EXPECT_EQ(printable(plain.err), printable(console));

  std::vector<std::string> withResult = args;
  withResult.push_back(resultPath);
  ::unlink(resultPath.c_str());
  const ProcessResult named = runQuiet(binary, withResult);
  if (exitCode == 5) {
    EXPECT_EQ(named.exitCode, 5);
    EXPECT_EQ(printable(named.err), printable(console)) << "a failure ignores the result file";
    EXPECT_FALSE(fileExists(resultPath)) << "a failure never writes the result file";
    return;
  }
  EXPECT_EQ(named.exitCode, 0);
  EXPECT_EQ(printable(named.err), "");
  const std::string description = verdictDescription(exitCode);
  const std::string head = description + " ";
  ASSERT_EQ(console.substr(0, head.size()), head);
  ASSERT_GE(console.size(), head.size() + 3);
  std::string comment;
  if (resultComment) {
    comment = *resultComment;
  } else {
    ASSERT_EQ(console.substr(console.size() - 3), " \r\n");
    comment = std::string(
        utf8ToCp866(console.substr(head.size(), console.size() - head.size() - 3)).view());
  }
  EXPECT_EQ(printable(readFile(resultPath)),
            printable(resultFileBytes(exitCode, utf8ToCp866(description).view(), comment)));
}
