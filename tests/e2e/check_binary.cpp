// The check program of one end-to-end test program: compiled for each with
// CHECK_BUILD_BINARY (its path) and, for the single-file one,
// CHECK_BINARY_IS_SINGLE_FILE.
#include "support/check_binary.h"

const char* checkBinary() { return CHECK_BUILD_BINARY; }

bool checkBinaryIsSingleFile() {
#ifdef CHECK_BINARY_IS_SINGLE_FILE
  return true;
#else
  return false;
#endif
}
