/*
 * Maps a verdict code to its report without touching a stream: the caller has already looked at
 * the output and passes the answer as onlyBlanksLeft. Fixed texts are chosen by language here,
 * while the caller's comment goes in as it is.
 */
#include "run/verdict.h"

#include "platform/console.h"
#include "text/cp866.h"
#include "text/integer_text.h"

Report decide(int code, const Text& comment, bool onlyBlanksLeft, Language language) {
  using console::Colour;
  switch (code) {
    case Ok:
      if (onlyBlanksLeft) return Report{Ok, cp866("ok"), comment, Colour::LightGreen};
      // Light cyan sets this case apart from a PresentationError asked for directly, which is
      // light red.
      return Report{
          PresentationError,
          cp866("PE Неверный формат вывода", "PE Wrong output format").in(language),
          cp866("Лишняя информация в выходном файле", "Extra data in the output file").in(language),
          Colour::LightCyan};
    case WrongAnswer:
      return Report{code, cp866("WA Неверный ответ", "WA Wrong answer").in(language), comment,
                    Colour::LightRed};
    case PresentationError:
      return Report{code, cp866("PE Неверный формат вывода", "PE Wrong output format").in(language),
                    comment, Colour::LightRed};
    // The caller's comment is dropped for these codes.
    case 3:
    case 4:
      return failureReport(
          Text(cp866("Неверный код результата проверки", "Invalid verdict code").in(language)),
          language);
    case Fail:
      return failureReport(comment, language);
    default: {
      // The score is the code less 6, so 20 gives "PC14".
      const Text points = code == PartiallyCorrect ? Text() : decimalText(code - 6);
      return Report{code,
                    Text("PC") + points +
                        cp866(" Частично верный ответ", " Partially correct answer").in(language),
                    comment, Colour::Yellow};
    }
  }
}
