// Verifying the jury's tests: every answer file holds the true maximum, and
// an answer that shows an expression is one the checker accepts.
#pragma once

#include <string>

#include "text/language.h"
#include "text/text.h"

struct TestVerdict {
  bool holds = false;
  Text comment;  // why it does not hold
  // When the answer's value is wrong: the solution (--solve's two lines).
  std::string solution;
};

// Verifies the test of input file `input` and answer file `answer` (names
// as given; they must outlive the call):
//   the input must be valid ("Входной файл: " + the fault);
//   the answer file must open ("Отсутствует файл <answer>" when it does not
//   exist, "Невозможно открыть файл <answer>" when it cannot be opened, as
//   the checker names an output file);
//   the answer's first real J (read as the checker reads the jury's answer;
//   its faults are the comment) must not differ from the true maximum M
//   ("В файле ответа J, а максимум M", the solution given too);
//   when the answer holds more than blanks after J, the whole file judged
//   as a contestant's output against itself must be accepted ("Файл ответа
//   как вывод участника: " + the verdict and its comment).
// The comments are in `language`.  The answer's first real is read by one
// read stream, not a whole run; the whole answer judged runs in a run of its
// own.
TestVerdict verifyTest(const char* input, const char* answer, Language language);
