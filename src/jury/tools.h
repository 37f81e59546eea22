// The jury's tools: the problem's whole data (solving, verifying, validating
// and generating input lines) with the checker's own rules and arithmetic.
//
// This layer stands above the checker and may use every layer below it: the
// checker's one parser of the given line, its parser of the contestant's
// expression and its tolerant comparison, the reals and their conversions,
// the read streams and quit.
//
// This file: the jury's tools on the command line, chosen by the first
// argument:
//
//   check --solve <input>
//   check --verify <input> <answer>
//   check --verify <folder>
//   check --manifest <folder>
//   check --validate <input>
//   check --judge=kattis --validate < <input>
//   check --judge=ejudge --validate < <input>
//   check --generate [<family> <seed> [<length>]]
//   check --help | -h
//   check --version
//
// Without a judge a tool speaks the native protocol: its usage faults and its
// failures end in quit (a failure, exit 5, on the console), and a tool that
// judges data (--validate, --verify) ends with "ok" and exit 0 when they
// hold.  The tools that make data (--solve, --generate) write it to the
// standard output and exit 0 without a report, and so do the tools that
// describe the program (--help, --version).  A file whose name is one of
// these words is judged by giving it as ./--solve and so on.
#pragma once

#include "judges/protocol.h"
#include "platform/string_view.h"
#include "run/options.h"
#include "run/run.h"
#include "text/language.h"

// What a tool is called with: the program's path, the arguments after the
// word and the options, and the judge of --judge=NAME (nullptr: none).
struct ToolCall {
  const char* program;
  int count;
  const char* const* arguments;
  const JudgeRow* judge;
};

// What `check --help` says of a tool, in code page 866: one sentence in each
// language; a tool with an empty one (another word for a tool described
// before it) is not listed.
struct ToolHelp {
  StringView russian;
  StringView english;

  constexpr StringView in(Language language) const {
    return language == Language::English ? english : russian;
  }
};

// A tool: its word, whether it follows --judge=NAME (for a judge whose row of
// the table of judges has an input validator), its usage (what follows the
// program's name), what runs it in `run`, and its help.  `run` ends in the
// run's quit, or returns when the tool has written its result and the
// process ends with 0.  Its reports are delivered natively, in the language
// of --lang.
struct Tool;
using ToolBody = void (*)(Run& run, const Tool& tool, const ToolCall& call);
struct Tool {
  StringView word;
  bool afterJudge;
  StringView usage;
  ToolBody run;
  ToolHelp help;
};

// Whether the command line may choose a tool: in every build but a single
// source of another judge than the native one, whose arguments are that
// judge's alone.
#if defined(CHECK_FIXED_JUDGE)
constexpr bool kToolsOnCommandLine = StringView(CHECK_FIXED_JUDGE) == StringView("native");
#else
constexpr bool kToolsOnCommandLine = true;
#endif

// What the command line `line` (read once, run/options.h) asks for: the
// tool it names, --help and --version among them (with the judge of
// --judge=NAME where that judge has the tool of its own: its input
// validator), or nullptr: none, so it is a judge's check (run/startup.h).  A
// tool's word is the first argument that is no option (run/options.h);
// options may stand before it and after it, in any order, before the tool's
// own arguments, and mean the same in either place.  Every tool takes --lang;
// --judge=NAME for a judge with an input validator makes --validate that
// judge's validator; any other option (--partial, --judge=NAME before
// another word or naming a judge without a validator) is refused, and so is
// a faulty one: a failure naming it, with the tool's usage line.
const Tool* chosenTool(const CommandLine& line);

// Runs `tool`, the one chosenTool(line) chose, in `run` (a new run) with the
// tool's own arguments of `line`, then ends the process: with the report of
// the run's quit, or with 0.
[[noreturn]] void runChosenTool(Run& run, const Tool& tool, const CommandLine& line);

// Runs the input validator of the judge named `judge` (a row with one) in
// `run`, as the command line --judge=NAME --validate would; never returns.
[[noreturn]] void runInputValidator(Run& run, StringView judge, int argc, const char* const* argv);
