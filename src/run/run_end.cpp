/*
 * Turns the verdict asked for into the final report, shows it to the hook if one is set, delivers
 * it and leaves the process. The hook and the three streams are shared state rather than
 * arguments, so a hook sees the report only if it was set before quit is called.
 */
#include "judges/judges.h"
#include "judges/report.h"
#include "platform/process_exit.h"
#include "run/read_stream.h"
#include "run/verdict.h"
#include "text/integer_text.h"
#include "text/language.h"

namespace {

using console::Colour;

// The final verdict, its description and comment for the requested one.
Report decide(int code, const Text& comment) {
  switch (code) {
    case Ok:
      // The output stream is read only for Ok; leftover data turns Ok into PresentationError and
      // drops the caller's comment.
      if (outputStream.seekEof()) return Report{Ok, cp866("ok"), comment, Colour::LightGreen};
      return Report{PresentationError, cp866("PE Неверный формат вывода", "PE Wrong output format"),
                    cp866("Лишняя информация в выходном файле", "Extra data in the output file"),
                    Colour::LightCyan};
    case WrongAnswer:
      return Report{code, cp866("WA Неверный ответ", "WA Wrong answer"), comment, Colour::LightRed};
    case PresentationError:
      return Report{code, cp866("PE Неверный формат вывода", "PE Wrong output format"), comment,
                    Colour::LightRed};
    case 3:
    case 4:
      return failureReport(cp866("Неверный код результата проверки", "Invalid verdict code"));
    case Fail:
      return failureReport(comment);
    default: {
      // Code 10 gives "PC4", code -1 gives "PC-7"; PartiallyCorrect itself shows no number.
      const Text points = code == PartiallyCorrect ? Text() : decimalText(code - 6);
      return Report{
          code, Text("PC") + points + cp866(" Частично верный ответ", " Partially correct answer"),
          comment, Colour::Yellow};
    }
  }
}

ReportHook reportHook = nullptr;

}  // namespace

void setReportHook(ReportHook hook) { reportHook = hook; }

void quit(Verdict verdict, const Text& comment) {
  const Report report = decide(verdict, comment);
  // The hook runs before delivery, so it gets the report even when delivery fails.
  if (reportHook != nullptr) reportHook(report);
  const Delivery delivery = deliver(report);
  // A failed delivery exits here, before the streams are closed.
  if (delivery.failed) process::exitProcess(delivery.exitCode);
  inputStream.close();
  outputStream.close();
  answerStream.close();
  process::exitProcess(delivery.exitCode);
}
