#include "jury/verify.h"

#include <algorithm>

#include "checker/comparison.h"
#include "checker/given_expression.h"
#include "checker/main_flow.h"
#include "jury/input_file.h"
#include "jury/solve.h"
#include "jury/validate.h"
#include "platform/directory.h"
#include "platform/file.h"
#include "platform/on_heap.h"
#include "platform/optional.h"
#include "platform/path.h"
#include "platform/string_view.h"
#include "reals/shortest_text.h"
#include "run/read_stream.h"
#include "run/run.h"
#include "run/run_context.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

namespace {

// The first real of the answer file `answer` into `jury`, read as the
// checker reads the jury's answer, and into `more` whether more than blanks
// follows it: by one read stream, not a whole run's three.  False when the
// reading ends the run, its report's comment then in `failure`.  The
// stream's file closes with it, whatever way the reading ends.
bool readAnswerStart(const char* answer, Language language, Extended& jury, bool& more,
                     Text& failure) {
  RunContext context;
  context.settings.language = language;
  const OnHeap<ReadStream> stream(context);
  try {
    stream->open(answer, StreamRole::Answer);
    jury = stream->readReal();
    more = !stream->seekEof();
    return true;
  } catch (const QuitRequest& request) {
    failure = decide(request.verdict, request.comment, false, language).comment;
    return false;
  }
}

}  // namespace

TestVerdict verifyTest(const char* input, const char* answer, Language language) {
  TestVerdict verdict;
  Text failure;
  const Optional<InputPrefix> prefix = readInputPrefix(input, language, failure);
  if (!prefix) {
    verdict.comment = failure;
    return verdict;
  }
  const ValidatedInput validated(prefix->bytes, prefix->more);
  const GivenExpression* const given = validated.expression();
  if (given == nullptr) {
    verdict.comment = Text(cp866("Входной файл: ", "The input file: ").in(language)) +
                      describe(*validated.fault(), language);
    return verdict;
  }
  const Solution solution = solve(*given);

  // An answer file that cannot be opened is named as the checker names an
  // output file that cannot be (the checker would read it as empty).
  {
    const file::Opened opened = file::openForReading(answer);
    if (opened.handle == file::kNoFile) {
      const Text name = utf8ToCp866(answer);
      verdict.comment = opened.missing ? missingFileMessage(name, language)
                                       : unopenableFileMessage(name, language);
      return verdict;
    }
    file::close(opened.handle);
  }

  // The answer's first real, read as the checker reads the jury's answer.
  Extended jury = 0;
  bool more = false;
  if (!readAnswerStart(answer, language, jury, more, verdict.comment)) return verdict;
  if (differs(jury, solution.maximum)) {
    const Text maximum = shortestText(solution.maximum);
    verdict.comment = Text(cp866("В файле ответа ", "The answer file holds ").in(language)) +
                      shortestText(jury) +
                      cp866(", а максимум ", ", but the maximum is ").in(language) + maximum;
    verdict.solution =
        std::string(maximum.data(), maximum.size()) + "\n" + solution.expression + "\n";
    return verdict;
  }
  if (more) {
    // The whole answer file judged as a contestant's output against itself.
    const RunOnHeap run;
    run->settings.language = language;
    const Optional<Report> report = untilQuit(*run, [&] {
      run->inputStream.open(input, StreamRole::Input);
      run->outputStream.open(answer, StreamRole::Output);
      run->answerStream.open(answer, StreamRole::Answer);
      runChecker(*run);
    });
    if (!report || report->code != Ok) {
      verdict.comment = Text(
          cp866("Файл ответа как вывод участника: ", "The answer file as a contestant's output: ")
              .in(language));
      if (report) verdict.comment = verdict.comment + report->description + " " + report->comment;
      return verdict;
    }
  }
  verdict.holds = true;
  return verdict;
}
