// Verdicts and the single way out of a checker run.
//
// Every run ends in `quit`, which decides the final verdict once: the code,
// the description and the comment.  The run's judge (judges.h)
// then delivers them, the streams are closed (not after a failure) and the
// process ends with the exit code the protocol gives.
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
#include "text/text.h"

enum Verdict : std::int8_t {
  Ok = 0,
  WrongAnswer = 1,
  PresentationError = 2,
  Fail = 5,
  PartiallyCorrect = 6,
};

// Reports `verdict` with `comment` and ends the process; never returns.  May
// be entered again from inside itself (a read error while checking that only
// blanks are left); the inner run then ends the process.
[[noreturn]] void quit(Verdict verdict, const Text& comment);

// Called by quit with the final report instead of delivering it, for a tool
// that judges many files in one process and reports each itself.  It must not
// return (it throws, and the tool catches that around the run); the streams
// are left as they are.  Installed with a hook, removed with nullptr.
using ReportHook = void (*)(const Report& report);
void setReportHook(ReportHook hook);
