# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model of g++, package g++-mingw-w64-x86-64-posix).
#
# Every executable is linked statically, so check.exe and the test programs
# need no DLL beyond the system's own (wine finds no missing DLL either).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CHECK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CHECK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CHECK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CHECK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CHECK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
