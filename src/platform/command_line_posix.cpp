/*
 * Passes on the arguments of main unchanged, without copying them.
 */
#include "platform/command_line.h"

namespace command_line {

Arguments utf8Arguments(int argc, char** argv) { return {argc, argv}; }

}  // namespace command_line
