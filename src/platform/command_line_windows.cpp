// The command line on Windows: the system's UTF-16 words, as UTF-8.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/utf16_windows.h"

namespace command_line {

Arguments utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (words == nullptr) return {argc, argv};
  static std::vector<std::string> texts;
  static std::vector<const char*> values;
  texts.clear();
  for (int i = 0; i < count; ++i) texts.push_back(utf16::toUtf8(words[i]));
  ::LocalFree(words);
  values.clear();
  for (const std::string& text : texts) values.push_back(text.c_str());
  values.push_back(nullptr);
  return {count, values.data()};
}

}  // namespace command_line
