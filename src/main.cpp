// check <input file> <output file> <answer file> [<result file>]
#include "checker/main_flow.h"
#include "framework/startup.h"

int main(int argc, char** argv) {
  startup(argc, argv);
  runChecker();
}
