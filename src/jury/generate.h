// The test generator: input lines of named families, the same bytes for the
// same family, seed and length on every platform.
//
// The randomness is the generator's own (splitmix64 and plain remainders),
// never the standard library's engines or distributions, whose results
// differ between libraries.  Every line is valid (findInputFault accepts it
// with its LF) and has at most the length asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/string_view.h"

// The most characters a generated line has unless a length is asked for.
constexpr std::size_t kLongestLine = 255;

struct GeneratorFamily {
  StringView name;
  StringView description;  // one line, for the jury (ASCII)
  // The line (without its line break) for `seed`, at most `length`
  // characters, `length` being 1 to 255.
  std::string (*make)(std::uint64_t seed, std::size_t length);
};

// Every family, in the order `check --generate` lists them.
extern const GeneratorFamily kGeneratorFamilies[];
extern const std::size_t kGeneratorFamilyCount;

// The family named `name`; nullptr when there is none.
const GeneratorFamily* generatorFamily(StringView name);
