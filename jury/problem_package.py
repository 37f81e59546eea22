#!/usr/bin/env python3
"""check-package: from the jury's folder to every judge's problem package.
HELP below is the command's own text (`check-package --help`, and the
manual page docs/check-package.1 that tools/man_page.py writes from it);
jury_folder.py says what the jury's folder holds, problem_formats.py how
each package is written.
"""

import argparse
import concurrent.futures
import os
import pathlib
import shutil
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import judge_groups  # noqa: E402
import judges  # noqa: E402
import jury_folder  # noqa: E402
from screen_text import shown  # noqa: E402
import problem_formats  # noqa: E402
import statement_documents  # noqa: E402
import statement_pandoc  # noqa: E402
import test_coverage  # noqa: E402
import packages  # noqa: E402

MARK = ".check-package"
LICENCE_FILE = "LICENSE"

HELP = """check-package: the jury's folder to every judge's problem package

Usage:
  check-package [OPTIONS] <jury folder>
  check-package --help | --version

The jury's folder is laid out as the ICPC problem package format 2025-09
lays out a problem: problem.yaml, statement/problem.LANG.md, data/sample/,
data/secret/, data/invalid_input/, data/valid_output/, data/invalid_output/,
data/test_group.yaml (the checker's options: output_validator_args), and
submissions/VERDICT/; its name is the problem's short name. check-package
checks every input, answer and output case with check (an answer that is
missing is made by check --solve, one that is present is verified), then
writes the packages of Kattis (2025-09 and legacy), DOMjudge, CMS, Polygon,
ejudge, DMOJ, Hydro, LibreOJ, UOJ, QDUOJ, HUSTOJ, Judgels and BOCA, the
statements (LaTeX, HTML and PDF) and a
README.md that says how each package is uploaded. It only reads the jury's
folder.

Options:
  --out <folder>
      where the packages go, by default ./packages; never inside the jury's
      folder, and only a folder that check-package wrote is replaced
  --check <program>
      the check program: by default the one installed beside check-package,
      else the one on the PATH
  --sources <folder>
      the checker's single-file sources: by default those installed with
      check-package (share/check/single-file)
  --lang=ru|en
      the language of check's messages that check-package quotes: Russian
      (by default) or English; check-package's own messages are English
  --help | -h
      this text
  --version
      the version and the licence

Needs:
Python 3, check, a C++ compiler (c++) for the CMS manager, pandoc for the
statements, pdflatex (texlive-latex-base, texlive-lang-cyrillic) for the
PDFs. Where one is missing, every package is written without what it makes,
and a line names each part left out and why.

Files:
  ~/.cache/check-package/ ($XDG_CACHE_HOME/check-package/)
      the CMS managers compiled here, kept for the next run: the 4 newest and
      no more

On a terminal, standard error shows which file is being checked and which
package is being written, on one line that is cleared at the end; piped or
in a file, there are only the plain lines of the result: notes, what was
written, what was left out and why.

Exit status:
0 the packages are written; 1 a fault of the jury's folder (the message
names the file) or an output folder that cannot be written; 2 a wrong
command line, or no check program or single-file sources.

See also:
check(1); the jury's guide docs/packages.md in the source tree.
"""


class Progress:
    """The line on a terminal that says what the command is doing; nothing
    when standard error is not a terminal."""

    def __init__(self, stream=sys.stderr):
        self.stream = stream
        self.on = stream.isatty()
        self.shown = False

    def __call__(self, text):
        if self.on:
            self.stream.write("\r\033[K" + shown(text)[:200])
            self.stream.flush()
            self.shown = True

    def clear(self):
        if self.shown:
            self.stream.write("\r\033[K")
            self.stream.flush()
            self.shown = False


PROGRESS = Progress()


def fail(message, code=1):
    PROGRESS.clear()
    print(f"check-package: {shown(message)}", file=sys.stderr)
    sys.exit(code)


def version(check):
    """The version (check's own: the two are installed together) and the
    licence."""
    line = ""
    if check is not None:
        result = jury_folder.run([check, "--version"])
        line = result.stdout.decode("utf-8", "replace").split("\n", 1)[0]
    number = line.split()[-1] if line.startswith("check ") else "(unknown: no check program)"
    return (f"check-package {number}\n"
            f"MIT License: see {LICENCE_FILE} (installed in share/doc/check/{LICENCE_FILE})\n")


def find_check(given, default):
    """The check program: --check, else the one installed beside this
    command, else the one on the PATH."""
    if given:
        path = pathlib.Path(given)
        if not path.is_file():
            fail(f"{path}: no such program", 2)
        return path.resolve()
    if default and default.is_file():
        return default
    found = shutil.which("check")
    if found:
        return pathlib.Path(found)
    fail("no check program beside this command or on the PATH (--check <program>)", 2)


def find_sources(given, default):
    """The single-file sources: --sources, else those installed with this
    command."""
    directory = pathlib.Path(given) if given else default
    if directory is None or not (directory / "check-kattis.cpp").is_file():
        fail(f"no single-file sources (check-kattis.cpp) in {directory} (--sources <folder>)", 2)
    return directory.resolve()


def prepare_out(out, jury):
    out = out.resolve()
    jury = jury.resolve()
    if out == jury or jury in out.parents:
        fail(f"{out}: inside the jury's folder {jury}, which the command never changes; "
             "write the packages elsewhere (--out <folder>)")
    if out in jury.parents:
        fail(f"{out}: holds the jury's folder; write the packages elsewhere (--out <folder>)")
    if out.exists() and not (out / MARK).is_file():
        fail(f"{out}: exists and was not written by check-package; remove it or choose another --out")
    return out


def readme(problem, package, written):
    lines = [f"# {problem.names[problem.languages[0]]}: the problem packages", "",
             f"Written by check-package from the jury's folder `{problem.folder.name}/`; "
             "every input passed `check --validate` and every answer `check --verify`.",
             f"Limits: {problem.time_limit_text} s, {problem.memory_limit} MiB. "
             f"Tests: {len(problem.samples)} samples, {len(problem.tests)} more. "
             f"The checker's messages: {'Russian' if problem.checker_language == 'ru' else 'English'}.", ""]
    for name, text in PACKAGE_TEXTS.items():
        if name in written:
            lines += [text.format(id=problem.id, std=problem_formats.CXX_STANDARD), ""]
    if package.missing:
        lines += ["## Not written here", ""]
        lines += [f"- {judge}: {what}: {why}." for judge, what, why in package.missing]
        lines.append("")
    lines += [WARNINGS.strip(), ""]
    return "\n".join(lines)


PACKAGE_TEXTS = {
    "kattis": """## `kattis/{id}/`: Kattis, problem package format 2025-09

For BAPCtools (`bt validate`, `bt run`) and a judge that reads 2025-09
(problemtools' newest release reads only `legacy` and `2023-07-draft`: use
`kattis-legacy/` there). `problem.yaml` holds only the format's keys; the
statements are `statement/problem.LANG.tex` with an empty `\\problemname{{}}`
(BAPCtools wants it, and sets the name there); `input_validators/validate.cpp`; `output_validator/` with its
`build` script; `data/sample`, `secret`, `invalid_input`, `valid_output`,
`invalid_output`, and `data/test_group.yaml` with the jury's checker options
(`output_validator_args`) where the jury gave any; `submissions/` by
verdict.""",
    "kattis-legacy": """## `kattis-legacy/{id}/`: Kattis, legacy format

For problemtools (`verifyproblem kattis-legacy/{id}`): `name` in
`problem.yaml` as one string (the first language's: the legacy format's
`name` is a string), statements `problem_statement/problem.LANG.tex` with
`\\problemname`, the input
validator in `input_validators/` (the folder's name that problemtools
reads), the output validator in
`output_validators/check/` (`validation: custom`). The legacy format has no
fixed time limit: problemtools sets it from the accepted submissions.""",
    "domjudge": """## `domjudge/{id}.zip`: DOMjudge

Import the zip as a problem (Problems, Import problem). It is the legacy
format with the statement as `problem.html`, the time limit in `.timelimit`,
and a compare program (`output_validators/check/`: `build`, `run`,
`check.cpp`) whose `run` leaves a failure's line in `judgeerror.txt` alone
(DOMjudge joins it to `judgemessage.txt`, where it would show twice).
DOMjudge disables a compare program on its first failure: each problem has
its own.""",
    "cms": """## `cms/{id}/`: CMS

`cmsImportTask cms/{id}` (the Italian format: `task.yaml`, `input/`,
`output/`, `check/checker`, a static manager compiled here from
`check-cms.cpp` with `-std={std} -O2 -static`, `statement/LANGUAGE.pdf` for
each language, `sol/`). Every test is worth the same (the loader's default); the samples
are public.""",
    "polygon": """## `polygon/{id}/`: Polygon, Codeforces, CMS's Polygon loader

`problem.xml` with the tests `tests/NN` and `NN.a`, the checker
`files/check.cpp` (one file that compiles alone: Polygon's protocol, CMS's
where CMS compiles it with `-DCMS`), the validator `files/validator.cpp`,
the statements' sections (`statement-sections/LANGUAGE/`) and the
solutions. `cmsImportTask polygon/{id}` imports it into CMS too: its Polygon
loader reads `problem.xml`, copies `files/check.cpp` alone and compiles it
with `-DCMS`, and takes the PDFs `statements/.pdf/LANGUAGE/problem.pdf`.""",
    "ejudge": """## `ejudge/`: ejudge

Copy `tests/{id}/` into the contest's test directory, `checkers/{id}/`
into its checker directory and `statements/{id}.xml` into its statement
directory (`../tests`, `../checkers` and `../statements` of `conf/` by
default), compile in the checker's folder `g++ -DEJUDGE -O2 -static
-std={std} check.cpp -o check` and `... validate.cpp -o validate`, and add
`serve.cfg`'s `[problem]` section as it stands: `test_dir` and `corr_dir` are read
relative to the contest's test and answer directories, `check_cmd` and
`test_checker_cmd` (the input validator) relative to its checker directory,
`xml_file` (the statement in ejudge's problem XML, a `<statement>` per
language and the samples) relative to its statement directory.""",
    "dmoj": """## `dmoj/{id}/`: DMOJ

Copy the folder into the judge's problem directory: `init.yml` names the
tests and the bridged checker (`check.cpp`, type `coci`). Set the time and
memory limits on the site's problem page: the judge takes them from the
site with each submission (`time-limit` and `memory-limit` of its packet),
and no key of `init.yml` sets them.""",
    "libreoj": """## `libreoj/{id}/`: LibreOJ

Upload the files of `testdata/` as the problem's test data (the tests
`NN.in`, `NN.ans` and the checker `checker.cpp`), and set the judge
information to `judge-info.yml`: the limits, one subtask (Sum, 100 points)
of every test, the checker of interface `lemon` in C++ (g++, `c++17`,
`-O2`, `-m64`). The statement for the problem's editor is
`statement.LANG.md`.""",
    "uoj": """## `uoj/{id}.zip`: UOJ

Upload the zip on the problem's data page and press sync: `problem.conf`
(the builtin judger, `n_tests`, the samples as the extra tests
`ex_input*.txt`, whole seconds of `time_limit`, each test's `point_score`
adding up to 100), the tests `input*.txt` and `output*.txt`, and the checker
`chk.cpp`, which the sync compiles (`g++ -o chk chk.cpp -lm -O2
-DONLINE_JUDGE`). The statement for the problem's page is
`statement.LANG.md`.""",
    "qduoj": """## `qduoj/{id}.zip`: QDUOJ

Import the zip (Admin, Problem, Import problem: QDUOJ's own format):
`1/problem.json` with the statement's parts in HTML, the limits, the
samples, the special judge (`check-qduoj.cpp`, language C++, which QDUOJ
compiles) and the accepted C++ solutions; `1/testcase/1.in`, ...: the
inputs alone, as a special judge's test set is (the checker solves each
line itself). Compile the special judge on the problem's page after the
import.""",
    "hustoj": """## `hustoj/{id}.xml`: HUSTOJ

Import the file (Admin, Import problem: FPS XML, version 1.2). The
statement's parts in HTML, the limits, the first sample (HUSTOJ keeps one
sample, and judges it as `sample.in`), every other test as `NN.in` and
`NN.out`, the special judge `check-hustoj.cpp` and the accepted C++
solutions. HUSTOJ writes the special judge as `spj.cc` in the problem's
data folder and asks for it to be compiled there: `g++ -o spj spj.cc`,
then rejudge.""",
    "judgels": """## `judgels/{id}/`: Judgels (TLX)

The problem's grading as Judgels keeps it: `grading/engine.txt` (Batch),
`grading/config.json` (the limits; the samples as the test group 0, the
tests as the group -1; the custom scorer `scorer.cpp`),
`grading/testdata/NN.in` and `NN.out`, `grading/helpers/scorer.cpp` (the
checker in Judgels' protocol, which the grader compiles as C++17). On the
site: Grading, Test data, upload `testdata.zip` zipped; Helpers, upload
`grading/helpers/scorer.cpp`; Config, the engine Batch, the limits, the
custom scorer `scorer.cpp` (the form writes `config.json`). The statement
for its editor: `statement.LANG.html`.""",
    "boca": """## `boca/{id}.zip`: BOCA

Add the zip as the problem's package (Problems, the problem package).
`description/problem.info` (`basename`, `fullname`, `descfile`), the
statement (`description/{id}.pdf`), `limits/LANG` for `c`, `cc`, `cpp`,
`java` and `py3` (whole seconds, one run, the memory), the tests
`input/{id}_NN` and `output/{id}_NN`, `compile/LANG` and `run/LANG`
scripts that limit CPU time, memory and output with `ulimit` (where the
judge has BOCA's `safeexec`, its own template's `run` scripts sandbox
better: they take the same arguments), and `compare/LANG`, which carries
the checker and compiles it on its first run (`c++ -std={std} -O2`).""",
    "hydro": """## `hydro/{id}.zip`: Hydro

Import the zip (problem import, Hydro's format): `problem.yaml`, the
statements `problem_LANG.md` with the samples, `testdata/config.yaml` with
`checker_type: lemon` and the checker `checker.cc`, which Hydro compiles as
its language `cc` (it takes the checker's language from the file's name).""",
}

WARNINGS = """## What the judges' tools may still say

- BAPCtools makes generic invalid inputs of its own (leading blanks, leading
  zeros, a trailing space, CR LF) and expects the input validator to refuse
  them: this task's input rules accept spaces anywhere in the line, numbers
  such as `007` and a CR LF line break, so the validator accepts them, and
  BAPCtools warns.
- BAPCtools builds PDFs only for the languages it has LaTeX files for (not
  Russian: "File `lang/ru.tex' not found"); `bt validate` and `bt run` need
  no PDF. `bt validate` exits 1 on any warning, these included.
- problemtools warns "No validator rejects leading zeros added to
  integers" and "... trailing zeros added to real number decimal portion":
  the task's numbers may have them (`007`, `5.50`)."""


def main(check=None, sources=None):
    """The command; CHECK and SOURCES are the defaults of --check and
    --sources (the installed command's own)."""
    parser = argparse.ArgumentParser(prog="check-package", add_help=False,
                                     usage="check-package [OPTIONS] <jury folder>")
    parser.add_argument("jury", type=pathlib.Path, nargs="?")
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path("packages"))
    parser.add_argument("--check")
    parser.add_argument("--sources")
    parser.add_argument("--lang", choices=("ru", "en"), default="ru")
    parser.add_argument("--help", "-h", action="store_true")
    parser.add_argument("--version", action="store_true")
    args = parser.parse_args()
    if args.help:
        sys.stdout.write(HELP)
        return
    if args.version:
        sys.stdout.write(version(find_check(args.check, check) if args.check or check or shutil.which("check")
                                 else None))
        return
    if args.jury is None:
        parser.error("the jury's folder is missing")
    check = find_check(args.check, check)
    sources = problem_formats.Sources(find_sources(args.sources, sources))
    out = prepare_out(args.out, args.jury)
    try:
        problem = jury_folder.read(args.jury, check, args.lang, PROGRESS)
    except jury_folder.JuryError as error:
        fail(str(error))
    PROGRESS("making the statements (pandoc, pdflatex) and the CMS manager (c++)")

    statements = statement_bodies(problem)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        cms_job = pool.submit(problem_formats.compile_cms_checker, sources, problem.checker_language,
                              problem.partial)
        sources_tex = {language: statement_documents.latex_document(problem, language, body)
                       for language, body in statements["latex"].items()}
        pdf_jobs = {language: pool.submit(statement_documents.pdf, text)
                    for language, text in sources_tex.items()}
        pdfs = {}
        pdf_why = {language: statements["why"] for language in problem.languages}
        for language, job in pdf_jobs.items():
            try:
                pdfs[language] = job.result()
                del pdf_why[language]
            except statement_documents.PdfUnavailable as error:
                pdf_why[language] = str(error)
        cms_checker, cms_why = cms_job.result()

    try:
        written, package = write_packages(problem, sources, out, statements, sources_tex, pdfs, pdf_why,
                                          cms_checker, cms_why)
    except OSError as error:
        fail(f"{out}: cannot be written ({error.strerror})")
    report(problem, package, written, args.out if not args.out.is_absolute() else out,
           test_coverage.summary(problem, check))


def statement_bodies(problem):
    """The statements' LaTeX and HTML bodies by language, made by pandoc,
    and why there are none (no pandoc, or pandoc's error)."""
    converter = statement_pandoc.Converter()
    latex, html = {}, {}
    why = converter.why_not or ""
    if not why:
        try:
            for language in problem.languages:
                text = problem.statements[language][0]
                latex[language] = converter.latex(text)
                html[language] = converter.html(text)
        except statement_pandoc.PandocUnavailable as error:
            latex, html, why = {}, {}, str(error)
    return {"latex": latex, "html": html, "why": why}


def write_packages(problem, sources, out, statements, sources_tex, pdfs, pdf_why, cms_checker, cms_why):
    """Every package into a fresh folder beside OUT, which then replaces
    OUT: the packages written and the Package (with what is missing)."""
    out.parent.mkdir(parents=True, exist_ok=True)
    fresh = pathlib.Path(tempfile.mkdtemp(prefix=f".{out.name}-", dir=out.parent))
    try:
        package = problem_formats.Package(problem=problem, sources=sources, out=fresh, missing=[],
                                          latex=statements["latex"], html=statements["html"],
                                          statement_why=statements["why"], pdfs=pdfs, pdf_why=pdf_why,
                                          cms_checker=cms_checker, cms_checker_why=cms_why)
        for language in problem.languages:
            base = fresh / "statements"
            if language not in sources_tex:
                package.missing.append(("statements", f"problem.{language}.tex and .html", statements["why"]))
            else:
                packages.write(base / f"problem.{language}.tex", sources_tex[language])
                packages.write(base / f"problem.{language}.html", statement_documents.html_page(
                    problem, language, statements["html"][language]))
            if language in pdfs:
                problem_formats.write_bytes(base / f"problem.{language}.pdf", pdfs[language])
            else:
                package.missing.append(("statements", f"problem.{language}.pdf", pdf_why[language]))
        written = []
        for name, writer in judges.problem_writers().items():
            PROGRESS(f"writing {name}")
            before = len(package.missing)
            writer(package)
            if problem.groups and name not in judge_groups.GROUPED:
                package.missing.append((name, "the test groups", judge_groups.flattened_note(problem, name)))
            if not any(m[0] == name and m[1] == "the whole package" for m in package.missing[before:]):
                written.append(name)
        packages.write(fresh / "README.md", readme(problem, package, written))
        (fresh / MARK).write_text("written by check-package\n", encoding="utf-8")
        fresh.chmod(0o755)
        if out.exists():
            shutil.rmtree(out)
        os.replace(fresh, out)
    except BaseException:
        shutil.rmtree(fresh, ignore_errors=True)
        raise
    return written, package


def report(problem, package, written, shown_out, coverage=None):
    """What the command prints when the packages are written."""
    PROGRESS.clear()
    for note in problem.notes:
        print(f"note: {note}")
    def count(number, word):
        return f"{number} {word}" + ("" if number == 1 else "s")

    print(f"{problem.id}: {count(len(problem.samples), 'sample')} and {count(len(problem.tests), 'test')} "
          "valid, every answer verified")
    for name in written:
        target = {"domjudge": f"domjudge/{problem.id}.zip", "hydro": f"hydro/{problem.id}.zip",
                  "ejudge": "ejudge/", "uoj": f"uoj/{problem.id}.zip", "qduoj": f"qduoj/{problem.id}.zip",
                  "hustoj": f"hustoj/{problem.id}.xml",
                  "boca": f"boca/{problem.id}.zip"}.get(name, f"{name}/{problem.id}/")
        print(f"wrote {shown(shown_out / target)}" + ("/" if target.endswith("/") else ""))
    for judge, what, why in package.missing:
        print(f"without {what} in {judge}: {why}")
    if coverage:
        print(coverage)


if __name__ == "__main__":
    main()
