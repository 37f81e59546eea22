// Address-space limits for the end-to-end tests: where they mean anything,
// and the tightest one under which a run gives its unlimited result.
#pragma once

#include <string>
#include <vector>

#include "support/run_process.h"

// Why an address-space limit on a child says nothing here (sanitizers,
// Windows, a launcher, valgrind); empty when it applies.
std::string addressSpaceLimitSkipReason();

// The smallest address-space limit, to 4 KiB, under which `binary` with
// `args` ends exactly as `unlimited` did (exit code and standard error); -1
// when it does not even under 1 GiB.
long tightestLimitKib(const std::string& binary, const std::vector<std::string>& args,
                      const ProcessResult& unlimited);
