#!/usr/bin/env python3
"""The YAML of a jury's folder (jury/jury_yaml.py): each form it reads, as
the judges' YAML readers read it, and each form it refuses, with the line.
Prints one line per failed case; exits 1 when any failed."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "jury"))

import jury_yaml  # noqa: E402
import judge_tools  # noqa: E402

# (YAML, the map read)
READ = [
    ("problem_format_version: 2025-09\nname:\n  en: Sum\n  ru: Сумма\n",
     {"problem_format_version": "2025-09", "name": {"en": "Sum", "ru": "Сумма"}}),
    ("a: 1\r\nb: 2\r\n", {"a": "1", "b": "2"}),
    ("# a comment\n---\na: x # after it\nurl: https://x.org/#part\n", {"a": "x", "url": "https://x.org/#part"}),
    ("a: \"q \\\"x\\\" \\\\ \\u00e9\"\nb: 'it''s'\n", {"a": 'q "x" \\ é', "b": "it's"}),
    ("c: [p, \"q, r\", 's']\nd: []\n", {"c": ["p", "q, r", "s"], "d": []}),
    ("credits:\n  authors:\n    - A\n    - B\n  testers: C\n", {"credits": {"authors": ["A", "B"], "testers": "C"}}),
    ("credits:\n  authors:\n  - A\n  - B\nsource: x\n", {"credits": {"authors": ["A", "B"]}, "source": "x"}),
    ("args:\n  - --lang=en\n", {"args": ["--lang=en"]}),
    ("", {}),
]

# (YAML, the message)
REFUSED = [
    ("a: 1\n  b: 2\n", "f line 2: a line that continues a value, or is indented more than its block: a value "
     "is written on one line"),
    ("name: The\n  jury\n", "f line 2: a line that continues a value, or is indented more than its block: a "
     "value is written on one line"),
    ("a: *x\n", "f line 1: '*x': anchors, aliases, tags, block scalars and flow maps are not read here; "
     "quote the value"),
    ("a: |\n  x\n", "f line 1: '|': anchors, aliases, tags, block scalars and flow maps are not read here; "
     "quote the value"),
    ("a: {b: c}\n", "f line 1: '{b: c}': anchors, aliases, tags, block scalars and flow maps are not read "
     "here; quote the value"),
    ("a: 1\na: 2\n", "f line 2: the key 'a' a second time"),
    ("a: \"x\n", "f line 1: a string that is not closed on its line: \"x"),
    ("\ta: 1\n", "f line 1: a tab; YAML indents with spaces"),
    ("a: x\x1b]0;t\x07\n", "f line 1: a control character (U+001B)"),
    ("a: b: c\n", "f line 1: 'b: c': a ':' in a plain value; quote the value"),
    ("a:\n", "f line 1: 'a' has no value"),
    ("- a\n", "f: a list, and the file holds a map of keys"),
    ("a: 1\n---\nb: 2\n", "f line 2: several documents; the file holds one"),
    ("a:\n  - b: c\n", "f line 2: a map inside a list is not read here"),
]


def main():
    failures = []
    for text, wanted in READ:
        try:
            found = jury_yaml.parse(text, "f")
            if found != wanted:
                failures.append(f"{text!r}: {found}, expected {wanted}")
        except jury_yaml.YamlError as error:
            failures.append(f"{text!r}: refused ({error}), expected {wanted}")
    for text, message in REFUSED:
        try:
            found = jury_yaml.parse(text, "f")
            failures.append(f"{text!r}: read as {found}, expected {message!r}")
        except jury_yaml.YamlError as error:
            if str(error) != message:
                failures.append(f"{text!r}: {error}\n  expected {message}")
    judge_tools.report(failures, f"{len(READ) + len(REFUSED)} YAML cases hold")


if __name__ == "__main__":
    main()
