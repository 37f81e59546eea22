#!/usr/bin/env python3
"""Writes what a jury uploads to each judge, in Russian and in English.

    jury/checker_packages.py --single-file DIR --std STD --cms-checker DIR
                              --examples DIR --out DIR

From the single-file sources (DIR/check-NAME.cpp and DIR/english/check-NAME-en.cpp,
the build's single-file target) it writes under --out, replacing what was
there, every judge's checker package, each by its judge's module
(judges/NAME.py, checker_package): NAME-LANG/ in Russian (-ru) and in
English (-en), each with a README.md that names the judge's settings; the
CMS managers are copied from --cms-checker DIR/cms-LANG/, Polygon's checker
tests made from the bundled examples (--examples).  STD is the C++
standard the build scripts compile with.  The output is the same bytes for
the same inputs (the zip's times and permissions are fixed).  The modules'
shared helpers are packages.py's.
"""

import argparse
import pathlib
import shutil

import judges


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
