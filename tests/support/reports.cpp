/*
 * Builds the texts a verdict should produce, so that tests can compare them whole. consoleLine
 * takes its wording from verdictDescription, while resultFileBytes inserts the description it is
 * given unchanged, so its caller converts the encoding.
 */
#include "support/reports.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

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
  // An empty comment keeps both blanks: code 0 gives "ok", two blanks and CR LF.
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
