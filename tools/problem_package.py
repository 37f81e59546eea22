#!/usr/bin/env python3
"""Writes the whole problem of this task as two problem packages: the Kattis
2025-09 format and the legacy format (which DOMjudge imports).

    tools/problem_package.py --check CHECK --single-file DIR --solutions DIR
                             --std STD --out DIR

CHECK is this build's check: its --generate makes the secret data, --solve
every answer, --validate vouches for every input and refuses every invalid
one, and its native verdicts sort the outputs of data/valid_output and
data/invalid_output (an output that the checker calls a failure is never
shipped).  DIR/check-kattis.cpp (the single-file sources) is the output
validator, DIR/check-validate.cpp the input validator.  The solutions are
tests/solutions/*.cpp: right.cpp accepted, every other one a wrong answer.
It writes, replacing what was there:

    OUT/2025-09/parentheses/   problem.yaml, statement/, data/, input_validators/,
                               output_validator/, submissions/
    OUT/legacy/parentheses/    problem.yaml, problem_statement/, data/,
                               input_validators/, output_validators/check/,
                               submissions/
    OUT/README.md

The same bytes for the same build (the uuid is fixed, the data are seeded).
"""

import argparse
import pathlib
import shutil
import subprocess
import sys

import packages

SHORT_NAME = "parentheses"
UUID = "8f4e2b1c-3a6d-4f09-b5e7-2c9d0a1f6e34"
NAMES = {"en": "Parentheses for the maximum", "ru": "Скобки для максимума"}
SEEDS = range(1, 4)

# The statement, in Markdown.
STATEMENTS = {
    "en": """# Parentheses for the maximum

You are given an expression: decimal numbers joined by the operators `+`, `-`
and `*`, without parentheses. Put parentheses into it so that its value becomes
as large as possible. You may only add parentheses: every number and every
operator stays where it is, and there is no unary minus.

## Input

One line of at most 255 characters: numbers of digits with at most one decimal
point (such as `12`, `0.5`, `.5`, `5.` or `007`) joined by `+`, `-` and `*`,
with spaces anywhere between them.

## Output

On the first line, the largest value the expression can take. Then the
expression with your parentheses; blanks and line breaks may stand between any
two of its items. It is evaluated with the usual precedence (`*` before `+` and
`-`, left to right within a level) in 80-bit extended arithmetic, each
operation rounded to nearest. The value is accepted when it differs from the
jury's by less than $10^{-5}$, absolutely or relative to the jury's value, and
the expression must be worth it.
""",
    "ru": """# Скобки для максимума

Дано выражение: десятичные числа, соединённые знаками `+`, `-` и `*`, без
скобок. Расставьте в нём скобки так, чтобы его значение стало как можно
больше. Можно только добавлять скобки: все числа и знаки остаются на своих
местах, унарного минуса нет.

## Формат входных данных

Одна строка не длиннее 255 символов: числа из цифр, не более чем с одной
десятичной точкой (например, `12`, `0.5`, `.5`, `5.` или `007`), соединённые
знаками `+`, `-` и `*`; между ними могут стоять пробелы.

## Формат выходных данных

В первой строке выведите наибольшее значение выражения. Затем выведите
выражение с вашими скобками; между любыми двумя его элементами могут стоять
пробелы и переводы строк. Выражение вычисляется с обычным старшинством (`*`
раньше `+` и `-`, слева направо на одном уровне) в 80-битной арифметике, с
округлением каждой операции до ближайшего. Значение принимается, если оно
отличается от значения жюри меньше чем на $10^{-5}$, абсолютно или
относительно значения жюри, и выражение должно его давать.
""",
}

SAMPLES = [b"2 + 3 * 4\n", b"1-2*3-4\n", b"0.5 - 2 * 4 - .5\n"]

# Lines the input validator must refuse.
INVALID_INPUTS = {
    "empty": b"",
    "blank-line": b"\n",
    "no-line-break": b"2+3",
    "lone-cr": b"2+3\r",
    "second-line": b"2+3\n4\n",
    "empty-second-line": b"2+3\n\n",
    "end-of-file-byte": b"2+3\n\x1a",
    "letter": b"2 + x\n",
    "two-operators": b"2++3\n",
    "unary-minus": b"-2+3\n",
    "trailing-operator": b"2+3*\n",
    "two-numbers": b"1 2\n",
    "two-points": b"1.2.3+1\n",
    "exponent": b"1e5+2\n",
    "comma": b"2,5+1\n",
    "parentheses": b"(2+3)*4\n",
    "tab": b"2\t+3\n",
    "longer-than-255": b"1+" * 127 + b"12\n",
}

# Outputs for the given line 2 + 3 * 4 (the jury's maximum 20), the cases
# of the checker's own end-to-end tests: accepted ones and rejected ones
# (wrong answer, partial credit, presentation error; never a failure).
GIVEN = b"2 + 3 * 4\n"
ANSWER = b"20\n"
VALID_OUTPUTS = {
    "maximum": b"20\n(2+3)*4\n",
    "within-tolerance-on-two-lines": b"20.000001\n(2 + 3) * 4\n",
    "redundant-parentheses": b"20\n(((2+3))*(4))\n",
    "blanks-everywhere": b"  20 \n\n ( 2\n+ 3 ) *\n4\n\n",
    "answer-file-as-output": b"20\n((2+3)*4)\n",
}
INVALID_OUTPUTS = {
    "not-the-maximum": b"14\n2+3*4\n",
    "value-not-the-expressions": b"24\n2+3*4\n",
    "right-expression-wrong-value": b"21\n(2+3)*4\n",
    "right-value-no-parentheses": b"20\n2+3*4\n",
    "unbalanced-parentheses": b"20\n(2+3*4\n",
    "too-many-closing": b"25\n(2+3)*4)\n",
    "expression-too-short": b"20\n(2+3)\n",
    "expression-cut-off": b"20\n(2+3)*\n",
    "value-only": b"20\n",
    "expression-too-long": b"30\n(2+3)*4*1\n",
    "other-number": b"20\n(2+3)*5\n",
    "other-operator": b"20\n(2*3)*4\n",
    "unary-minus": b"20\n-2+3*4\n",
    "text-after-the-expression": b"20\n(2+3)*4\nthanks\n",
    "word-for-the-value": b"twenty\n(2+3)*4\n",
    "empty": b"",
}
# The native exit codes of an accepted output and of the rejections.
ACCEPTED = 0
REJECTED = {1, 2, 6}


def run(command, stdin=None):
    result = subprocess.run(command, input=stdin, capture_output=True)
    return result


def solve(check, given, work):
    """The answer file of an input: check --solve's maximum and expression."""
    work.write_bytes(given)
    result = run([check, "--solve", str(work)])
    if result.returncode != 0:
        sys.exit(f"check --solve {given!r}: exit {result.returncode}: {result.stderr!r}")
    return result.stdout


def valid(check, given, work):
    work.write_bytes(given)
    return run([check, "--validate", str(work)]).returncode == 0


def data(check, solutions, work):
    """{folder: {name: {suffix: bytes}}} of data/, each input vouched for."""
    tests = {"sample": {}, "secret": {}}
    scratch = work / "scratch.in"
    for number, given in enumerate(SAMPLES, 1):
        tests["sample"][f"{number:02d}"] = {".in": given, ".ans": solve(check, given, scratch)}
    families = run([check, "--generate"])
    if families.returncode != 0 or not families.stdout.split():
        sys.exit(f"check --generate: exit {families.returncode}")
    for family in families.stdout.decode().split():
        for seed in SEEDS:
            made = run([check, "--generate", family, str(seed)])
            if made.returncode != 0:
                sys.exit(f"check --generate {family} {seed}: exit {made.returncode}")
            tests["secret"][f"{family}-{seed}"] = {".in": made.stdout,
                                                   ".ans": solve(check, made.stdout, scratch)}
    # The lines written to break the wrong solutions.
    for given in sorted((solutions / "inputs").glob("*.in")):
        line = given.read_bytes()
        tests["secret"][f"hand-{given.stem.replace('_', '-')}"] = {
            ".in": line, ".ans": solve(check, line, scratch)}
    for folder in tests.values():
        for name, files in folder.items():
            if not valid(check, files[".in"], scratch):
                sys.exit(f"{name}: check --validate refuses {files['.in']!r}")

    tests["invalid_input"] = {}
    for name, given in INVALID_INPUTS.items():
        if valid(check, given, scratch):
            sys.exit(f"invalid_input/{name}: check --validate accepts {given!r}")
        tests["invalid_input"][name] = {".in": given}

    given, answer, output = work / "tc.in", work / "tc.ans", work / "tc.out"
    given.write_bytes(GIVEN)
    answer.write_bytes(ANSWER)
    for folder, cases, wanted in (("valid_output", VALID_OUTPUTS, {ACCEPTED}),
                                  ("invalid_output", INVALID_OUTPUTS, REJECTED)):
        tests[folder] = {}
        for name, text in cases.items():
            output.write_bytes(text)
            code = run([check, str(given), str(output), str(answer)]).returncode
            if code not in wanted:
                sys.exit(f"{folder}/{name}: check exits {code} on {text!r}")
            tests[folder][name] = {".in": GIVEN, ".ans": ANSWER, ".out": text}
    return tests


def write_data(root, tests, folders):
    for folder in folders:
        for name, files in tests[folder].items():
            for suffix, content in files.items():
                path = root / "data" / folder / f"{name}{suffix}"
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(content)


def write_common(root, single_file, solutions, std, statement_dir, validator_dir):
    for language, text in STATEMENTS.items():
        packages.write(root / statement_dir / f"problem.{language}.md", text)
    validator = root / validator_dir
    validator.mkdir(parents=True)
    shutil.copyfile(single_file / "check-kattis.cpp", validator / "check.cpp")
    packages.write(validator / "build", packages.build_script(std, "run", "the output validator"),
                   executable=True)
    inputs = root / "input_validators"
    inputs.mkdir(parents=True)
    shutil.copyfile(single_file / "check-validate.cpp", inputs / "validate.cpp")
    for source in sorted(solutions.glob("*.cpp")):
        verdict = "accepted" if source.stem == "right" else "wrong_answer"
        target = root / "submissions" / verdict / source.name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True, type=pathlib.Path)
    parser.add_argument("--single-file", required=True, type=pathlib.Path)
    parser.add_argument("--solutions", required=True, type=pathlib.Path)
    parser.add_argument("--std", required=True)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    work = args.out / ".work"
    work.mkdir()
    tests = data(str(args.check.resolve()), args.solutions, work)
    shutil.rmtree(work)

    modern = args.out / "2025-09" / SHORT_NAME
    packages.write(modern / "problem.yaml", f"""problem_format_version: 2025-09
type: pass-fail
name:
  en: {NAMES['en']}
  ru: {NAMES['ru']}
uuid: {UUID}
""")
    write_common(modern, args.single_file, args.solutions, args.std,
                 "statement", "output_validator")
    write_data(modern, tests, ["sample", "secret", "invalid_input", "valid_output", "invalid_output"])

    legacy = args.out / "legacy" / SHORT_NAME
    packages.write(legacy / "problem.yaml", f"""name: {NAMES['en']}
uuid: {UUID}
validation: custom
""")
    write_common(legacy, args.single_file, args.solutions, args.std,
                 "problem_statement", "output_validators/check")
    write_data(legacy, tests, ["sample", "secret"])

    counts = {folder: len(cases) for folder, cases in tests.items()}
    packages.write(args.out / "README.md", f"""# The problem "{NAMES['en']}" as problem packages

- `2025-09/{SHORT_NAME}/`: the Kattis problem package format 2025-09.
- `legacy/{SHORT_NAME}/`: the legacy format (DOMjudge imports it: zip the
  directory's contents). The legacy format has no validation data: those
  folders are in the 2025-09 tree only.

Data, every answer by `check --solve` (the maximum, then an expression):

- `data/sample/`: {counts['sample']} tests;
- `data/secret/`: {counts['secret']} tests: each generator family with seeds
  {SEEDS.start} to {SEEDS.stop - 1}, and the lines that break the wrong solutions;
- 2025-09 only: `data/invalid_input/` ({counts['invalid_input']} lines the input validator
  refuses), `data/valid_output/` ({counts['valid_output']}) and `data/invalid_output/`
  ({counts['invalid_output']}), outputs for `2 + 3 * 4`.

The input validator is `check-validate.cpp`, the output validator
`check-kattis.cpp` with its `build` script; the submissions are the model
solution (accepted) and the wrong ones (wrong_answer).

Verify with problemtools: `verifyproblem 2025-09/{SHORT_NAME}` and
`verifyproblem legacy/{SHORT_NAME}`.
""")


if __name__ == "__main__":
    main()
