#include "support/environment.h"

#include <cstdlib>

#ifdef _WIN32
// An empty value removes the variable there.
void setEnv(const char* name, const char* value) { ::_putenv_s(name, value); }
void unsetEnv(const char* name) { ::_putenv_s(name, ""); }
#else
void setEnv(const char* name, const char* value) { ::setenv(name, value, 1); }
void unsetEnv(const char* name) { ::unsetenv(name); }
#endif
