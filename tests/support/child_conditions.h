// What runs the binaries under test besides themselves: the conditions under
// which a limit or a filter set on a child process would fall on something
// else (the sanitizers' run-time, valgrind).
#pragma once

// Whether this test program is built with AddressSanitizer: the binaries
// under test are then too, and their run-time reserves terabytes of address
// space and makes system calls of its own.
bool sanitizedBuild();

// Whether this process runs under valgrind (which then traces the children).
bool underValgrind();
