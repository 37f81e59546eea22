/*
 * Resets the shared state, then checks the argument count and opens the three streams. The reset
 * comes first because quit, which a wrong count or a missing output file leads to, works with the
 * result file name and these streams.
 */
#include "framework/startup.h"

#include "framework/cp866.h"
#include "framework/read_stream.h"
#include "framework/verdict.h"
#include "platform/process_exit.h"

const char* programName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  return name;
}

void startup(int argc, const char* const* argv) {
  process::surviveFailedWrites();
  allowReadPastEnd = false;
  setResultFileName(nullptr);
  for (ReadStream* stream : {&inputStream, &outputStream, &answerStream}) {
    stream->close();
    stream->markEnded();
  }

  const int arguments = argc - 1;
  if (arguments != 3 && arguments != 4) {
    const char* path = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    quit(Fail, Text(cp866("Тестирующая программа должна вызываться со следующими параметрами:")) +
                   "\r\n" + utf8ToCp866(programName(path)) +
                   " <input file> <output file> <answer file> [<result file>]");
  }
  // Set before the opens, so that a missing output file is reported in the result file.
  setResultFileName(arguments == 4 ? argv[4] : nullptr);
  inputStream.open(argv[1], StreamRole::Input);
  outputStream.open(argv[2], StreamRole::Output);
  answerStream.open(argv[3], StreamRole::Answer);
}
