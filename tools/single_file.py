#!/usr/bin/env python3
"""Writes the whole checker as one C++14 source per judge's protocol.

    tools/single_file.py --out DIR [--judge NAME ...] [--language ru|en]
                         [--suffix TEXT] [--check-platform FAMILY PROCESSOR FILE...]
    tools/single_file.py --list-judges

For each judge of the table of judges (src/judges/judges.h, whose rows it
reads; all by default) it writes DIR/check-NAME<suffix>.cpp: the sources of
src/ with every project header put in where it is first included, as the
preprocessor would, and the judge and the default language fixed by two
constants at the top.  --list-judges prints the table's names for the build,
separated by ";" (a CMake list).  Such a file
compiles alone, e.g. `g++ -std=c++14 -O2 check-kattis.cpp`.  With all judges
it also writes DIR/check-validate<suffix>.cpp, the jury's input validator
alone in Kattis's protocol (exit 42 or 43, the input on standard input).

The platform files are taken by the rule the build uses: every
src/platform/*_posix.cpp unless the compiler targets Windows (_WIN32), every
*_windows.cpp when it does; *_x86.cpp on x86-64, *_other.cpp elsewhere; each
kept under the matching #if, so that one file serves every platform; a
platform file without one of these suffixes serves every platform and is
taken as it is.  With
--check-platform the build passes its own choice for the platform it builds
for (family posix or windows, processor x86 or other, then the platform
files it compiles), and the script fails when the rule chooses otherwise.

The project's code is one anonymous namespace of the file (generate says
why), so none of it has external linkage.

One translation unit holds every source, so a name that a source keeps to
itself (in an anonymous namespace, `static`, or a macro it defines) must be
unique across src/: the script fails, naming both files, on any two that
collide, as tools/single_file_names.py states the rule.
"""

import argparse
import pathlib
import re
import sys

import single_file_names

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"

# The table of judges: each row of kJudges opens with the judge's name and
# its title, e.g. {"kattis", "Kattis and DOMjudge (output validator)", ...
JUDGE_TABLE = SRC / "judges" / "judges.h"
JUDGE_ROW = re.compile(r'^\s*\{"([a-z0-9]+)",\s*"([^"]*)",', re.MULTILINE)


def judges():
    """The judges' names and titles, in the table's order."""
    text = JUDGE_TABLE.read_text(encoding="utf-8")
    table = text[text.index("kJudges[] = {"):]
    table = table[:table.index("\n};")]
    rows = dict(JUDGE_ROW.findall(table))
    if not rows:
        sys.exit(f"{JUDGE_TABLE}: no rows found in kJudges")
    return rows


JUDGES = judges()
LANGUAGES = {"ru": "Russian", "en": "English"}

# The folders of src/, from the bottom layer up (as the build has them).
LAYERS = ["platform", "text", "reals", "judges", "run", "checker", "jury"]

# The condition under which a platform file is compiled, by its suffix.
CONDITIONS = {
    "_posix": "!defined(_WIN32)",
    "_windows": "defined(_WIN32)",
    "_x86": "defined(__x86_64__) || defined(_M_X64)",
    "_other": "!(defined(__x86_64__) || defined(_M_X64))",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"\s*$')


def condition_of(path):
    for suffix, condition in CONDITIONS.items():
        if path.stem.endswith(suffix):
            return condition
    return None


def product_sources():
    """The sources in the order they are joined: the layers above the
    platform from the bottom up, the entry point, then the platform files."""
    def cpp(directory):
        return sorted(p for p in (SRC / directory).glob("*.cpp") if not p.stem.endswith("_test"))
    platform = cpp("platform")
    joined = [p for layer in LAYERS[1:] for p in cpp(layer)]
    return joined + [SRC / "main.cpp"], platform


def chosen(platform, family, processor):
    """The platform files the rule takes for one platform."""
    wanted = {"_" + family, "_" + processor}
    return sorted(p.name for p in platform
                  if condition_of(p) is None or any(p.stem.endswith(s) for s in wanted))


SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s*<[^>]+>')
STD_SPECIALIZATION = re.compile(r"^(struct|class) std::")


class Joiner:
    """Puts project headers in where they are first included, and the
    project's code in one anonymous namespace (see generate)."""

    def __init__(self):
        self.seen = set()
        self.lines = []

    def header(self, name):
        path = SRC / name
        if path in self.seen:
            return
        self.seen.add(path)
        self.file(path)

    def file(self, path):
        self.lines.append(f"// ---- {path.relative_to(ROOT).as_posix()}")
        lines = path.read_text(encoding="utf-8").splitlines()
        in_std = False
        for i, line in enumerate(lines):
            if line.strip() == "#pragma once":
                continue
            # A specialization of a standard template (std::numeric_limits),
            # from "template <>" to its closing "};", stands in namespace
            # std's scope: outside the project's namespace.
            following = lines[i + 1] if i + 1 < len(lines) else ""
            if line == "template <>" and STD_SPECIALIZATION.match(following):
                self.lines.append(CLOSE)
                in_std = True
            if in_std and line == "};":
                self.lines += [line, OPEN]
                in_std = False
                continue
            m = INCLUDE.match(line)
            if m:
                self.header(m.group(1))
            elif SYSTEM_INCLUDE.match(line):
                # (a system header at the file's top level, outside the
                # project's namespace, in whatever #if branch it is in)
                self.lines += [CLOSE, line, OPEN]
            else:
                self.lines.append(line)
        self.lines.append("")

    def project_includes(self, path):
        return [m.group(1) for m in map(INCLUDE.match, path.read_text(encoding="utf-8").splitlines())
                if m]


# The input validator's own source: the jury's validator in the protocol of
# the judge named here, written beside the checkers as check-validate.cpp.
VALIDATOR = ("validate", "kattis", "the input validator of Kattis and DOMjudge (input_validators/)")


# The project's code is in one anonymous namespace: every function and
# object then has internal linkage, and the compiler generates no code for
# what the judge's checker never reaches (the jury's tools in a judge's
# source: two thirds of the compile and more than half of the program).
# Its system headers close it around themselves; main, which must be
# global, stands outside.
OPEN = "namespace {"
CLOSE = "}  // namespace"


def generate(judge, language, suffix, sources, platform, validator=False):
    description = VALIDATOR[2] if validator else JUDGES[judge]
    name = VALIDATOR[0] if validator else judge
    out = Joiner()
    out.lines += [
        f"// check for {description}: the whole checker in one C++14 source.",
        "//",
        f"//   g++ -std=c++14 -O2 -static check-{name}{suffix}.cpp -o check",
        "//",
        "// Made from the project's sources by tools/single_file.py (the build",
        "// target single-file); change the project, not this file.  The",
        "// language comes from the compile line (-DCHECK_FIXED_LANGUAGE=English),",
        f"// {LANGUAGES[language]} by default.",
        "",
        "// The language of every message: Russian or English.",
        "#ifndef CHECK_FIXED_LANGUAGE",
        f"#define CHECK_FIXED_LANGUAGE {LANGUAGES[language]}",
        "#endif",
        "// The judge whose protocol this checker speaks (a row of the table of judges).",
        f'#define CHECK_FIXED_JUDGE "{judge}"',
        "",
        "// Files beyond 2 GiB on 32-bit POSIX systems: 64-bit file offsets, chosen",
        "// before the first system header (src/platform/file_posix.cpp).",
        "#if !defined(_WIN32) && !defined(_FILE_OFFSET_BITS)",
        "#define _FILE_OFFSET_BITS 64",
        "#endif",
        "",
    ]
    if validator:
        out.lines += ["// This source is that judge's input validator alone.",
                      "#define CHECK_INPUT_VALIDATOR 1", ""]
    out.lines += [
        "// The checker's own names, all kept to this file (internal linkage):",
        "// what a judge's checker never calls is compiled into nothing, and",
        "// is no warning.",
        "#if defined(__GNUC__)",
        '#pragma GCC diagnostic ignored "-Wunused-function"',
        "#endif",
        "#if defined(__clang__)",
        '#pragma clang diagnostic ignored "-Wunused-const-variable"',
        "#endif",
        OPEN, ""]
    for path in sources:
        if path == SRC / "main.cpp":
            # main is global: the headers it includes go in first, inside.
            for header in out.project_includes(path):
                out.header(header)
            out.lines += [CLOSE, ""]
            out.file(path)
            out.lines += [OPEN, ""]
        else:
            out.file(path)
    # The headers the platform files share go in unconditionally, before the
    # platform files' own conditions.
    for path in platform:
        for header in out.project_includes(path):
            if condition_of(pathlib.Path(header)) is None:
                out.header(header)
    for path in platform:
        condition = condition_of(path)
        if condition is None:
            out.file(path)
            continue
        out.lines.append(f"#if {condition}")
        out.file(path)
        out.lines.append(f"#endif  // {condition}")
        out.lines.append("")
    out.lines.append(CLOSE)
    return "\n".join(out.lines).rstrip("\n") + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path)
    parser.add_argument("--judge", action="append", choices=sorted(JUDGES))
    parser.add_argument("--language", default="ru", choices=sorted(LANGUAGES))
    parser.add_argument("--suffix", default="")
    parser.add_argument("--check-platform", nargs="+", metavar="ARG")
    parser.add_argument("--list-judges", action="store_true",
                        help="print the judges' names, one a line, and write nothing")
    args = parser.parse_args()
    if args.list_judges:
        print(";".join(JUDGES))
        return
    if args.out is None:
        parser.error("--out is required")

    sources, platform = product_sources()
    faults = single_file_names.collisions(
        {p.relative_to(ROOT).as_posix(): p.read_text(encoding="utf-8") for p in sorted(SRC.rglob("*"))
         if p.suffix in (".h", ".cpp") and not p.stem.endswith("_test")})
    if faults:
        sys.exit("The single-file sources join every source of src/ into one translation unit "
                 "(the rule: tools/single_file_names.py):\n" + "\n".join(faults))
    if args.check_platform:
        family, processor, *files = args.check_platform
        mine = chosen(platform, family, processor)
        theirs = sorted(pathlib.Path(f).name for f in files)
        if mine != theirs:
            sys.exit(f"the build takes {theirs} for {family} {processor}, this script {mine}")

    args.out.mkdir(parents=True, exist_ok=True)
    for judge in args.judge or list(JUDGES):
        target = args.out / f"check-{judge}{args.suffix}.cpp"
        text = generate(judge, args.language, args.suffix, sources, platform)
        # Unchanged files keep their time, so that nothing depending on them
        # is built again.
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")
    if not args.judge:
        target = args.out / f"check-{VALIDATOR[0]}{args.suffix}.cpp"
        text = generate(VALIDATOR[1], args.language, args.suffix, sources, platform, validator=True)
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
