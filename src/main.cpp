// check <input file> <output file> <answer file> [<result file>]
// check --solve | --verify | --validate | --generate ... (the jury's tools)
#include "checker/main_flow.h"
#include "jury/tools.h"
#include "platform/command_line.h"
#include "run/startup.h"

int main(int argc, char** argv) {
  const command_line::Arguments arguments = command_line::utf8Arguments(argc, argv);
#if !defined(CHECK_FIXED_JUDGE)
  int first = 0;
  if (const Tool* tool = chosenTool(arguments.count, arguments.values, first)) {
    tool->run(arguments.values[0], arguments.count - first, arguments.values + first);
  }
#endif
  startup(arguments.count, arguments.values);
  runChecker();
}
