// The jury's input files as the tools read them: the first bytes, raw, and
// whether the file goes on after them.
#pragma once

#include <cstddef>
#include <string>

#include "jury/validate.h"
#include "platform/optional.h"
#include "text/language.h"
#include "text/text.h"

struct InputPrefix {
  std::string bytes;  // at most kInputPrefix
  bool more = false;  // the file has more bytes than those
};

// The first bytes of the file `name`, or of the standard input for nullptr.
// Empty when the file cannot be opened or a read fails; `failure` then says
// which, in `language`, as the checker's streams say it: "Отсутствует файл
// <name>" (no such file), "Невозможно открыть файл <name>" (it exists but
// cannot be opened), "Ошибка чтения файла (<name>)".
Optional<InputPrefix> readInputPrefix(const char* name, Language language, Text& failure);
