#!/usr/bin/env python3
"""check-package on jury's folders with one fault each: each is refused with
its message, naming the file, exit 1, and nothing is written nor changed.

    tests/packages/jury_faults.py --check CHECK --sources DIR

Each case starts from the same small, valid folder (FOLDER below, with a
hidden file among the tests, which the command leaves alone), makes
one change, runs tools/problem_package.py on it and holds the exact line it
prints on standard error ({jury} stands for the folder's path), that its
standard output is empty, that the folder is byte for byte as before, and
that no package folder was written.  A last case holds that the folder
without a fault gives the packages.  Prints one line per failed case.
"""

import argparse
import hashlib
import pathlib
import shutil
import subprocess
import sys
import tempfile

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "problem_package.py"

INI = """[problem]
id = sum
uuid = 0d6c8f3e-1b2a-4c5d-9e8f-7a6b5c4d3e2f
licence = cc by
rights owner = The jury
time limit = 1
memory limit = 256

[name]
en = Sum
ru = Сумма
"""

FOLDER = {
    "problem.ini": INI,
    "statement/problem.en.md": "Put parentheses.\n\n## Input\n\nOne line.\n\n## Output\n\nThe value.\n",
    "statement/problem.ru.md": "Расставьте скобки.\n\n## Формат входных данных\n\nОдна строка.\n",
    "samples/01": "2 + 3 * 4\n",
    "tests/01": "1-2*3-4\n",
    "tests/01.a": "3\n",
    "tests/two.in": "0.5 - 2 * 4 - .5\n",
    "tests/.gitignore": "",
}


def ini(old, new):
    return lambda folder: replace(folder / "problem.ini", old, new)


def replace(path, old, new):
    text = path.read_text(encoding="utf-8")
    assert old in text, (path, old)
    path.write_text(text.replace(old, new), encoding="utf-8")


def write(name, data):
    def change(folder):
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data if isinstance(data, bytes) else data.encode())
    return change


def remove(name):
    return lambda folder: (shutil.rmtree if (folder / name).is_dir() else pathlib.Path.unlink)(folder / name)


# (case, change, the line on standard error)
CASES = [
    ("no problem.ini", remove("problem.ini"),
     "{jury}/problem.ini: missing: the problem's metadata (id, uuid, licence, limits, names)"),
    ("an unknown key", ini("time limit = 1", "time limit = 1\ntimelimit = 2"),
     "{jury}/problem.ini: unknown key 'timelimit' in [problem]; the keys are authors, checker language, "
     "id, licence, memory limit, rights owner, source, time limit, uuid"),
    ("an unknown section", ini("[name]", "[names]"),
     "{jury}/problem.ini: unknown section [names]; the sections are [problem] and [name]"),
    ("an id with capitals", ini("id = sum", "id = Sum"),
     "{jury}/problem.ini: id 'Sum': only a-z and 0-9, at most 32 (the judges' short name)"),
    ("a uuid that is not one", ini("uuid = 0d6c8f3e-1b2a-4c5d-9e8f-7a6b5c4d3e2f", "uuid = 12345"),
     "{jury}/problem.ini: uuid '12345' is not written as a UUID (8-4-4-4-12 hexadecimal digits)"),
    ("a licence not of the list", ini("licence = cc by", "licence = mit"),
     "{jury}/problem.ini: licence 'mit': one of unknown, public domain, cc0, cc by, cc by-sa, "
     "educational, permission"),
    ("a licence without its owner", ini("rights owner = The jury\n", ""),
     "{jury}/problem.ini: licence 'cc by' needs a 'rights owner' (or 'authors' or 'source')"),
    ("a time limit in milliseconds", ini("time limit = 1", "time limit = 1000"),
     "{jury}/problem.ini: time limit '1000': seconds, above 0 and at most 60, in thousandths at most (1, 0.5)"),
    ("a memory limit in bytes", ini("memory limit = 256", "memory limit = 268435456"),
     "{jury}/problem.ini: memory limit '268435456': an integer number of MiB from 16 to 65536"),
    ("a checker language it has not", ini("memory limit = 256", "memory limit = 256\nchecker language = de"),
     "{jury}/problem.ini: checker language 'de': ru or en"),
    ("a name with LaTeX in it", ini("en = Sum", "en = Sum $x$"),
     "{jury}/problem.ini: [name] en = Sum $x$: a name of plain words, without \" \\ { } $ # % & ^ _ ~ < > | `"),
    ("a statement missing", remove("statement/problem.ru.md"),
     "{jury}/statement/problem.ru.md: missing: the statement in the language of [name] ru"),
    ("a statement of another language", write("statement/problem.de.md", "Text.\n"),
     "{jury}/statement/problem.de.md: not a statement of a language of [name] (statement/ holds "
     "problem.LANG.md for en, ru)"),
    ("a statement that begins with the name", write("statement/problem.en.md", "# Sum\n\nText.\n"),
     "{jury}/statement/problem.en.md line 1: a first-level heading; the judge prints the problem's name "
     "itself: begin with the text, and give sections as '## Input'"),
    ("a statement with math", write("statement/problem.en.md", "Text.\n\nLess than $10^{-5}$.\n"),
     "{jury}/statement/problem.en.md line 3: a $, which starts math in the judges' Markdown; the statement "
     "is math-free: write numbers as text (10^-5 as 0.00001), or \\$ for a dollar"),
    ("a statement with a table", write("statement/problem.en.md", "Text.\n\n| a | b |\n"),
     "{jury}/statement/problem.en.md line 3: a table (|), which this statement's Markdown has not"),
    ("a statement with an unclosed code block", write("statement/problem.en.md", "Text.\n\n```\n2+3\n"),
     "{jury}/statement/problem.en.md line 3: a code block that is never closed by a line ```"),
    ("a statement with a heading of the name", write("statement/problem.en.md", "Text.\n\n## Sum\n\nMore.\n"),
     "{jury}/statement/problem.en.md: a heading holds the problem's name, which the judge prints itself"),
    ("a statement not in UTF-8", write("statement/problem.ru.md", "Текст.\n".encode("cp1251")),
     "{jury}/statement/problem.ru.md: not UTF-8 ('utf-8' codec can't decode byte 0xd2 in position 0: "
     "invalid continuation byte)"),
    ("no tests", remove("tests"),
     "{jury}/tests: missing: the tests (NN and NN.a, or NAME.in and NAME.ans)"),
    ("an invalid test", write("tests/bad.in", "2 + + 3\n"),
     "{jury}/tests/bad.in: check --validate refuses it: ОШИБКА Строка 1, столбец 5: ожидалось число"),
    ("a wrong answer", write("tests/01.a", "4\n"),
     "{jury}/tests/01.a: check --verify refuses it: ОШИБКА В файле ответа 4, а максимум 3"),
    ("an answer without its input", write("tests/lonely.ans", "3\n"),
     "{jury}/tests/lonely.ans: an answer without its input"),
    ("a file that is no test", write("tests/notes.txt", "todo\n"),
     "{jury}/tests/notes.txt: not a test: tests are NN with the answer NN.a, or NAME.in with NAME.ans"),
    ("a test that is a sample", write("tests/again.in", "2 + 3 * 4\n"),
     "{jury}/tests/again.in: the same input as samples/01; the judges warn about a test twice: keep one"),
    ("an invalid input that is valid", write("invalid_inputs/fine.in", "2+3\n"),
     "{jury}/invalid_inputs/fine.in: check --validate accepts it, and an invalid input must be refused"),
    ("a valid output that is wrong",
     lambda folder: (write("valid_outputs/a.in", "2+3*4\n")(folder), write("valid_outputs/a.out", "14\n2+3*4\n")(folder)),
     "{jury}/valid_outputs/a.out: the checker does not accept it (exit 1): WA Неверный ответ Э-э, батенька! "
     "Это не максимум!"),
    ("an invalid output that is right",
     lambda folder: (write("invalid_outputs/a.in", "2+3*4\n")(folder), write("invalid_outputs/a.out", "20\n(2+3)*4\n")(folder)),
     "{jury}/invalid_outputs/a.out: the checker accepts it, and an invalid output must be rejected: ok"),
    ("an output case without its output", write("valid_outputs/a.in", "2+3*4\n"),
     "{jury}/valid_outputs/a.out: missing: the output of the case a"),
    ("a solution folder of no verdict", write("solutions/correct/a.cpp", "int main() {}\n"),
     "{jury}/solutions/correct: solutions/ holds folders named by verdict: accepted, wrong_answer, "
     "time_limit_exceeded, run_time_error"),
    ("a folder the jury's folder has not", write("generators/gen.py", "print(1)\n"),
     "{jury}/generators: not a part of a jury's folder (problem.ini, statement/, tests/, samples/, "
     "solutions/, invalid_inputs/, valid_outputs/, invalid_outputs/, README.md)"),
]


def digest(folder):
    value = hashlib.sha256()
    for path in sorted(folder.rglob("*")):
        value.update(str(path.relative_to(folder)).encode() + b"\0")
        if path.is_file():
            value.update(path.read_bytes() + b"\0")
    return value.hexdigest()


def make_folder(root):
    for name, text in FOLDER.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run(args, jury, out):
    return subprocess.run([sys.executable, str(TOOL), "--check", args.check, "--sources", args.sources,
                           "--out", str(out), str(jury)], capture_output=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True)
    parser.add_argument("--sources", required=True)
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        for number, (case, change, message) in enumerate(CASES):
            jury = temp / f"case{number}" / "sum"
            make_folder(jury)
            change(jury)
            before = digest(jury)
            out = temp / f"case{number}" / "packages"
            result = run(args, jury, out)
            wanted = "check-package: " + message.replace("{jury}", str(jury)) + "\n"
            got = result.stderr.decode("utf-8", "replace")
            if result.returncode != 1 or got != wanted or result.stdout:
                failures.append(f"{case}: exit {result.returncode}, stdout {result.stdout!r}\n"
                                f"  printed: {got!r}\n  wanted:  {wanted!r}")
            if digest(jury) != before:
                failures.append(f"{case}: the jury's folder changed")
            if out.exists():
                failures.append(f"{case}: {out} was written")

        # Where the packages may not go: inside the jury's folder, over a
        # folder that check-package did not write.
        jury = temp / "places" / "sum"
        make_folder(jury)
        before = digest(jury)
        other = temp / "places" / "mine"
        other.mkdir()
        (other / "keep.txt").write_text("mine\n")
        for case, out, message in (
                ("--out inside the jury's folder", jury / "packages",
                 f"{(jury / 'packages')}: inside the jury's folder {jury}, which the command never "
                 "changes; write the packages elsewhere (--out DIR)"),
                ("--out over another folder", other,
                 f"{other}: exists and was not written by check-package; remove it or choose another --out")):
            result = run(args, jury, out)
            wanted = f"check-package: {message}\n"
            got = result.stderr.decode("utf-8", "replace")
            if result.returncode != 1 or got != wanted:
                failures.append(f"{case}: exit {result.returncode}\n  printed: {got!r}\n  wanted:  {wanted!r}")
        if digest(jury) != before or (other / "keep.txt").read_text() != "mine\n" or (jury / "packages").exists():
            failures.append("--out refused: something was written")

        # The folder without a fault: the packages, and again over them.
        for attempt in ("first", "again"):
            out = temp / "places" / "packages"
            result = run(args, jury, out)
            lines = result.stdout.decode().splitlines()
            wanted = ["note: tests/01.a holds the value alone: the packages hold check --solve's answer "
                      "(the value and an expression), since the judges' tools check every answer file "
                      "as an output too",
                      "sum: 1 sample and 2 tests valid, every answer verified",
                      f"wrote {out}/kattis/sum/"]
            if result.returncode != 0 or lines[:3] != wanted:
                failures.append(f"the folder without a fault ({attempt}): exit {result.returncode}: "
                                f"{result.stdout!r} {result.stderr!r}")
            if digest(jury) != before:
                failures.append(f"the folder without a fault ({attempt}): the jury's folder changed")
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failed cases" if failures
          else f"{len(CASES) + 2} faults refused, each naming its file, and the folder kept")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
