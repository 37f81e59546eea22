// The jury's input files as the tools read them: the first bytes, raw, and
// whether the file goes on after them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "jury/validate.h"

struct InputPrefix {
  std::string bytes;  // at most kInputPrefix
  bool more = false;  // the file has more bytes than those
};

// The first bytes of the file `name`, or of the standard input for nullptr.
// Empty when the file cannot be opened or a read fails; `failure` then says
// which ("Отсутствует файл <name>", "Ошибка чтения файла <name>").
std::optional<InputPrefix> readInputPrefix(const char* name, Text& failure);

// The line of a valid input's prefix: its bytes before the line break.
std::string validLine(const InputPrefix& input);
