#!/usr/bin/env python3
"""Writes every list that repeats the table of judges, from the table itself
and the judges' own pages, so that a judge is added in one place.

    tools/judge_lists.py                 write the lists again
    tools/judge_lists.py --compare       fail (exit 1, with a diff) where a
                                         committed list is not the table's
    tools/judge_lists.py --check BIN     also write the manual pages from
                                         BIN's help (tools/man_page.py)

What it reads:
  - src/judges/judges.h, a row per judge: its name, title, usage line and
    flags (the help of a row's flags kNAMEFlags is the literal kNAMEFlagsHelp
    = cp866Constant("русский", "English") in a source of src/judges/);
  - docs/judges/*.md, each page's comment lines after its title:
        <!-- judge: ROW -->                the row whose protocol it describes
        <!-- list: TEXT -->                its name in the judges' list
        <!-- readme: NAME | RUN AS -->     its row in the README's table
        <!-- verdicts: CELLS -->           its row(s) in the table of verdicts
        <!-- compile: CELLS -->            its row(s) in the table of compile lines
        <!-- package: CELLS -->            its row(s) in the table of packages
    (a page's place in the lists is its row's, then its file name's order
    within the row: the page named as the row first).

What it writes (each between the lines that bound it, which stay):
  - src/run/startup.h: the usage lines;
  - tests/e2e/help_test.cpp: the judges' items of --help, in English and
    in Russian, as src/jury/help.cpp writes them;
  - docs/judges/README.md: the judges' list, the command lines, the table
    of verdicts, the single-file sources' listing, and the table of compile
    lines (after the pages' rows, those of the compilers that are no judge
    of the table stay: the rows that name no check-NAME.cpp of a row), and
    the table of packages;
  - README.md: the table of judges;
  - with --check BIN, docs/check.1 and docs/check.ru.1.
"""

import argparse
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
JUDGE_TABLE = ROOT / "src" / "judges" / "judges.h"
PAGES = ROOT / "docs" / "judges"

ROW = re.compile(r'^\s*\{"([a-z0-9]+)",\s*"([^"]*)",\s*"([^"]*)",\s*\{[^}]*\},\s*\d+,\s*\d+,'
                 r'\s*\w+,\s*(&\w+|nullptr),', re.M)
LITERALS = r'((?:\s*"(?:[^"\\]|\\.)*")+)'
META = re.compile(r"^<!-- (judge|list|readme|verdicts|compile|package): (.*) -->$", re.M)

# --help's layout (src/jury/help.cpp).
HELP_WIDTH = 79
ITEM_INDENT = 2
DESCRIPTION_INDENT = 6
# The usage lines' width in startup.h's comment.
COMMENT_WIDTH = 100
OPTIONS_USAGE = " [--lang=ru|en] [--partial=P]"


def c_literals(text):
    """The value of adjacent C string literals (only \\" and \\\\ escaped)."""
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    return "".join(re.sub(r"\\(.)", r"\1", part) for part in parts)


def rows():
    """The table's rows: dicts of name, title, usage and flags' help (or None)."""
    table = JUDGE_TABLE.read_text(encoding="utf-8")
    found = []
    for name, title, usage, flags in ROW.findall(table):
        help_text = None
        if flags != "nullptr":
            literal = re.compile(r"constexpr auto " + flags[1:] + r"Help\s*=\s*cp866Constant\(" +
                                 LITERALS + r"\s*," + LITERALS + r"\)")
            for source in sorted((ROOT / "src" / "judges").glob("*.cpp")):
                match = literal.search(source.read_text(encoding="utf-8"))
                if match:
                    help_text = {"ru": c_literals(match.group(1)), "en": c_literals(match.group(2))}
            if help_text is None:
                sys.exit(f"{JUDGE_TABLE}: no {flags[1:]}Help = cp866Constant(...) in src/judges/")
        found.append({"name": name, "title": title, "usage": usage, "flags": help_text})
    if not found or found[0]["name"] != "native":
        sys.exit(f"{JUDGE_TABLE}: no rows, or the first is not the native one")
    return found


def pages(table):
    """The judges' pages in the lists' order: dicts of page, row and the
    comment lines' values."""
    order = {row["name"]: index for index, row in enumerate(table)}
    found = []
    for path in sorted(PAGES.glob("*.md")):
        if path.name == "README.md":
            continue
        meta = {"page": path.stem, "verdicts": [], "compile": [], "package": []}
        for key, value in META.findall(path.read_text(encoding="utf-8")):
            if key in ("verdicts", "compile", "package"):
                meta[key].append(value)
            else:
                meta[key] = value
        missing = [key for key in ("judge", "list", "readme") if key not in meta]
        if missing:
            sys.exit(f"{path}: no <!-- {missing[0]}: ... --> line")
        if meta["judge"] not in order:
            sys.exit(f"{path}: judge {meta['judge']} is no row of {JUDGE_TABLE}")
        meta["readme"] = [cell.strip() for cell in meta["readme"].split(" | ", 1)]
        found.append(meta)
    found.sort(key=lambda p: (order[p["judge"]], p["page"] != p["judge"], p["page"]))
    rows_with_pages = {p["judge"] for p in found}
    for row in table:
        if row["name"] not in rows_with_pages:
            sys.exit(f"the judge {row['name']} has no page in {PAGES} (<!-- judge: ... -->)")
    return found


def usage_with_flags(row):
    """A row's arguments as the docs show them: its flags after its arguments."""
    usage = row["usage"]
    if row["flags"] is None:
        return usage
    at = usage.find(" < ")
    return usage + " [<flags>]" if at < 0 else usage[:at] + " [<flags>]" + usage[at:]


def wrapped(text, indent, width):
    """src/jury/help.cpp's wrapping of an item's description."""
    lines, line = [], ""
    for word in text.split(" "):
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = ""
        line = " " * indent + word if not line else line + " " + word
    lines.append(line)
    return lines


def help_items(table, language):
    out = []
    for row in table[1:]:
        out.append(" " * ITEM_INDENT + "--judge=" + row["name"] + row["usage"])
        description = row["title"] + (row["flags"][language] if row["flags"] else "")
        out.extend(wrapped(description, DESCRIPTION_INDENT, HELP_WIDTH))
    return out


def usage_lines(table):
    out = []
    for row in table:
        if row["name"] == "native":
            out.append("//   check" + row["usage"])
            continue
        start = f"//   check --judge={row['name']} [options]"
        usage = usage_with_flags(row).replace(" [<flags>]", " [options]")
        line = start
        for word in re.findall(r" (?:<[^>]*>|\S+)", usage):
            if len(line) + len(word) > COMMENT_WIDTH:
                out.append(line)
                line = "//" + " " * (len(start) - 2)
            line += word
        out.append(line)
    return out


def judges_list(table, judge_pages):
    out = ["| judge | page | `--judge=` | single source |", "|---|---|---|---|"]
    for page in judge_pages:
        option = "none" if page["judge"] == "native" else f"`{page['judge']}`"
        out.append(f"| {page['list']} | [{page['page']}.md]({page['page']}.md) | {option} | "
                   f"`check-{page['judge']}.cpp` |")
    return out


def command_lines(table):
    width = max(len(row["name"]) for row in table[1:])
    return ["```"] + [f"check --judge={row['name']:<{width}}{OPTIONS_USAGE}{usage_with_flags(row)}"
                      for row in table[1:]] + ["```"]


def verdicts(judge_pages):
    out = ["| judge | accepted | wrong answer, presentation error | partially correct | failure "
           "| message |", "|---|---|---|---|---|---|"]
    for page in judge_pages:
        out.extend(f"| {cells} |" for cells in page["verdicts"])
    return out


def single_files(table):
    """What `ls` shows of the installed single-file sources."""
    names = [f"check-{row['name']}.cpp" for row in table] + ["check-validate.cpp", "english"]
    return sorted(names)


COMPILE_HEADER = "| judge | the judge's compile line | source |"


def compile_lines(text, path, table, judge_pages):
    """The table of compile lines: the pages' rows, then those the table has
    of compilers that are no row's (they name no row's source)."""
    lines = text.split("\n")
    if COMPILE_HEADER not in lines:
        sys.exit(f"{path}: no table {COMPILE_HEADER!r}")
    at = lines.index(COMPILE_HEADER) + 2
    sources = [f"`check-{row['name']}.cpp`" for row in table]
    kept = []
    while at < len(lines) and lines[at].startswith("|"):
        if not any(source in lines[at].rsplit(" | ", 1)[-1] for source in sources):
            kept.append(lines[at])
        at += 1
    return [COMPILE_HEADER, "|---|---|---|"] + [
        f"| {cells} |" for page in judge_pages for cells in page["compile"]] + kept


PACKAGES_HEADER = "| folder | upload | where |"


def packages_table(judge_pages):
    return [PACKAGES_HEADER, "|---|---|---|"] + [
        f"| {cells} |" for page in judge_pages for cells in page["package"]]


def readme_table(judge_pages):
    out = ["| judge | run as | page |", "|---|---|---|"]
    for page in judge_pages:
        name, run = page["readme"]
        link = f"docs/judges/{page['page']}.md"
        out.append(f"| {name} | {run} | [{link}]({link}) |")
    return out


def replaced(text, path, start, end, lines, kept=0):
    """`text` with the lines after the one that starts with `start` and the
    `kept` lines after it, up to the first line after them that `end`
    matches, replaced by `lines`."""
    all_lines = text.split("\n")
    try:
        first = next(i for i, line in enumerate(all_lines) if line.startswith(start))
    except StopIteration:
        sys.exit(f"{path}: no line starting {start!r}")
    try:
        first += kept
        last = next(i for i in range(first + 1, len(all_lines)) if end(all_lines[i]))
    except StopIteration:
        sys.exit(f"{path}: nothing ends the list after {start!r}")
    return "\n".join(all_lines[:first + 1] + lines + all_lines[last:])


def table_at(text, path, header, lines):
    """`text` with the markdown table that begins with the line `header`
    replaced by `lines`."""
    all_lines = text.split("\n")
    if header not in all_lines:
        sys.exit(f"{path}: no table {header!r}")
    first = all_lines.index(header)
    last = first
    while last < len(all_lines) and all_lines[last].startswith("|"):
        last += 1
    return "\n".join(all_lines[:first] + lines + all_lines[last:])


def written(table, judge_pages):
    """Each file's text as the table makes it: {path: text}."""
    out = {}
    path = ROOT / "src" / "run" / "startup.h"
    out[path] = replaced(path.read_text(encoding="utf-8"), path, "// Start-up:",
                         lambda line: line == "//", usage_lines(table), kept=2)
    path = ROOT / "tests" / "e2e" / "help_test.cpp"
    text = path.read_text(encoding="utf-8")
    for heading, language in (("Judges:", "en"), ("Системы проверки:", "ru")):
        text = replaced(text, path, heading, lambda line: line == "", help_items(table, language))
    out[path] = text
    path = PAGES / "README.md"
    text = path.read_text(encoding="utf-8")
    text = table_at(text, path, "| judge | page | `--judge=` | single source |",
                    judges_list(table, judge_pages))
    text = replaced(text, path, "arguments come next, in the judge's order:",
                    lambda line: line == "", command_lines(table), kept=1)
    text = table_at(text, path, "| judge | accepted | wrong answer, presentation error | "
                    "partially correct | failure | message |", verdicts(judge_pages))
    text = replaced(text, path, "$ ls ~/.local/share/check/single-file", lambda line: line == "```",
                    single_files(table))
    text = table_at(text, path, COMPILE_HEADER, compile_lines(text, path, table, judge_pages))
    text = table_at(text, path, PACKAGES_HEADER, packages_table(judge_pages))
    out[path] = text
    path = ROOT / "README.md"
    out[path] = table_at(path.read_text(encoding="utf-8"), path, "| judge | run as | page |",
                         readme_table(judge_pages))
    return out


def man_pages(binary):
    sys.path.insert(0, str(ROOT / "tools"))
    import man_page  # noqa: E402 (a sibling script)
    out = {}
    for language, name in (("en", "check.1"), ("ru", "check.ru.1")):
        help_text = man_page.help_of(binary, language)
        out[ROOT / "docs" / name] = man_page.man_page(help_text, man_page.run(binary, ["--version"]),
                                                      language)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--compare", action="store_true",
                        help="fail where a committed list is not the table's")
    parser.add_argument("--check", help="a check binary: write the manual pages from its help too")
    args = parser.parse_args()
    table = rows()
    files = written(table, pages(table))
    if args.check:
        files.update(man_pages(args.check))
    stale = []
    for path, text in files.items():
        committed = path.read_text(encoding="utf-8")
        if committed == text:
            continue
        if args.compare:
            sys.stdout.writelines(difflib.unified_diff(
                committed.splitlines(True), text.splitlines(True), str(path), "the table's"))
            stale.append(path)
        else:
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    if stale:
        print("these lists are not the table's; write them again with\n  tools/judge_lists.py" +
              (f" --check {args.check}" if args.check else ""))
        sys.exit(1)


if __name__ == "__main__":
    main()
