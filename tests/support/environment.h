// Changing the test process's own environment, the same way on every platform.
#pragma once

// Sets `name` to `value`, replacing an earlier value.
void setEnv(const char* name, const char* value);

// Removes `name` from the environment (nothing happens when it is not set).
void unsetEnv(const char* name);
