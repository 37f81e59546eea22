/*
 * Ends a run by settling the verdict, telling it and leaving the process. quit passes one QuitRun
 * through report, which fills in the description and may change the code and comment, so the
 * result file and the exit code must come after it. The result file name is shared state: while it
 * is set, show prints nothing, and fail clears it to turn the rest of the run to the console.
 */
#include "framework/verdict.h"

#include <cstddef>
#include <string_view>

#include "framework/cp866.h"
#include "framework/read_stream.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/process_exit.h"

namespace {

// The result file, used whole; empty means the console.
const char* resultFileName = "";

bool resultFileNamed() { return *resultFileName != '\0'; }

// The state of one run of quit.
struct QuitRun {
  int code;
  Text comment;
  Text description;
};

using console::Colour;

void show(QuitRun& run, Colour colour, const Text& text) {
  // Kept even when nothing is printed, since writeResultFile needs it.
  run.description = text;
  if (resultFileNamed()) return;
  char screen[kScreenBytesPerChar * Text::kCapacity];
  console::show(colour, std::string_view(screen, toScreenUtf8(text, screen)));
}

void fail(QuitRun& run, const Text& text) {
  resultFileName = "";
  run.code = Fail;
  run.comment = text;
  show(run, Colour::LightRed, cp866("ОШИБКА"));
  console::tone();
}

// The signed decimal text of `value`, without padding.
Text decimalText(int value) {
  char digits[12];
  int n = 0;
  // Negated as unsigned, because the lowest int has no positive counterpart: -2147483648 gives
  // 2147483648.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text;
  if (value < 0) text.append('-');
  while (n > 0) text.append(digits[--n]);
  return text;
}

void report(QuitRun& run) {
  switch (run.code) {
    case Ok:
      // An Ok verdict stands only if the output has no further content; otherwise it becomes a
      // presentation error with its own comment.
      if (outputStream.seekEof()) {
        show(run, Colour::LightGreen, cp866("ok"));
      } else {
        show(run, Colour::LightCyan, cp866("PE Неверный формат вывода"));
        run.code = PresentationError;
        run.comment = cp866("Лишняя информация в выходном файле");
      }
      break;
    case WrongAnswer:
      show(run, Colour::LightRed, cp866("WA Неверный ответ"));
      break;
    case PresentationError:
      show(run, Colour::LightRed, cp866("PE Неверный формат вывода"));
      break;
    case 3:
    case 4:
      fail(run, cp866("Неверный код результата проверки"));
      break;
    case Fail:
      fail(run, run.comment);
      break;
    default: {
      // Other codes carry points offset by 6: code 56 shows as "PC50".
      const Text points = run.code == PartiallyCorrect ? Text() : decimalText(run.code - 6);
      show(run, Colour::Yellow, Text("PC") + points + cp866(" Частично верный ответ"));
    }
  }
}

// Writes the three lines; returns false when any step failed.
bool writeResultFile(const QuitRun& run) {
  // Each part is at most 255 characters, so the file fits comfortably.
  char content[3 * (32 + Text::kCapacity)];
  std::size_t size = 0;
  const auto put = [&](std::string_view s) {
    for (char c : s) content[size++] = c;
  };
  put(".Result Number = ");
  put(decimalText(run.code));
  put("\r\n.Result Description = ");
  put(run.description);
  put("\r\n.Check Comments = ");
  put(run.comment);
  put("\r\n");
  return file::writeWhole(resultFileName, std::string_view(content, size));
}

}  // namespace

void setResultFileName(const char* name) { resultFileName = name == nullptr ? "" : name; }

void quit(Verdict verdict, const Text& comment) {
  QuitRun run{verdict, comment, Text()};
  report(run);
  bool wroteResultFile = false;
  if (resultFileNamed()) {
    const char* name = resultFileName;
    if (writeResultFile(run)) {
      wroteResultFile = true;
    } else {
      fail(run, Text(cp866("Невозможно создать файл с результатом проверки ")) + utf8ToCp866(name));
    }
  }
  // Tested afresh, not as an else: a failed write has cleared the name, and its comment must still
  // be shown.
  if (!resultFileNamed()) show(run, Colour::LightGrey, Text(" ") + run.comment + " \r\n");
  if (run.code == Fail) process::exitProcess(Fail);
  inputStream.close();
  outputStream.close();
  answerStream.close();
  // With a written result file the exit code is 0 even for a wrong answer; otherwise it is the
  // verdict's code.
  process::exitProcess(wroteResultFile ? 0 : run.code);
}
