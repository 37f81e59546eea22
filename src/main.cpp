// check <input file> <output file> <answer file> [<result file>]
// check --judge=NAME ...                                    (run/startup.h)
// check --solve | --verify | --validate | --generate ...   (jury/tools.h)
#include "jury/solved_answer.h"
#include "jury/tools.h"
#include "platform/command_line.h"
#include "run/options.h"
#include "run/run.h"
#include "run/startup.h"

int main(int argc, char** argv) {
  const command_line::Arguments arguments = command_line::utf8Arguments(argc, argv);
  // The one run of the process; its streams' buffers are large.
  static Run run;
#if defined(CHECK_INPUT_VALIDATOR)
  // A single source that is the input validator of its judge alone.
  static_assert(!kToolsOnCommandLine, "the validator's judge takes no tool words");
  runInputValidator(run, CHECK_FIXED_JUDGE, arguments.count, arguments.values);
#else
  // The command line is read once, into what it asks for: a tool (--help
  // and --version among them), or the check of its judge.
  const CommandLine line(arguments.count, arguments.values);
  const Tool* tool = kToolsOnCommandLine ? chosenTool(line) : nullptr;
  if (tool != nullptr) runChosenTool(run, *tool, line);
  endProcessAfter(run, [&] {
    startup(run, line);
    runJudgesCheck(run);
  });
#endif
}
