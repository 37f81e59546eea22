// UTF-8 and UTF-16, for the Windows side of the platform layer: the checker's
// own names and texts are UTF-8, the system's are UTF-16.
#pragma once

#include <string>

#include "platform/string_view.h"

namespace utf16 {

// `utf8` as UTF-16.  A malformed sequence becomes U+FFFD.
std::wstring fromUtf8(StringView utf8);

// The NUL-terminated `wide` as UTF-8.  An unpaired surrogate becomes U+FFFD.
std::string toUtf8(const wchar_t* wide);

}  // namespace utf16
