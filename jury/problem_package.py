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
    for name, text in judges.problem_readmes().items():
        if name in written:
            lines += [text.format(id=problem.id, std=problem_formats.CXX_STANDARD), ""]
    if package.missing:
        lines += ["## Not written here", ""]
        lines += [f"- {judge}: {what}: {why}." for judge, what, why in package.missing]
        lines.append("")
    lines += [WARNINGS.strip(), ""]
    return "\n".join(lines)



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
        target = judges.problem_targets().get(name, f"{name}/{{id}}/").format(id=problem.id)
        print(f"wrote {shown(shown_out / target)}" + ("/" if target.endswith("/") else ""))
    for judge, what, why in package.missing:
        print(f"without {what} in {judge}: {why}")
    if coverage:
        print(coverage)


if __name__ == "__main__":
    main()
