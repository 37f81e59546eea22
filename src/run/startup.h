// Start-up: the command line, the judge's protocol and the three streams.
// (The usage lines are written by tools/judge_lists.py from the table.)
//
//   check <input file> <output file> <answer file> [<result file>]
//   check --judge=kattis [options] <input> <answer> <feedback dir> [options] < <output>
//   check --judge=cms [options] <input> <correct output> <contestant output> [batch|outputonly]
//   check --judge=ejudge [options] <input> <output> <answer> [<info file>]
//   check --judge=polygon [options] <input> <output> <answer>
//   check --judge=dmoj [options] <input> <output> <answer>
//   check --judge=lemon [options] <input> <output> <answer> <full score> <score file>
//                                 <message file>
//   check --judge=hustoj [options] <input> <answer> <user output>
//   check --judge=qduoj [options] <input> <user output>
//   check --judge=uoj [options] <input> <output> <answer>
//   check --judge=judgels [options] <input> <answer> <contestant output>
//   check --judge=boca [options] <team output> <solution output> <input>
//   check --judge=sio2 [options] <input> <output> <answer>
//   check --judge=pc2 [options] <input> <output> <answer> <result file>
//   check --judge=pc2clics [options] <input> <answer> <feedback dir> < <output>
//   check --judge=syzoj [options]
//   check --judge=toph [options]
//   check --judge=sphere [options] < <input> 3< <output> 4< <answer> [5< <source> [6> <debug>
//
// The options (run/options.h: --judge=NAME, --lang=ru|en, --partial=P) come
// first, in any order; for a judge that appends flags of its own after its
// arguments (its row's JudgeFlags: Kattis and DOMjudge) --lang and
// --partial may stand there too, among that judge's own flags.
// The judges, their arguments, what each refuses of them and where its
// jury's answer comes from are the table of judges (judges/judges.h).
// Without --judge the arguments are the native protocol's file names.  A
// source built as one file (CHECK_FIXED_JUDGE defined, the name of a row)
// speaks one judge's protocol and takes that judge's arguments alone (and its
// flags); its language is CHECK_FIXED_LANGUAGE (Russian or English).
#pragma once

#include "run/options.h"
#include "run/run.h"

// Checks the command line, chooses the judge, its arguments and the language
// into `run`'s settings (argument 0 too, whose name HUSTOJ's delivery reads),
// and opens its streams in the order input, output, answer.  `run` is a new
// run.
//
// An unexpected argument (named in the comment: an option repeated or with a
// wrong value, an unknown judge, a CMS task type other than "batch" and
// "outputonly", a lemon full score that is not 1 to 18 decimal digits: what
// the row refuses, the first argument too many) ends the run with a failure
// whose comment is one line ending in the judge's usage line; an unknown
// judge is reported natively, naming it, with a usage line that points to
// `check --help` for the judges' names.  Natively, any other
// number of arguments than 3 or 4 ends the run with a failure whose comment
// is the usage text "Тестирующая программа должна вызываться со следующими
// параметрами:", CR LF, the usage line; with a judge, a missing argument
// ends it with the one-line failure.  A missing output file
// (one that does not exist, or a standard input that was closed) ends the run
// with a presentation error, an output file that exists but cannot be opened
// with a failure "Невозможно открыть файл" naming it (both after the input
// stream is open and before the answer stream is); a missing or unreadable
// input or answer file reads as empty.  A judge whose answer is solved from
// the input (QDUOJ) leaves the answer stream empty and unopened.
//
// Before anything is opened, closed standard streams are replaced by the
// null device (standard_streams::secure), so that no file takes their place.
//
// A write that fails (the console a pipe whose reader is gone, a result file
// beyond the file-size limit) fails as a call and never ends the process.
//
// Every system call of the start-up, and of the run after it, is one that
// the judge's sandbox allows (its row's `calls`: QDUOJ's seccomp rule).
// Under that rule the signals keep their default actions
// (process::surviveFailedWrites), which the judge's standard streams, a
// regular file, never raise.
//
// The arguments must outlive the run.
void startup(Run& run, const CommandLine& line);

// startup() of the command line `argv`, read here.
void startup(Run& run, int argc, const char* const* argv);

// The program's name for the usage text: `path` without everything up to and
// including its last "\" or "/", on every platform (C:\TOOLS\CHECK.EXE shows
// CHECK.EXE on POSIX too).  This is the name's rule alone: paths the checker
// opens keep the platform's separators (platform/path.h).
const char* programName(const char* path);
