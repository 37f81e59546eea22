#!/usr/bin/env python3
"""Writes what a jury uploads to each judge, in Russian and in English.

    jury/packages.py --single-file DIR --std STD --cms-checker DIR
                      --examples DIR --out DIR

From the single-file sources (DIR/check-NAME.cpp and DIR/english/check-NAME-en.cpp,
the build's single-file target) it writes under --out, replacing what was
there:

    kattis-LANG/         output_validator/ and input_validators/ of the 2025-09 format
    kattis-legacy-LANG/  output_validators/check/, input_validators/ and
                         problem.yaml of the legacy format
    domjudge-LANG/       check-LANG.zip, a compare executable
    cms-LANG/            checker, the manager (copied from --cms-checker DIR/cms-LANG/),
                         and its source check-cms.cpp
    ejudge-LANG/         check.cpp, validate.cpp (the test checker) and the
                         serve.cfg lines
    polygon/             check.cpp (English), check-ru.cpp, and checker tests
                         made from the bundled examples (--examples)

each with a README.md that names the judge's settings.  STD is the C++
standard the build scripts compile with.  The output is the same bytes for
the same inputs (the zip's times and permissions are fixed).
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

# Polygon's name of the verdict that each bundled example's report begins
# with: the Polygon checker gives partial credit as a wrong answer.
POLYGON_VERDICTS = {
    "ok": "OK",
    "WA": "WRONG_ANSWER",
    "PC": "WRONG_ANSWER",
    "PE": "PRESENTATION_ERROR",
}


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


# DOMjudge appends judgeerror.txt to judgemessage.txt on a compare error,
# and check writes a failure's line to both (Kattis shows the one, DOMjudge
# the other): DOMjudge's run keeps it in judgeerror.txt alone.
DOMJUDGE_RUN = """#!/bin/sh
# DOMjudge starts this in the test's own directory: the checker is beside it.
# On a failure (any exit but 42 and 43) DOMjudge shows judgemessage.txt and
# judgeerror.txt joined, and check has written its line to both: the line
# stays in judgeerror.txt alone.
"$(dirname "$0")/check" "$@"
code=$?
if [ "$code" != 42 ] && [ "$code" != 43 ] && [ -n "$3" ] &&
   cmp -s "$3/judgemessage.txt" "$3/judgeerror.txt"; then
  rm -f "$3/judgemessage.txt"
fi
exit "$code"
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


def kattis(out, single_file, std, language):
    folder = out / f"kattis-{language}"
    validator = folder / "output_validator"
    validator.mkdir(parents=True)
    shutil.copyfile(source(single_file, "kattis", language), validator / "check.cpp")
    write(validator / "build", build_script(std, "run", "the output validator"), executable=True)
    inputs = folder / "input_validators"
    inputs.mkdir()
    (inputs / "validate.cpp").write_bytes(validator_source(single_file, "kattis", language))
    write(folder / "README.md", f"""# check: output and input validators, Kattis problem package format 2025-09 ({LANGUAGES[language]})

- Copy `output_validator/` and `input_validators/` into the problem's
  directory. `problem.yaml` needs no `validation:` key in this format: the
  directory is the validator. `input_validators/validate.cpp` is the input
  validator (the test on standard input, exit 42 when valid, 43 otherwise
  with the fault on standard error); the judge compiles it.
- The judge runs `output_validator/build` (static link, or dynamic where the
  static libraries are missing; it prints which), which leaves the program `run`.
  Without the build script, problemtools' own line also builds `check.cpp`:
  `g++ -g -O2 -std=gnu++23 -static`.
- Flags key: `output_validator_args` in the test group's `test_group.yaml`
  (`data/test_group.yaml` for every test): `--lang=ru|en` (the
  messages' language) and `--partial=P` (what partial credit is worth, 0 by
  default; with P > 0 a problem of `type: scoring` gets 42 and
  `score_multiplier.txt` holding P); any other flag is a failure that names it.
- Messages: {MESSAGES[language]}, in `judgemessage.txt` of the feedback directory.
""")


def kattis_legacy(out, single_file, std, language):
    folder = out / f"kattis-legacy-{language}"
    validator = folder / "output_validators" / "check"
    validator.mkdir(parents=True)
    shutil.copyfile(source(single_file, "kattis", language), validator / "check.cpp")
    write(validator / "build", build_script(std, "run", "the output validator"), executable=True)
    inputs = folder / "input_validators"
    inputs.mkdir()
    (inputs / "validate.cpp").write_bytes(validator_source(single_file, "kattis", language))
    write(folder / "problem.yaml", "validation: custom\n")
    write(folder / "README.md", f"""# check: output and input validators, legacy Kattis problem package format ({LANGUAGES[language]})

- Copy `output_validators/` and `input_validators/` into the
  problem's directory and put the line `validation: custom` (here in
  `problem.yaml`) into the problem's `problem.yaml`. DOMjudge imports this
  format too. `input_validators/validate.cpp` is the input validator
  (the test on standard input, exit 42 when valid).
- The judge runs `output_validators/check/build` (static link, or dynamic where
  the static libraries are missing; it prints which), which leaves the program
  `run`. DOMjudge builds it in its chroot and runs it on the host: hence the
  static link.
- Flags key: `validator_flags` in `problem.yaml` (the key problemtools reads):
  `--lang=ru|en` (the messages' language) and `--partial=P` (what partial
  credit is worth, 0 by default; with P > 0 it gets 42 and
  `score_multiplier.txt` holding P); any other flag is a failure that names it.
- Messages: {MESSAGES[language]}, in `judgemessage.txt` of the feedback directory.
""")


def zip_entry(archive, name, data, mode):
    info = zipfile.ZipInfo(name, ZIP_TIME)
    info.create_system = 3  # Unix, so that the permissions below are kept
    info.external_attr = (stat.S_IFREG | mode) << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    archive.writestr(info, data)


def domjudge(out, single_file, std, language):
    folder = out / f"domjudge-{language}"
    folder.mkdir(parents=True)
    name = f"check-{language}.zip"
    with zipfile.ZipFile(folder / name, "w") as archive:
        zip_entry(archive, "build", build_script(std, "check", "the compare program"), 0o755)
        zip_entry(archive, "run", DOMJUDGE_RUN, 0o755)
        zip_entry(archive, "check.cpp", source(single_file, "kattis", language).read_bytes(), 0o644)
    write(folder / "README.md", f"""# check: DOMjudge compare executable ({LANGUAGES[language]})

- Upload `{name}` as an executable of type `compare` and choose it as the
  problem's compare script. It holds `build` (compiles `check.cpp` statically,
  dynamically where the static libraries are missing, and prints which link it
  made: prefer the static one, as a dynamic build from the chroot may not load
  on the host), `run` (finds `check` beside it, and on a failure leaves its
  line in `judgeerror.txt` alone: DOMjudge shows `judgemessage.txt` with
  `judgeerror.txt` appended, where it would show twice) and `check.cpp`.
- Flags key: the problem's `compare_args`: `--lang=ru|en` may go there; leave
  `--partial` out on releases before the newest judgedaemon (they read no
  score file and would take partial credit's 42 as accepted); the newest
  reads `score.txt`: add `--score-file=score.txt` with `--partial=P` there. Any other flag is a failure that names it.
- DOMjudge disables a compare executable on its first failure (any exit but
  42 and 43): give each problem its own.
- Messages: {MESSAGES[language]}, in `judgemessage.txt`.
""")


def cms(out, single_file, cms_checker, std, language):
    folder = out / f"cms-{language}"
    folder.mkdir(parents=True)
    shutil.copyfile(cms_checker / f"cms-{language}" / "checker", folder / "checker")
    (folder / "checker").chmod(0o755)
    shutil.copyfile(source(single_file, "cms", language), folder / "check-cms.cpp")
    write(folder / "README.md", f"""# check: CMS manager ({LANGUAGES[language]})

- Upload `checker` as the manager of a Batch task whose output is judged by a
  checker. It is a static binary for the workers' architecture (the build's
  target: the `aarch64` preset gives the aarch64 one).
- CMS runs it as `checker input.txt correct_output.txt <contestant's file>`:
  the outcome on standard output, `translate:success`, `translate:wrong` or
  `translate:partial` on standard error, then an `ADMIN_MESSAGE:` line with
  the verdict's message for the administrators.
- Partial credit is a wrong answer (outcome `0.0`) here. For partial credit
  worth P, compile its source `check-cms.cpp` (beside it) with
  `g++ -std={std} -O2 -static -DCHECK_PARTIAL_SCORE=P check-cms.cpp -o checker`.
- Messages: {MESSAGES[language]}; a failure writes its line on standard error
  and no outcome, so CMS marks the evaluation failed for the administrators.
""")


def ejudge(out, single_file, std, language):
    folder = out / f"ejudge-{language}"
    folder.mkdir(parents=True)
    shutil.copyfile(source(single_file, "ejudge", language), folder / "check.cpp")
    (folder / "validate.cpp").write_bytes(validator_source(single_file, "ejudge", language))
    write(folder / "serve.cfg", """test_dir = "PROBLEM"
use_corr = 1
corr_dir = "PROBLEM"
corr_sfx = ".a"
check_cmd = "PROBLEM/check"
test_checker_cmd = "PROBLEM/validate"
""")
    write(folder / "serve-scoring.cfg", "scoring_checker = 1\n")
    write(folder / "README.md", f"""# check: ejudge checker and test checker ({LANGUAGES[language]})

- Put `check.cpp` and `validate.cpp` into the problem's folder under the
  contest's checker directory (`checkers/PROBLEM/`) and compile them there:
  `g++ -DEJUDGE -O2 -static -std={std} check.cpp -o check`, and the same for
  `validate.cpp -o validate` (ejudge's own line is `g++ -DEJUDGE -Wall -g -O2`).
- Add the lines of `serve.cfg` to the problem's section, with PROBLEM the
  problem's folder: ejudge reads `test_dir` and `corr_dir` relative to the
  contest's test and answer directories (both `tests/` by default: a
  `corr_dir = "tests"` would name `tests/tests`), and `check_cmd` and
  `test_checker_cmd` relative to its checker directory. `check_cmd` names
  the checker (no standard checker), `use_corr = 1` with the answers'
  `corr_dir` and `corr_sfx` (here `.a`: set your own) gives it the answer:
  without `use_corr = 1` ejudge passes two arguments and every test is a
  check failure. `test_checker_cmd` is the input validator: the test on
  standard input, exit 0 when it is valid, 1 with the fault on standard
  error otherwise.
- Partial credit: add `scoring_checker = 1` (the line in `serve-scoring.cfg`).
  `check` then prints the test's score on standard output: the full score
  (`EJUDGE_MAX_SCORE`) when accepted, 0 for a wrong answer, floor(P x the full
  score) for partial credit, where P is 0 unless `check` is compiled with
  `-DCHECK_PARTIAL_SCORE=P` (by hand, as above).
- Exit 0 accepted, 5 wrong answer and partial credit, 4 presentation error,
  6 failure ("check failed"). Messages: {MESSAGES[language]}, on standard error.
""")


def polygon(out, single_file, examples):
    folder = out / "polygon"
    tests = folder / "files" / "tests" / "checker-tests"
    tests.mkdir(parents=True)
    shutil.copyfile(source(single_file, "polygon", "en"), folder / "check.cpp")
    shutil.copyfile(source(single_file, "polygon", "ru"), folder / "check-ru.cpp")
    rows = []
    for number, example in enumerate(sorted(p for p in examples.iterdir() if p.is_dir()), 1):
        name = f"{number:02d}"
        shutil.copyfile(example / "input.txt", tests / name)
        shutil.copyfile(example / "output.txt", tests / f"{name}.o")
        shutil.copyfile(example / "answer.txt", tests / f"{name}.a")
        report = (example / "expected.txt").read_text(encoding="utf-8").split()
        if not report or report[0] not in POLYGON_VERDICTS:
            sys.exit(f"{example}/expected.txt: no verdict that Polygon knows")
        rows.append(f"| {name} | {POLYGON_VERDICTS[report[0]]} | examples/{example.name} |")
    write(folder / "README.md", """# check: Polygon checker (English; Russian in check-ru.cpp)

- Upload `check.cpp` as the problem's checker (Polygon recommends English
  messages; `check-ru.cpp` is the same checker in Russian). It needs no library.
- Exit 0 OK, 1 wrong answer and partial credit, 2 presentation error, 3 failure;
  the line on standard output.
- Checker tests: `files/tests/checker-tests/NN` (input), `NN.o` (output),
  `NN.a` (answer), with these expected verdicts:

| test | verdict | made from |
|---|---|---|
""" + "\n".join(rows) + "\n")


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
    for language in LANGUAGES:
        kattis(args.out, args.single_file, args.std, language)
        kattis_legacy(args.out, args.single_file, args.std, language)
        domjudge(args.out, args.single_file, args.std, language)
        cms(args.out, args.single_file, args.cms_checker, args.std, language)
        ejudge(args.out, args.single_file, args.std, language)
    polygon(args.out, args.single_file, args.examples)
    judges.checker_packages(args.out, args.single_file, args.std)


if __name__ == "__main__":
    main()
