// The report of a run: the final verdict as quit decides it, once, for every
// judge's protocol to deliver in its own way.
//
// A protocol knows nothing of the task: it maps the kind of the verdict to its
// judge's exit codes, streams and files, and shows the description and the
// comment as they are.
#pragma once

#include <cstdint>

#include "platform/console.h"
#include "platform/string_view.h"
#include "text/language.h"
#include "text/text.h"

struct Report {
  // The final verdict code: 0 accepted, 1 wrong answer, 2 presentation error,
  // 5 failure; every other code is partial credit (6 without points).
  int code = 0;
  Text description;  // e.g. "WA Неверный ответ"
  Text comment;
  console::Colour colour = console::Colour::LightGrey;  // of the description on the console
};

enum class ReportKind : std::uint8_t {
  Accepted,
  WrongAnswer,
  PresentationError,
  PartiallyCorrect,
  Failure
};

constexpr ReportKind kindOf(int code) {
  switch (code) {
    case 0:
      return ReportKind::Accepted;
    case 1:
      return ReportKind::WrongAnswer;
    case 2:
      return ReportKind::PresentationError;
    case 5:
      return ReportKind::Failure;
    default:
      return ReportKind::PartiallyCorrect;
  }
}

// The report of a checker failure with `comment`: code 5, "ОШИБКА" ("FAIL" in
// English), light red.
Report failureReport(const Text& comment, Language language);

// The failure for a report file that could not be written: "Невозможно
// создать файл с результатом проверки " and the file's name `path` (UTF-8).
Report unwritableFileReport(StringView path, Language language);

// What delivering a report left to do: the exit code, and whether it ended as
// a failure (then the streams are left as they are).
struct Delivery {
  int exitCode = 0;
  bool failed = false;
};
