// Verdicts, and the final report a verdict asked for becomes.
//
// Codes and their descriptions (the console colour in brackets):
//   0  Ok                 "ok" (light green); but "PE Неверный формат вывода"
//                         (light cyan) with code 2 and the comment "Лишняя
//                         информация в выходном файле" when more than blanks
//                         is left in the output
//   1  WrongAnswer        "WA Неверный ответ" (light red)
//   2  PresentationError  "PE Неверный формат вывода" (light red)
//   3, 4                  not verdicts: a failure "Неверный код результата проверки"
//   5  Fail               "ОШИБКА" (light red)
//   6  PartiallyCorrect   "PC Частично верный ответ" (yellow)
//   7..127, -128..-1      "PC<code - 6> Частично верный ответ" (yellow)
#pragma once

#include <cstdint>

#include "judges/report.h"
#include "text/language.h"
#include "text/text.h"

enum Verdict : std::int8_t {
  Ok = 0,
  WrongAnswer = 1,
  PresentationError = 2,
  Fail = 5,
  PartiallyCorrect = 6,
};

// The final report for the verdict `code` with `comment`, by the table
// above, in `language`; `onlyBlanksLeft` says whether the output holds no
// more than blanks (it matters for Ok alone).  Never fails.
Report decide(int code, const Text& comment, bool onlyBlanksLeft, Language language);
