# Build for 32-bit x86 Linux with Debian's g++-i686-linux-gnu (g++-multilib
# cannot be installed beside the aarch64 cross compiler).
#
# Every binary is linked statically: the machine runs static i686 binaries
# natively, with no 32-bit libraries installed.  32-bit x86 has no __int128,
# so the software reals' wide multiply and divide take their portable path.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
