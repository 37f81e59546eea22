// Byte strings in tests: code page 866 literals and readable failure messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/cp866.h"

// The code page 866 bytes of a UTF-8 literal, as a std::string.
#define CP(s) std::string(std::string_view(cp866(s)))

// `bytes` for a failure message: control bytes and 0x7F as \xHH, a backslash
// doubled, everything else (UTF-8 included) as it is; cut after `limit` bytes.
std::string printable(std::string_view bytes, std::size_t limit = std::string_view::npos);
