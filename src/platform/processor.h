// The processor's optional instruction sets that the checker's scans use.
//
// Each answer covers both the processor and the operating system (which must
// save the wider registers on a task switch).  The processor is asked on the
// first call only, so a run that needs no answer never pays for one.
#pragma once

namespace processor {

// AVX2 with BMI1, BMI2 and POPCNT.  False on processors of other families.
bool hasAvx2();

// AVX-512 F and BW with BMI1, BMI2 and POPCNT.  False on processors of other
// families.
bool hasAvx512Bw();

}  // namespace processor
