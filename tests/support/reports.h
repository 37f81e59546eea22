// What a run of the real checker reports, and the check that it reports a
// verdict the same way on the console and in a result file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What every colour of the console's lines begins with: the escape and the
// bracket of a control sequence.
inline const std::string kEsc = "\x1b[";

// The exit code of a failure ("ОШИБКА"), which only the console shows.
constexpr int kFail = 5;

// The description of a verdict by its exit code, UTF-8 as the console shows
// it: "ok", "WA Неверный ответ", "PE Неверный формат вывода", "ОШИБКА" (5) and
// "PC Частично верный ответ" (6).  Any other code is a test failure.
std::string verdictDescription(int code);

// The console line of a verdict: its description, a blank, the comment, a
// blank and CR LF (all UTF-8).
std::string consoleLine(int code, std::string_view comment);

// The three lines of a result file; the texts in code page 866.
std::string resultFileBytes(int number, std::string_view description, std::string_view comment);

// The bytes of the result file at `path`; nullopt when there is none.
std::optional<std::string> readResultFile(const std::string& path);

// Runs `binary` on `args` twice: reporting on the console, then with the
// result file `resultPath` named (removed first).  The console run must exit
// with `exitCode` and show `console` (UTF-8).  A failure (5) must look the
// same the second time and leave no result file; any other verdict must then
// leave the console empty, exit with 0 and write its three lines, with the
// comment of the console line in code page 866, or `resultComment` when the
// console cannot show it whole.  Both runs must write nothing to standard
// output and end by themselves.
void expectVerdict(const std::string& binary, const std::vector<std::string>& args,
                   const std::string& resultPath, int exitCode, const std::string& console,
                   const std::optional<std::string>& resultComment = std::nullopt);
