// Test-only, Windows: console_probe <report> <start attributes> <program> <arguments>...
//
// Clears its console to blanks in the given start attributes (hexadecimal),
// runs the program in the same console with standard output and standard
// error on it, and writes to <report> (UTF-8) what the program left there:
//
//   exit <code>
//   attributes <the console's attributes afterwards, hexadecimal>
//   cursor <column> <row>
//   then for each row up to the cursor's: its characters, and on the next
//   line its attributes, two hexadecimal digits per cell; both stop after the
//   last cell that is not a blank in the start attributes.
//
// Exits with 0, or 100 when there is no console or the program cannot run.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

// One word of a command line, quoted as CommandLineToArgvW reads it back.
std::wstring quoted(const std::wstring& word) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

std::string hex(unsigned value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (int i = digits - 1; i >= 0; --i) out += kDigits[(value >> (4 * i)) & 15];
  return out;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 4) return 100;
  const WORD start = static_cast<WORD>(std::wcstoul(argv[2], nullptr, 16));

  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE screen =
      ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (screen == INVALID_HANDLE_VALUE || !::GetConsoleScreenBufferInfo(screen, &info)) return 100;
  const SHORT width = info.dwSize.X;
  const DWORD cells = static_cast<DWORD>(width) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  ::FillConsoleOutputCharacterW(screen, L' ', cells, COORD{0, 0}, &done);
  ::FillConsoleOutputAttribute(screen, start, cells, COORD{0, 0}, &done);
  ::SetConsoleCursorPosition(screen, COORD{0, 0});
  ::SetConsoleTextAttribute(screen, start);

  std::wstring command;
  for (int i = 3; i < argc; ++i) command += (i > 3 ? L" " : L"") + quoted(argv[i]);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = screen;
  startup.hStdError = screen;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return 100;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process.hProcess, &code);

  ::GetConsoleScreenBufferInfo(screen, &info);
  std::string report = "exit " + std::to_string(code) + "\n";
  report += "attributes " + hex(info.wAttributes, 2) + "\n";
  report += "cursor " + std::to_string(info.dwCursorPosition.X) + " " +
            std::to_string(info.dwCursorPosition.Y) + "\n";
  for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
    std::wstring text(static_cast<std::size_t>(width), L' ');
    std::vector<WORD> attributes(static_cast<std::size_t>(width), start);
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(width), COORD{0, row},
                                  &read);
    ::ReadConsoleOutputAttribute(screen, attributes.data(), static_cast<DWORD>(width),
                                 COORD{0, row}, &read);
    std::size_t used = text.size();
    while (used > 0 && text[used - 1] == L' ' && attributes[used - 1] == start) --used;
    report += utf8(text.substr(0, used)) + "\n";
    for (std::size_t i = 0; i < used; ++i) report += hex(attributes[i], 2);
    report += "\n";
  }
  FILE* out = ::_wfopen(argv[1], L"wb");
  if (out == nullptr) return 100;
  std::fwrite(report.data(), 1, report.size(), out);
  std::fclose(out);
  return 0;
}
