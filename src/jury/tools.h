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

#include "judges/protocol.h"
#include "platform/string_view.h"
#include "run/run.h"

// What a tool is called with: the program's path, the arguments after the
// word and the options, and the judge of --judge=NAME (nullptr: none).
struct ToolCall {
  const char* program;
  int count;
  const char* const* arguments;
  const JudgeRow* judge;
};

// A tool: its word, whether it follows --judge=NAME (for a judge whose row of
// the table of judges has an input validator), its usage (what follows the
// program's name), and what runs it in `run`.  `run` ends in the run's quit,
// or returns when the tool has written its result and the process ends with
// 0.  Its reports are delivered natively, in the language of --lang.
struct Tool;
using ToolBody = void (*)(Run& run, const Tool& tool, const ToolCall& call);
struct Tool {
  StringView word;
  bool afterJudge;
  StringView usage;
  ToolBody run;
};

// Whether the command line may choose a tool: in every build but a single
// source of another judge than the native one, whose arguments are that
// judge's alone.
#if defined(CHECK_FIXED_JUDGE)
constexpr bool kToolsOnCommandLine = StringView(CHECK_FIXED_JUDGE) == StringView("native");
#else
constexpr bool kToolsOnCommandLine = true;
#endif

// Runs the tool that the command line `argv` (argument 0 the program) asks
// for in `run` (a new run), then ends the process: with the report of the
// run's quit, or with 0.  A tool's word is the first argument that is no
// option (run/options.h); options may stand before it and after it, before
// the tool's own arguments.  A tool that follows a judge (--validate) is
// chosen after --judge=NAME for a judge with an input validator, the others
// without --judge.  A faulty option ends the tool with a failure naming it.
// Returns when the command line asks for no tool, which makes it a run of the
// checker.
void runChosenTool(Run& run, int argc, const char* const* argv);

// Runs the input validator of the judge named `judge` (a row with one) in
// `run`, as the command line --judge=NAME --validate would; never returns.
[[noreturn]] void runInputValidator(Run& run, StringView judge, int argc, const char* const* argv);
