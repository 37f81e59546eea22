// The platform this program was built for, as `check --version` names it:
// the operating system and the processor family, chosen by the compiler's
// predefined macros.  Constants only; nothing here asks the running machine.
#pragma once

#include "platform/string_view.h"

namespace target {

// The operating system: "Linux", "Windows", "macOS", "FreeBSD", "OpenBSD",
// "NetBSD", or "another system" for any other.
#if defined(_WIN32)
constexpr StringView kOperatingSystem = "Windows";
#elif defined(__linux__)
constexpr StringView kOperatingSystem = "Linux";
#elif defined(__APPLE__)
constexpr StringView kOperatingSystem = "macOS";
#elif defined(__FreeBSD__)
constexpr StringView kOperatingSystem = "FreeBSD";
#elif defined(__OpenBSD__)
constexpr StringView kOperatingSystem = "OpenBSD";
#elif defined(__NetBSD__)
constexpr StringView kOperatingSystem = "NetBSD";
#else
constexpr StringView kOperatingSystem = "another system";
#endif

// The processor family: "x86-64", "x86" (32-bit), "aarch64", "arm" (32-bit),
// "riscv64", "ppc64", "s390x", or "another processor" for any other.
#if defined(__x86_64__) || defined(_M_X64)
constexpr StringView kProcessor = "x86-64";
#elif defined(__i386__) || defined(_M_IX86)
constexpr StringView kProcessor = "x86";
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr StringView kProcessor = "aarch64";
#elif defined(__arm__) || defined(_M_ARM)
constexpr StringView kProcessor = "arm";
#elif defined(__riscv) && __riscv_xlen == 64
constexpr StringView kProcessor = "riscv64";
#elif defined(__powerpc64__)
constexpr StringView kProcessor = "ppc64";
#elif defined(__s390x__)
constexpr StringView kProcessor = "s390x";
#else
constexpr StringView kProcessor = "another processor";
#endif

}  // namespace target
