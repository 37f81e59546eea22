// Random given lines for the jury's tools' tests: every operator, zeros,
// numbers of 1 to 30 digits, decimals in the checker's forms, and numbers
// that repeat or nearly repeat one before them (so that differences cancel).
#pragma once

#include <cstdint>
#include <random>
#include <string>

// A valid given line of 1 to `maxNumbers` numbers and at most 255
// characters, drawn from `random`.
std::string randomJuryLine(std::mt19937_64& random, int maxNumbers);
