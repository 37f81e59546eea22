// check <input file> <output file> <answer file> [<result file>]
#include "checker/main_flow.h"
#include "platform/command_line.h"
#include "run/startup.h"

int main(int argc, char** argv) {
  const command_line::Arguments arguments = command_line::utf8Arguments(argc, argv);
  startup(arguments.count, arguments.values);
  runChecker();
}
