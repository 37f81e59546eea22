// Processor features of families without the x86 extensions.
#include "platform/processor.h"

namespace processor {

bool hasAvx2() { return false; }
bool hasAvx512Bw() { return false; }

}  // namespace processor
