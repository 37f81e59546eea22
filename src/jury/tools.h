// The jury's tools on the command line, chosen by the first argument:
//
//   check --solve <input>
//   check --verify <input> <answer>
//   check --verify <folder>
//   check --validate <input>
//   check --judge=kattis --validate < <input>
//   check --judge=ejudge --validate < <input>
//   check --generate [<family> <seed> [<length>]]
//
// Without a judge a tool speaks the native protocol: its usage faults and its
// failures end in quit (a failure, exit 5, on the console), and a tool that
// judges data (--validate, --verify) ends with "ok" and exit 0 when they
// hold.  The tools that make data (--solve, --generate) write it to the
// standard output and exit 0 without a report.  A file whose name is one of
// these words is judged by giving it as ./--solve and so on.
#pragma once

#include <string_view>

#include "run/run.h"

// A tool: its word, the judge option that must come before it (empty for
// none), its usage (what follows the program's name), and what runs it in
// `run` with the arguments after the word.  `run` ends in the run's quit, or
// returns when the tool has written its result and the process ends with 0.
struct Tool;
using ToolBody = void (*)(Run& run, const Tool& tool, const char* program, int count,
                          const char* const* arguments);
struct Tool {
  std::string_view word;
  std::string_view judge;
  std::string_view usage;
  ToolBody run;
};

// Whether the command line may choose a tool: in every build but a single
// source of another judge than the native one, whose arguments are that
// judge's alone.
#if defined(CHECK_FIXED_JUDGE)
inline constexpr bool kToolsOnCommandLine = std::string_view(CHECK_FIXED_JUDGE) == "native";
#else
inline constexpr bool kToolsOnCommandLine = true;
#endif

// The tool that the command line `argv` (argument 0 the program) asks for,
// with the index of its first argument in `first`; nullptr when it asks for
// no tool, which makes it a run of the checker.  A tool's word is argument 1,
// or argument 2 after a judge that the tool serves ("--judge=kattis" and
// "--judge=ejudge" before "--validate").
const Tool* chosenTool(int argc, const char* const* argv, int& first);

// The tool with word `word` after the judge option `judge` (empty for none);
// nullptr when there is none.
const Tool* toolFor(std::string_view judge, std::string_view word);

// Runs `tool` in `run` (a new run) with the arguments from `argv[first]` on,
// then ends the process: with the report of the run's quit, or with 0.
[[noreturn]] void runTool(Run& run, const Tool& tool, int argc, const char* const* argv,
                          int first);
