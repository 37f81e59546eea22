// Verdicts and the single way out of a checker run.
//
// Every run ends in `quit`, which turns the requested verdict into the final
// one, reports it on the console (coloured) or in the result file, closes the
// three read streams and ends the process with the verdict's exit code.
//
// Codes and reports:
//   0  Ok                 "ok", light green; but "PE ..." in light cyan with
//                         code 2 when more than blanks is left in the output
//   1  WrongAnswer        "WA Неверный ответ", light red
//   2  PresentationError  "PE Неверный формат вывода", light red
//   3, 4                  not verdicts: a failure "Неверный код результата проверки"
//   5  Fail               "ОШИБКА", light red, then the tone
//   6  PartiallyCorrect   "PC Частично верный ответ", yellow
//   7..127, -128..-1      "PC<code - 6> Частично верный ответ", yellow
//
// With a result file named, the report is its three lines in code page 866
// (".Result Number = ", ".Result Description = ", ".Check Comments = ", each
// ended by CR LF), nothing is shown and the exit code is 0.  A failure never
// reaches the result file: it is always shown on the console and exits with 5.
#pragma once

#include <cstdint>

#include "framework/text.h"

enum Verdict : std::int8_t {
  Ok = 0,
  WrongAnswer = 1,
  PresentationError = 2,
  Fail = 5,
  PartiallyCorrect = 6,
};

// Names the result file; nullptr or an empty name means: report on the
// console.  The name is used whole and must outlive the run.
void setResultFileName(const char* name);

// Reports `verdict` with `comment` and ends the process; never returns.  May
// be entered again from inside itself (a read error while checking that only
// blanks are left); the inner run then ends the process.
[[noreturn]] void quit(Verdict verdict, const Text& comment);
