// The text of `check --help`: every mode of the command line with its
// arguments (the native protocol, each judge of the table of judges, each
// tool), the options, the exit codes, in either language.
//
// The text keeps one shape, which tools/man_page.py turns into the manual
// page check.1, so that the page says what the program says:
//   - the first line is the program's name, ": " and what it is;
//   - a heading is a line that starts in the first column and ends with ":";
//     the first heading's items are the usage lines;
//   - an item is a line indented by two spaces (a command line, an option),
//     its description follows on lines indented by six;
//   - a paragraph is lines that start in the first column;
//   - a blank line stands between a heading, a paragraph or a run of items
//     and the next.
// Descriptions and paragraphs are wrapped at 79 columns; usage lines are
// written whole.  The usage lines show their placeholders in English, as
// every usage line of the program does.
#pragma once

#include <cstddef>
#include <string>

#include "jury/tools.h"
#include "text/language.h"
#include "text/text.h"

// The help text for the program named `program` (code page 866, as the usage
// lines show it) in `language`, UTF-8 with LF line ends, listing the tools
// `tools[0..count)` (those with a help of their own, in that order).  A
// build from one source file of the native protocol (CHECK_FIXED_JUDGE)
// takes no options and no judge when it judges, and its text says so.
// Never fails.
std::string helpText(const Tool* tools, std::size_t count, const Text& program, Language language);
