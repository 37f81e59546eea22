#!/usr/bin/env python3
"""Writes what a jury uploads to each judge, in Russian and in English.

    jury/packages.py --single-file DIR --std STD --cms-checker DIR
                      --examples DIR --out DIR

From the single-file sources (DIR/check-NAME.cpp and DIR/english/check-NAME-en.cpp,
the build's single-file target) it writes under --out, replacing what was
there, every judge's checker package, each by its judge's module
(judges/NAME.py, checker_package): NAME-LANG/ in Russian (-ru) and in
English (-en), each with a README.md that names the judge's settings; the
CMS managers are copied from --cms-checker DIR/cms-LANG/, Polygon's checker
tests made from the bundled examples (--examples).  STD is the C++
standard the build scripts compile with.  The output is the same bytes for
the same inputs (the zip's times and permissions are fixed).  The helpers
here are the judges' modules' shared ones.
"""

import argparse
import pathlib
import shutil
import stat
import sys
import zipfile

import judges

LANGUAGES = {"ru": "Russian", "en": "English"}
MESSAGES = {"ru": "Russian (UTF-8)", "en": "English"}

# A fixed time for the zip's entries, so that every build writes the same bytes.
ZIP_TIME = (2020, 1, 1, 0, 0, 0)


def build_script(std, binary, what):
    """A POSIX shell script that compiles check.cpp beside it into BINARY,
    statically where the static libraries are there and dynamically
    otherwise, and says which link it made."""
    return f"""#!/bin/sh
# Compiles {what} from check.cpp beside this script into {binary}: linked
# statically, or dynamically where the static C++ libraries are missing.
cd "$(dirname "$0")" || exit 1
if c++ -std={std} -O2 -static check.cpp -o {binary} 2>/dev/null; then
  echo "check: linked statically"
else
  c++ -std={std} -O2 check.cpp -o {binary} || exit 1
  echo "check: linked dynamically (no static C++ libraries here)"
fi
"""


def validator_source(single_file, judge, language):
    """The input validator alone in JUDGE's protocol: check-validate.cpp
    speaks Kattis's; for another judge the one line that names the protocol
    names that judge's row instead."""
    text = source(single_file, "validate", language).read_bytes()
    if judge == "kattis":
        return text
    line = b'#define CHECK_FIXED_JUDGE "kattis"\n'
    if text.count(line) != 1:
        sys.exit(f"{source(single_file, 'validate', language)}: no single line {line!r}")
    return text.replace(line, f'#define CHECK_FIXED_JUDGE "{judge}"\n'.encode())


def write(path, text, executable=False):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8", newline="\n")
    if executable:
        path.chmod(0o755)


def source(single_file, judge, language):
    if language == "ru":
        return single_file / f"check-{judge}.cpp"
    return single_file / "english" / f"check-{judge}-en.cpp"


def copy_source(single_file, judge, language, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source(single_file, judge, language), target)


def zip_entry(archive, name, data, mode):
    info = zipfile.ZipInfo(name, ZIP_TIME)
    info.create_system = 3  # Unix, so that the permissions below are kept
    info.external_attr = (stat.S_IFREG | mode) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    archive.writestr(info, data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--single-file", required=True, type=pathlib.Path)
    parser.add_argument("--std", required=True)
    parser.add_argument("--cms-checker", required=True, type=pathlib.Path)
    parser.add_argument("--examples", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    judges.checker_packages(judges.Build(args.out, args.single_file, args.std, args.cms_checker, args.examples))


if __name__ == "__main__":
    main()
