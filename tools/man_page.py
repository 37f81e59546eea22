#!/usr/bin/env python3
"""Writes the manual page check.1 from the program's own help, so that the
page says what `check --help` says, and check-package.1 from
`check-package --help` the same way.

    tools/man_page.py --check BIN [--lang en|ru] --out FILE
    tools/man_page.py --check BIN [--lang en|ru] --compare FILE [--render]
    tools/man_page.py --check BIN --command "python3 jury/problem_package.py" ...

With --command, the page is that command's: its `--help` (in English, its
one language) and its `--version` (run with --check BIN, the check whose
version it takes).

It runs `BIN --help --lang=LANG` (as a program named check) and `BIN
--version`, and turns the help's shape (src/jury/help.h) into roff of the
man macros:

  - the first line, "check: what it is", is the NAME section;
  - the first heading ("Usage:") is the SYNOPSIS, its items the usage lines,
    and the paragraphs after them the DESCRIPTION;
  - every other heading is a section of its own name in capitals, its items
    tagged paragraphs (.TP) and its paragraphs plain ones (.PP).

In an item, a word that begins with "-", and the program's name, are bold,
and a placeholder <...> italic without its brackets.  The version, from the
first line of --version, heads the page.

With --compare it fails (exit 1, with a diff and the command that writes the
page again) when FILE is not the page the binary's help makes; with
--render as well, it formats FILE with groff's man macros where groff is
installed and fails on any warning groff gives.
"""

import argparse
import difflib
import os
import pathlib
import re
import shutil
import subprocess
import sys

# The sections the man page has whatever the help calls them, per language.
FIXED_SECTIONS = {
    "en": {"name": "NAME", "synopsis": "SYNOPSIS", "description": "DESCRIPTION",
           "manual": "User Commands"},
    "ru": {"name": "ИМЯ", "synopsis": "ОБЗОР", "description": "ОПИСАНИЕ",
           "manual": "Пользовательские команды"},
}

TOKEN = re.compile(r"<[^<>\s][^<>]*>|[^\s<]+|<")


def escape(text):
    """`text` as roff text: backslashes written \\e, the hyphens of options
    and paths as \\- (so that they copy as the ASCII character), a dash
    between words as an em dash."""
    text = text.replace("\\", "\\e")
    words = []
    for word in text.split(" "):
        if word == "-":
            word = "\\(em"
        elif word.startswith("-") or "--" in word or "/-" in word:
            word = word.replace("-", "\\-")
        words.append(word)
    return " ".join(words)


def line_start(text):
    """A roff text line: one that would begin with a control character is
    protected by \\&."""
    return "\\&" + text if text[:1] in (".", "'") else text


def item_line(text, program):
    """An item or a usage line: options and the program's name bold,
    placeholders <...> italic within their brackets, the spacing kept."""
    def word(match):
        token = match.group(0)
        if token.startswith("<") and token.endswith(">") and len(token) > 2:
            # One placeholder never breaks across lines.
            return "<\\fI" + escape(token[1:-1]).replace(" ", "\\ ") + "\\fR>"
        # An option, bare or within the brackets of an optional part.
        parts = re.match(r"^(\[*)(-[^\]]*)?(.*)$", token)
        if token == program or parts.group(2):
            return (parts.group(1) + "\\fB" + escape(parts.group(2) or token) + "\\fR" +
                    escape(parts.group(3) if parts.group(2) else ""))
        return escape(token)
    return line_start(TOKEN.sub(word, text))


def blocks(help_text):
    """The help's lines after the first as (kind, lines) blocks: "heading",
    "item" (the item line, then its description lines) and "paragraph"."""
    lines = help_text.rstrip("\n").split("\n")[1:]
    result = []
    index = 0
    while index < len(lines):
        line = lines[index]
        if line == "":
            index += 1
        elif line.startswith("  ") and not line.startswith("   "):
            body = [line[2:]]
            index += 1
            while index < len(lines) and lines[index].startswith("      "):
                body.append(lines[index][6:])
                index += 1
            result.append(("item", body))
        elif line.startswith(" "):
            sys.exit(f"help line {index + 2}: indented by neither 2 nor 6: {line!r}")
        elif line.endswith(":") and (index == 0 or lines[index - 1] == ""):
            result.append(("heading", [line[:-1]]))
            index += 1
        else:
            body = []
            while index < len(lines) and lines[index] and not lines[index].startswith(" "):
                body.append(lines[index])
                index += 1
            result.append(("paragraph", body))
    return result


def man_page(help_text, version_text, language):
    sections = FIXED_SECTIONS[language]
    title = help_text.split("\n", 1)[0]
    program, _, summary = title.partition(": ")
    version = version_text.split("\n", 1)[0]
    out = ["'\\\" -*- coding: UTF-8 -*-",
           f".\\\" Written by tools/man_page.py from `{program} --help --lang={language}`; "
           "do not edit.",
           f'.TH {program.upper()} 1 "" "{version}" "{sections["manual"]}"',
           # Names, paths and options are neither hyphenated nor stretched.
           ".nh",
           ".ad l",
           f".SH {sections['name']}",
           f"{program} \\- {escape(summary)}"]
    first_heading = True
    in_synopsis = False
    for kind, lines in blocks(help_text):
        if kind == "heading":
            if first_heading:
                out.append(f".SH {sections['synopsis']}")
                in_synopsis = True
                first_heading = False
            else:
                out.append(f'.SH "{escape(lines[0].upper())}"')
                in_synopsis = False
        elif kind == "item":
            if in_synopsis:
                out.append(item_line(lines[0], program))
                out.append(".br")
            else:
                out.append(".TP")
                out.append(item_line(lines[0], program))
                if len(lines) > 1:
                    out.append(line_start(escape(" ".join(lines[1:]))))
        else:
            if in_synopsis:
                out.append(f".SH {sections['description']}")
                in_synopsis = False
            else:
                out.append(".PP")
            out.append(line_start(escape(" ".join(lines))))
    return "\n".join(out) + "\n"


def run(binary, arguments):
    result = subprocess.run([binary] + arguments, executable=binary, capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{binary} {' '.join(arguments)}: exit {result.returncode}: "
                 f"{result.stderr.decode(errors='replace')}")
    return result.stdout.decode("utf-8")


def help_of(binary, language):
    """`check --help --lang=LANGUAGE` of `binary`, started by the name check,
    as an installed program is."""
    result = subprocess.run(["check", "--help", f"--lang={language}"], executable=binary,
                            capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{binary} --help: exit {result.returncode}")
    return result.stdout.decode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True, help="the check binary")
    parser.add_argument("--lang", default="en", choices=sorted(FIXED_SECTIONS))
    parser.add_argument("--command", help="another command of the install (check-package), as words")
    target = parser.add_mutually_exclusive_group(required=True)
    target.add_argument("--out", type=pathlib.Path)
    target.add_argument("--compare", type=pathlib.Path)
    parser.add_argument("--render", action="store_true")
    args = parser.parse_args()
    if args.command:
        command = args.command.split() + ["--check", args.check]
        help_text = subprocess.run(command + ["--help"], capture_output=True)
        version_text = subprocess.run(command + ["--version"], capture_output=True).stdout.decode("utf-8")
    else:
        # Started by the name check, as an installed program is.
        help_text = subprocess.run(["check", "--help", f"--lang={args.lang}"], executable=args.check,
                                   capture_output=True)
        version_text = run(args.check, ["--version"])
    if help_text.returncode != 0:
        sys.exit(f"{args.command or args.check} --help: exit {help_text.returncode}")
    page = man_page(help_text.stdout.decode("utf-8"), version_text, args.lang)
    if args.out:
        args.out.write_text(page, encoding="utf-8")
        return
    committed = args.compare.read_text(encoding="utf-8")
    if committed != page:
        sys.stdout.writelines(difflib.unified_diff(
            committed.splitlines(True), page.splitlines(True), str(args.compare), "the help's page"))
        here = pathlib.Path(__file__).resolve()
        command = f' --command "{args.command}"' if args.command else ""
        print(f"{args.compare} is not the page of the help; write it again with\n"
              f"  {os.path.relpath(here)} --check {args.check} --lang {args.lang}{command} "
              f"--out {args.compare}")
        sys.exit(1)
    if args.render:
        groff = shutil.which("groff")
        if groff is None:
            print("note: no groff here: the page is not formatted")
            return
        formatted = subprocess.run([groff, "-man", "-Tutf8", "-K", "utf-8", "-ww", "-z",
                                    str(args.compare)], capture_output=True)
        warnings = formatted.stderr.decode(errors="replace")
        if formatted.returncode != 0 or warnings:
            sys.exit(f"groff on {args.compare}: exit {formatted.returncode}\n{warnings}")
    print(f"{args.compare} is the page of `{args.command or 'check'} --help --lang={args.lang}`")


if __name__ == "__main__":
    main()
