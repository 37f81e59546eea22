#!/usr/bin/env python3
"""check-package on jury's folders with one fault each: each is refused with
its message, naming the file, exit 1, and nothing is written nor changed.

    jury/tests/jury_faults.py --check CHECK --sources DIR

Each case starts from the same small, valid folder (FOLDER below, with a
hidden file among the tests, which the command leaves alone), makes
one change, runs jury/problem_package.py --lang=en on it and holds the exact
line it prints on standard error ({jury} stands for the folder's path), that
its standard output is empty, that the folder is byte for byte as before, and
that no package folder was written.  A last case holds that the folder
without a fault gives the packages.

On every folder of the table, and on the project's own problem, `check
--lang=en --verify` of the folder must agree with the command (check
decides data/ for both: check-package reads `check --manifest`): both
accept, or both refuse a fault of data/ with the same words (check's
failure line, or the failing test's line), or the fault lies outside data/
(the metadata, the statements, the submissions, data/test_group.yaml's
options), which check does not read, and check accepts as it accepts the
folder without a fault.  Prints one line per failed case.
"""

import argparse
import hashlib
import os
import pathlib
import shutil
import stat
import subprocess
import sys
import tempfile
import judge_tools

TOOL = pathlib.Path(__file__).resolve().parents[2] / "jury" / "problem_package.py"

YAML = """problem_format_version: 2025-09
name:
  en: Sum
  ru: Сумма
uuid: 0d6c8f3e-1b2a-4c5d-9e8f-7a6b5c4d3e2f
license: cc by
rights_owner: The jury
limits:
  time_limit: 1
  memory: 256
"""

FOLDER = {
    "problem.yaml": YAML,
    "statement/problem.en.md": "Put parentheses into $a_1 \\cdot a_2 - a_3$.\n\n## Input\n\nOne line.\n\n"
                               "## Output\n\nThe value.\n\n| line | value |\n|---|---|\n| `2-3` | -1 |\n",
    "statement/problem.ru.md": "Расставьте скобки.\n\n## Формат входных данных\n\nОдна строка.\n",
    "data/sample/01.in": "2 + 3 * 4\n",
    "data/secret/01.in": "1-2*3-4\n",
    "data/secret/01.ans": "3\n",
    "data/secret/two.in": "0.5 - 2 * 4 - .5\n",
    "data/secret/.gitignore": "",
}


def yaml(old, new):
    return lambda folder: replace(folder / "problem.yaml", old, new)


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


def link(name, target):
    def change(folder):
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        os.symlink(str(target).replace("{jury}", str(folder)), path)
    return change


def huge(name, size):
    def change(folder):
        with open(folder / name, "wb") as file:
            file.truncate(size)
    return change


def remove(name):
    return lambda folder: (shutil.rmtree if (folder / name).is_dir() else pathlib.Path.unlink)(folder / name)


def both(*changes):
    return lambda folder: [change(folder) for change in changes]


# (case, change, the line on standard error)
CASES = [
    ("no problem.yaml", remove("problem.yaml"),
     "{jury}/problem.yaml: missing: the problem's metadata (problem_format_version, name, uuid, license, "
     "limits)"),
    ("a key the command does not read", yaml("license:", "timelimit: 2\nlicense:"),
     "{jury}/problem.yaml: the key 'timelimit', which check-package does not read; the keys are "
     "problem_format_version, type, name, uuid, credits, source, license, rights_owner, limits"),
    ("another format version", yaml("2025-09", "2023-07-draft"),
     "{jury}/problem.yaml: problem_format_version: 2025-09, the format the folder is laid out in "
     "(not 2023-07-draft)"),
    ("a scoring problem without groups", yaml("license:", "type: scoring\nlicense:"),
     "{jury}/problem.yaml: type: scoring is a problem with test groups in data/secret/, and pass-fail one "
     "without: data/secret/ has none"),
    ("another type", yaml("license:", "type: multi-pass\nlicense:"),
     "{jury}/problem.yaml: type: pass-fail, or scoring with test groups in data/secret/ (not multi-pass)"),
    # Each key a folder must have, missing: named, never a traceback.
    ("no name", yaml("name:\n  en: Sum\n  ru: Сумма\n", ""),
     "{jury}/problem.yaml: no name: the problem's name, a map by language (en: ...)"),
    ("no limits", yaml("limits:\n  time_limit: 1\n  memory: 256\n", ""),
     "{jury}/problem.yaml: no limits: time_limit (seconds) and memory (MiB), which the judges with a "
     "fixed limit need"),
    ("no uuid", yaml("uuid: 0d6c8f3e-1b2a-4c5d-9e8f-7a6b5c4d3e2f\n", ""), None),
    ("a uuid that is not one", yaml("uuid: 0d6c8f3e-1b2a-4c5d-9e8f-7a6b5c4d3e2f", "uuid: 12345"),
     "{jury}/problem.yaml: uuid '12345' is not written as a UUID (8-4-4-4-12 hexadecimal digits)"),
    ("a licence not of the list", yaml("license: cc by", "license: mit"),
     "{jury}/problem.yaml: license 'mit': one of unknown, public domain, cc0, cc by, cc by-sa, "
     "educational, permission"),
    ("a licence without its owner", yaml("rights_owner: The jury\n", ""),
     "{jury}/problem.yaml: license 'cc by' needs a rights_owner (or credits.authors or source)"),
    ("a time limit in milliseconds", yaml("time_limit: 1", "time_limit: 1000"),
     "{jury}/problem.yaml: limits.time_limit '1000': seconds, above 0 and at most 60, in thousandths at "
     "most (1, 0.5)"),
    ("no memory limit", yaml("  memory: 256\n", ""),
     "{jury}/problem.yaml: limits.memory: an integer number of MiB from 16 to 65536"),
    ("a name with LaTeX in it", yaml("en: Sum", "en: Sum $x$"),
     "{jury}/problem.yaml: name.en: Sum $x$: a name of plain words, without \" \\ { } $ # % & ^ _ ~ < > | `"),
    ("a name with a control character", yaml("en: Sum", 'en: "Sum\\u001b]0;x"'),
     "{jury}/problem.yaml: name.en: a control character (U+001B); the value is one line of text"),
    ("a name of two lines", yaml("en: Sum", 'en: "Sum\\nof two"'),
     "{jury}/problem.yaml: name.en: a line break; the value is one line of text"),
    ("a value continued on the next line", yaml("rights_owner: The jury", "rights_owner: The\n  jury"),
     "{jury}/problem.yaml line 8: a line that continues a value, or is indented more than its block: "
     "a value is written on one line"),
    ("a raw control character in the metadata", yaml("rights_owner: The jury", "rights_owner: The\x1bjury"),
     "{jury}/problem.yaml line 7: a control character (U+001B)"),
    ("an option the checker has not", write("data/test_group.yaml", "output_validator_args:\n  - --strict\n"),
     "{jury}/data/test_group.yaml: output_validator_args: '--strict'; the checker's options are "
     "--lang=ru|en and --partial=P (0, 1, or 0. and 1 to 9 digits)"),
    ("a statement missing", remove("statement/problem.ru.md"),
     "{jury}/statement/problem.ru.md: missing: the statement in the language of name.ru"),
    ("a statement of another language", write("statement/problem.de.md", "Text.\n"),
     "{jury}/statement/problem.de.md: not a statement of a language of name (statement/ holds "
     "problem.LANG.md for en, ru)"),
    ("a statement that begins with the name", write("statement/problem.en.md", "# Sum\n\nText.\n"),
     "{jury}/statement/problem.en.md line 1: a first-level heading; the judge prints the problem's name "
     "itself: begin with the text, and give sections as '## Input'"),
    ("a statement with a heading of the name", write("statement/problem.en.md", "Text.\n\n## Sum\n\nMore.\n"),
     "{jury}/statement/problem.en.md line 3: a heading holds the problem's name, which the judge prints itself"),
    ("a statement with an image", write("statement/problem.en.md", "Text.\n\n![graph](graph.png)\n"),
     "{jury}/statement/problem.en.md line 3: an image; the packages hold no image files, so the statement "
     "has none"),
    ("a statement not in UTF-8", write("statement/problem.ru.md", "Текст.\n".encode("cp1251")),
     "{jury}/statement/problem.ru.md: not UTF-8 ('utf-8' codec can't decode byte 0xd2 in position 0: "
     "invalid continuation byte)"),
    ("no tests", remove("data/secret"),
     "{jury}/data/secret: missing: the tests (NAME.in, with NAME.ans)"),
    ("an invalid test", write("data/secret/bad.in", "2 + + 3\n"),
     "{jury}/data/secret/bad.in: The input file: Line 1, column 5: a number expected"),
    ("an invalid test with its answer", both(write("data/secret/bad.in", "2 + + 3\n"),
                                             write("data/secret/bad.ans", "5\n")),
     "{jury}/data/secret/bad.in: The input file: Line 1, column 5: a number expected"),
    ("a wrong answer", write("data/secret/01.ans", "4\n"),
     "{jury}/data/secret/01.ans: The answer file holds 4, but the maximum is 3"),
    ("an answer without its input", write("data/secret/lonely.ans", "3\n"),
     "{jury}/data/secret/lonely.ans: an answer without its input lonely.in"),
    ("a test without .in beside one with it", write("data/secret/01", "1-2*3-4\n"),
     "{jury}/data/secret/01: not a test: a test is NAME.in, with its answer NAME.ans"),
    ("a file that is no test", write("data/secret/notes.txt", "todo\n"),
     "{jury}/data/secret/notes.txt: not a test: a test is NAME.in, with its answer NAME.ans"),
    ("a folder of tests without test_group.yaml", write("data/secret/group/01.in", "1+2\n"),
     "{jury}/data/secret/group: a folder in data/secret/ without test_group.yaml: a test group is a folder "
     "of tests with its test_group.yaml (max_score and score_aggregation)"),
    ("a test group beside tests", both(write("data/secret/group/02.in", "1+2\n"),
                                       write("data/secret/group/test_group.yaml", "max_score: 40\n")),
     "{jury}/data/secret/01.in: a test beside test groups: with groups in data/secret/ every test stands in "
     "a group"),
    ("a test that is a sample", write("data/secret/again.in", "2 + 3 * 4\n"),
     "{jury}/data/secret/again.in: the same input as data/sample/01.in; the judges warn about a test twice: "
     "keep one"),
    ("an invalid input that is valid", write("data/invalid_input/fine.in", "2+3\n"),
     "{jury}/data/invalid_input/fine.in: check --validate accepts it, and an invalid input must be refused"),
    ("a valid output that is wrong",
     both(write("data/valid_output/a.in", "2+3*4\n"), write("data/valid_output/a.out", "14\n2+3*4\n")),
     "{jury}/data/valid_output/a.out: the checker does not accept it (exit 1): WA Wrong answer That is not "
     "the maximum!"),
    ("an invalid output that is right",
     both(write("data/invalid_output/a.in", "2+3*4\n"), write("data/invalid_output/a.out", "20\n(2+3)*4\n")),
     "{jury}/data/invalid_output/a.out: the checker accepts it, and an invalid output must be rejected: ok"),
    ("an output case without its output", write("data/valid_output/a.in", "2+3*4\n"),
     "{jury}/data/valid_output/a.out: missing: the output of the case a"),
    ("a submission folder of no verdict", write("submissions/correct/a.cpp", "int main() {}\n"),
     "{jury}/submissions/correct: submissions/ holds folders named by verdict: accepted, wrong_answer, "
     "time_limit_exceeded, run_time_error"),
    ("a folder the jury's folder has not", write("generators/gen.py", "print(1)\n"),
     "{jury}/generators: not a part of a jury's folder (problem.yaml, statement/, data/, submissions/, "
     "README.md)"),
    ("the project's old metadata", write("problem.ini", "[problem]\n"),
     "{jury}/problem.ini: not a part of a jury's folder (problem.yaml, statement/, data/, submissions/, "
     "README.md)"),
    ("a symbolic link to nothing", link("data/secret/gone.in", "nowhere.in"),
     "{jury}/data/secret/gone.in: a symbolic link to nothing (nowhere.in)"),
    ("a loop of symbolic links", both(link("data/secret/a.in", "b.in"), link("data/secret/b.in", "a.in")),
     "{jury}/data/secret/a.in: a loop of symbolic links"),
    ("a symbolic link out of the folder",
     both(write("../outside.in", "1+2\n"), link("data/secret/out.in", "{jury}/../outside.in")),
     "{jury}/data/secret/out.in: a symbolic link that leads out of the jury's folder (to {outside}); keep "
     "the file inside the folder"),
    ("a linked folder out of the folder", lambda folder: (
        shutil.move(str(folder / "data" / "secret"), str(folder.parent / "secret")),
        os.symlink(str(folder.parent / "secret"), folder / "data" / "secret")),
     "{jury}/data/secret: a symbolic link that leads out of the jury's folder (to {secret}); keep the "
     "file inside the folder"),
    ("a test linked to /dev/zero", link("data/secret/zero.in", "/dev/zero"),
     "{jury}/data/secret/zero.in: a symbolic link that leads out of the jury's folder (to /dev/zero); keep "
     "the file inside the folder"),
    ("a huge input", huge("data/secret/huge.in", 1536 << 20),
     "{jury}/data/secret/huge.in: 1610612736 bytes, more than the 1048576 that a file of a jury's folder "
     "may hold"),
    ("a fifo for a test", lambda folder: os.mkfifo(folder / "data" / "secret" / "pipe.in"),
     "{jury}/data/secret/pipe.in: not a regular file"),
    ("a name with an escape sequence", write("data/secret/\x1b]0;x\x07.txt", "1+2\n"),
     "{jury}/data/secret/\u2190]0;x\u2022.txt: not a test: a test is NAME.in, with its answer NAME.ans"),
]

# Root reads any file: the case of an unreadable one runs as another user.
if os.geteuid() != 0:
    CASES.append(("an unreadable test", both(write("data/secret/locked.in", "1+2\n"),
                                             lambda folder: os.chmod(folder / "data/secret/locked.in", 0)),
                  "{jury}/data/secret/locked.in: cannot be read (Permission denied)"))


def digest(folder):
    """The folder's names, links and bytes (a file larger than 1 MiB by its
    size alone, a fifo by its kind)."""
    value = hashlib.sha256()
    for path in sorted(folder.rglob("*")):
        value.update(str(path.relative_to(folder)).encode("utf-8", "surrogateescape") + b"\0")
        info = path.lstat()
        if path.is_symlink():
            value.update(b"link " + os.readlink(path).encode() + b"\0")
        elif stat.S_ISREG(info.st_mode) and not os.access(path, os.R_OK):
            value.update(b"unreadable")
        elif stat.S_ISREG(info.st_mode):
            value.update(path.read_bytes() + b"\0" if info.st_size <= 1 << 20 else str(info.st_size).encode())
        else:
            value.update(str(stat.S_IFMT(info.st_mode)).encode())
    return value.hexdigest()


def make_folder(root):
    for name, text in FOLDER.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run(args, jury, out, env=None):
    return subprocess.run([sys.executable, str(TOOL), "--lang=en", "--check", args.check, "--sources", args.sources,
                           "--out", str(out), str(jury)], capture_output=True, env=env)


def verified(args, folder):
    return subprocess.run([args.check, "--lang=en", "--verify", str(folder)], capture_output=True)


def disagreement(args, jury, package):
    """How `check --verify` of JURY disagrees with check-package's result
    PACKAGE on it; None where they agree."""
    check = verified(args, jury)
    out, err = (check.stdout.decode("utf-8", "replace"), check.stderr.decode("utf-8", "replace"))
    said = package.stderr.decode("utf-8", "replace").removeprefix("check-package: ").removesuffix("\n")
    data = f"{jury}/data"
    if package.returncode == 0 or not said.startswith(data) or said.startswith(f"{data}/test_group.yaml"):
        if not (jury / "data").exists():
            return None if check.returncode == 5 else f"check --verify exit {check.returncode} without data/"
        return None if check.returncode == 0 else f"check --verify refuses what check-package does not: {err!r}"
    if check.returncode != 5:
        return f"check --verify exit {check.returncode}, and check-package refuses: {said!r}"
    if err == f"FAIL {said}\n":
        return None
    rest = said[said.index(": ", len(data)) + 2:]
    if f" FAILED {rest}\n" in out and err.startswith("FAIL Tests: "):
        return None
    return f"check --verify says {out!r} {err!r}, check-package {said!r}"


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
            differs = disagreement(args, jury, result)
            if differs:
                failures.append(f"{case}: {differs}")
            if message is None:  # a fresh uuid is proposed: the line up to it
                got = result.stderr.decode("utf-8", "replace")
                prefix = f"check-package: {jury}/problem.yaml: no uuid; a fresh one: uuid: "
                if result.returncode != 1 or not got.startswith(prefix) or not got.endswith(
                        " (keep it from build to build)\n") or result.stdout:
                    failures.append(f"{case}: exit {result.returncode}: {got!r}")
                continue
            wanted = "check-package: " + message.replace("{jury}", str(jury)).replace(
                "{outside}", str(jury.parent.resolve() / "outside.in")).replace(
                "{secret}", str(jury.parent.resolve() / "secret")) + "\n"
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
                 "changes; write the packages elsewhere (--out <folder>)"),
                ("--out over another folder", other,
                 f"{other}: exists and was not written by check-package; remove it or choose another --out"),
                ("--out where nothing can be written", pathlib.Path("/proc/check-package-out"),
                 "/proc/check-package-out: cannot be written (No such file or directory)")):
            result = run(args, jury, out)
            wanted = f"check-package: {message}\n"
            got = result.stderr.decode("utf-8", "replace")
            if result.returncode != 1 or got != wanted:
                failures.append(f"{case}: exit {result.returncode}\n  printed: {got!r}\n  wanted:  {wanted!r}")
        if digest(jury) != before or (other / "keep.txt").read_text() != "mine\n" or (jury / "packages").exists():
            failures.append("--out refused: something was written")

        # A folder whose name is not a short name: the judges' id is the
        # folder's name, as in the format.
        named = temp / "names" / "Sum-1"
        make_folder(named)
        result = run(args, named, temp / "names" / "packages")
        wanted = (f"check-package: {named}: the folder's name 'Sum-1' is the problem's short name (the "
                  "judges' id): a-z and 0-9 only, at most 32\n")
        if result.returncode != 1 or result.stderr.decode() != wanted:
            failures.append(f"a folder named Sum-1: exit {result.returncode}\n  printed: "
                            f"{result.stderr.decode()!r}\n  wanted:  {wanted!r}")

        # The folder without a fault: the packages, and again over them.
        # The cache of CMS managers keeps the 4 newest: 5 older ones there
        # before, and the fresh one kept.
        cache = temp / "cache" / "check-package"
        cache.mkdir(parents=True)
        for number in range(5):
            old = cache / f"cms-checker-old{number}"
            old.write_bytes(b"old")
            os.utime(old, (1e9 + number, 1e9 + number))
        env = dict(os.environ, XDG_CACHE_HOME=str(temp / "cache"))
        for attempt in ("first", "again"):
            out = temp / "places" / "packages"
            result = run(args, jury, out, env)
            lines = result.stdout.decode().splitlines()
            wanted = ["note: data/secret/01.ans holds the value alone: the packages hold check --solve's answer "
                      "(the value and an expression), since the judges' tools check every answer file "
                      "as an output too",
                      "note: no submissions/accepted/: problemtools refuses a problem without an accepted "
                      "submission, and sets the legacy format's time limit from it",
                      "sum: 1 sample and 2 tests valid, every answer verified",
                      f"wrote {out}/kattis/sum/"]
            if result.returncode != 0 or lines[:4] != wanted:
                failures.append(f"the folder without a fault ({attempt}): exit {result.returncode}: "
                                f"{result.stdout!r} {result.stderr!r}")
            if digest(jury) != before:
                failures.append(f"the folder without a fault ({attempt}): the jury's folder changed")
        differs = disagreement(args, jury, result)
        if differs:
            failures.append(f"the folder without a fault: {differs}")
        project = pathlib.Path(__file__).resolve().parents[2] / "problem" / "parentheses"
        if verified(args, project).returncode != 0:
            failures.append("check --verify refuses the project's own problem, which check-package packages")
        kept = sorted(path.name for path in cache.iterdir())
        if shutil.which("c++") or shutil.which("g++"):
            if len(kept) != 4 or "cms-checker-old0" in kept or not any("old" not in n for n in kept):
                failures.append(f"the cache holds {kept}: the 4 newest managers, the fresh one among them")
        # A memory limit over hydrojudge's memoryMax: every package but
        # Hydro's, which its judge would refuse, and the line that says why.
        big = temp / "hydro" / "sum"
        make_folder(big)
        yaml("memory: 256", "memory: 2048")(big)
        result = run(args, big, temp / "hydro" / "packages")
        wanted = ("without the whole package in hydro: Hydro's judge refuses 3 tests of 1 s and 2048 MiB "
                  "(at most 60 s in all and 1024 MiB by default)")
        if result.returncode != 0 or wanted not in result.stdout.decode().splitlines() \
                or (temp / "hydro" / "packages" / "hydro").exists():
            failures.append(f"a memory limit over Hydro's: exit {result.returncode}: {result.stdout.decode()}"
                            f"{result.stderr.decode()}\n  wanted the line: {wanted}")
        # Without pandoc: every package but the statements it would have
        # made, each named with why.
        hidden = temp / "no-pandoc-bin"
        hidden.mkdir()
        for directory in os.environ.get("PATH", "").split(os.pathsep):
            if os.path.isdir(directory):
                for name in os.listdir(directory):
                    if name != "pandoc" and not (hidden / name).exists():
                        os.symlink(os.path.join(directory, name), hidden / name)
        out = temp / "places" / "no-pandoc"
        result = run(args, jury, out, dict(env, PATH=str(hidden)))
        why = "pandoc is not installed (Debian: pandoc)"
        wanted = [f"without {what} in {package}: {why}" for package, what in (
            ("statements", "problem.en.tex and .html"), ("statements", "problem.en.pdf"),
            ("statements", "problem.ru.tex and .html"), ("statements", "problem.ru.pdf"),
            ("kattis", "statement/problem.en.tex"), ("kattis", "statement/problem.ru.tex"),
            ("kattis-legacy", "problem_statement/problem.en.tex"),
            ("kattis-legacy", "problem_statement/problem.ru.tex"),
            ("domjudge", "problem_statement/problem.en.tex"), ("domjudge", "problem_statement/problem.ru.tex"),
            ("domjudge", "problem.html"), ("cms", "statement/english.pdf"), ("cms", "statement/russian.pdf"),
            ("polygon", "statement-sections/english/ and statements/english/problem.tex"),
            ("polygon", "statement-sections/russian/ and statements/russian/problem.tex"),
            ("polygon", "statements/.pdf/english/problem.pdf"), ("polygon", "statements/.pdf/russian/problem.pdf"),
            ("ejudge", "statements/sum.xml"),
            ("qduoj", "the statement"), ("hustoj", "the statement"),
            ("judgels", "statement.en.html"), ("judgels", "statement.ru.html"), ("boca", "the statement"))]
        lines = result.stdout.decode().splitlines()
        if result.returncode != 0 or [line for line in lines if line.startswith("without ")] != wanted \
                or not (out / "kattis" / "sum" / "problem.yaml").is_file() \
                or b"xml_file" in (out / "ejudge" / "serve.cfg").read_bytes():
            failures.append(f"without pandoc: exit {result.returncode}: {result.stdout.decode()}"
                            f"{result.stderr.decode()}\n  wanted the lines: {wanted}")
    judge_tools.report(
        failures, f"{len(CASES) + 4} faults refused, Hydro's package left out over its judge's limits, the packages without pandoc, each naming its file, and the folder kept")


if __name__ == "__main__":
    main()
