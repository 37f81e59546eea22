// The check program that the end-to-end tests run.
//
// The native end-to-end tests are compiled once and linked into two
// programs: one runs this build's check (or another platform's), the other
// the native single-file program.  Each program names its own in
// tests/e2e/check_binary.cpp, compiled for it alone.
#pragma once

// The path of the check program this test program runs.
const char* checkBinary();
// Whether that program is a build from one source file.
bool checkBinaryIsSingleFile();

#define CHECK_BINARY checkBinary()
