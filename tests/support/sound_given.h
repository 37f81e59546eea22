// The given lines that tests know to be sound, parsed by the checker's one
// parser of them.
#pragma once

#include <string_view>

#include "checker/given_expression.h"

// The items of the sound given line `line`; a faulty line throws
// std::invalid_argument naming the line and the fault's position.
GivenExpression soundGiven(std::string_view line);
