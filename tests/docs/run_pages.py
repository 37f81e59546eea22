#!/usr/bin/env python3
"""Runs the commands of a documentation page as a user types them, and
checks that each prints what the page shows.

    tests/docs/run_pages.py --build DIR [--cmake CMAKE] [--source DIR]
                            [--show | --update] PAGE...

For each PAGE (Markdown) it installs the build DIR as the README's install
step does, into ~/.local of a fresh home folder (`cmake --install DIR
--prefix HOME/.local`), puts HOME/.local/bin first on the PATH, and runs the
page's `console` blocks in one POSIX shell (`sh`: no bash braces, no
bash arrays), in order, in an empty folder of that home:

  - a line "$ COMMAND" is a command; lines "> MORE" right after it continue
    it (a shell's second prompt), and a command that opens a here-document
    (<<'EOF') takes the lines up to EOF with it;
  - the lines after a command, up to the next command or the block's end,
    are what it prints, standard output and standard error together;
  - each command must print exactly that, but for the ends of lines: CRs and
    trailing blanks (the console's verdict line ends with a blank and CR LF,
    which a page cannot show) are not compared;
  - a command must succeed (exit 0) unless the page shows its exit code: a
    page that runs a command that fails writes `; echo "exit $?"` after it
    (and keeps it out of a pipe, where sh would show only the last
    command's status);
  - the pages show check-package's output where pdflatex is installed;
    where it is not, the lines in which the command says which PDFs it
    could not make are left out of what it printed.

Blocks of any other kind (`sh`, plain) are not run: they are the commands
of the source tree (building, the presets), which the builds and CI run.
Each relative link of a page must name a file or folder of the tree (and a
heading of a page, after "#"), and each path of the tree written in code
(`src/...`, `tests/...`) must exist.  A page with the comment
<!-- run with: examples --> gets a copy of the
source tree's examples/ folder in its working folder first.  The shell
starts with LC_ALL=C.UTF-8 and no colour variables, in a home of its own,
so nothing of the caller's environment reaches the commands.  With --show
it prints what each command printed, for writing a page; with --update it
writes that into the page in place of what the page showed.  Exits 1 when any
command differs from its page.
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

HEREDOC = re.compile(r"<<-?\s*'([A-Za-z_]+)'")
OPTIONS = re.compile(r"<!--\s*run with:\s*([a-z ,]+?)\s*-->")
MARK = "@@@ command {} @@@"
NO_PDF = re.compile(r"^without \S+\.pdf in \S+: pdflatex is not installed")


class Command:
    def __init__(self, page, line, text, expected, output_lines):
        self.page = page
        self.line = line
        self.text = text
        self.expected = expected
        self.output_lines = output_lines  # (first, end) indices of its output in the page


def commands(page):
    """Every command of the page's console blocks, in order."""
    result = []
    lines = page.read_text(encoding="utf-8").split("\n")
    index = 0
    while index < len(lines):
        if lines[index].strip() != "```console":
            index += 1
            continue
        index += 1
        while index < len(lines) and lines[index].strip() != "```":
            line = lines[index]
            if not line.startswith("$ "):
                sys.exit(f"{page}:{index + 1}: a console block must begin with a command '$ '")
            number = index + 1
            text = [line[2:]]
            index += 1
            while index < len(lines) and lines[index].startswith("> "):
                text.append(lines[index][2:])
                index += 1
            heredoc = HEREDOC.search("\n".join(text))
            if heredoc:
                while index < len(lines) and lines[index] != heredoc.group(1):
                    text.append(lines[index])
                    index += 1
                text.append(lines[index])
                index += 1
            output = []
            first = index
            while (index < len(lines) and lines[index].strip() != "```"
                   and not lines[index].startswith("$ ")):
                output.append(lines[index])
                index += 1
            result.append(Command(page, number, "\n".join(text), "\n".join(output),
                                  (first, index)))
        index += 1
    return result


def normal(text):
    """`text` without CRs and trailing blanks on its lines, and without
    trailing empty lines."""
    return "\n".join(line.rstrip(" \r") for line in text.replace("\r\n", "\n").split("\n")).rstrip("\n")


def shows_exit(command):
    return re.search(r"echo \"?exit \$\?", command) is not None


LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
CODE = re.compile(r"`([^`\s]+)`")
TREE_FOLDERS = ("src/", "tests/", "tools/", "jury/", "cmake/", "fuzz/", "bench/", ".ci/", "docs/", "examples/")


def anchors(page):
    """The anchors of a page's headings, as GitHub makes them."""
    found = set()
    seen = {}
    in_code = False
    for line in page.read_text(encoding="utf-8").split("\n"):
        if line.startswith("```"):
            in_code = not in_code
        if in_code or not re.match(r"^#{1,6} ", line):
            continue
        slug = re.sub(r"[^\w\- ]", "", line.lstrip("#").strip().lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        found.add(slug if count == 0 else f"{slug}-{count}")
    return found


def check_links(page, source):
    """Each relative link of the page must name a file or folder of the tree
    (and a heading of a page, after #), and each path of the tree written in
    code (`src/...`) must exist."""
    failures = []
    text = page.read_text(encoding="utf-8")
    prose = re.sub(r"```.*?```", "", text, flags=re.S)
    for target in LINK.findall(prose):
        if re.match(r"^[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        resolved = (page.parent / path).resolve() if path else page.resolve()
        if not resolved.exists():
            failures.append(f"{page}: the link {target} names nothing")
        elif anchor and resolved.suffix == ".md" and anchor not in anchors(resolved):
            failures.append(f"{page}: the link {target} names no heading of {resolved.name}")
    for code in CODE.findall(prose):
        path = re.sub(r":\d+$", "", code)
        if path.startswith(TREE_FOLDERS) and not any(c in path for c in "*<>[]{}$"):
            if not (source / path).exists():
                failures.append(f"{page}: `{code}` is no path of the source tree")
    return failures


def run_page(page, args, source):
    link_failures = check_links(page, source)
    steps = commands(page)
    if not steps:
        return link_failures, 0
    options = set()
    for found in OPTIONS.finditer(page.read_text(encoding="utf-8")):
        options.update(o.strip() for o in found.group(1).split(","))
    failures = []
    with tempfile.TemporaryDirectory(prefix="page-") as temp:
        home = pathlib.Path(temp) / "home"
        work = home / "work"
        work.mkdir(parents=True)
        installed = subprocess.run([args.cmake, "--install", str(args.build), "--prefix",
                                    str(home / ".local")], capture_output=True)
        if installed.returncode != 0:
            sys.exit(f"cmake --install: {installed.stderr.decode()}")
        if "examples" in options:
            shutil.copytree(source / "examples", work / "examples")
        script = []
        for number, step in enumerate(steps):
            script.append(f"printf '\\n{MARK.format(number)}\\n'")
            script.append("{ " + step.text + "\n} 2>&1")
            script.append(f"printf '\\n@@@ status %s @@@\\n' $?")
        env = {
            "HOME": str(home),
            "PATH": f"{home / '.local' / 'bin'}{os.pathsep}{os.environ.get('PATH', '/usr/bin:/bin')}",
            "LC_ALL": "C.UTF-8",
            "TMPDIR": temp,
            "USER": os.environ.get("USER", "user"),
        }
        # The script from a file, so that the commands' standard input is
        # the null device, as a terminal's would be one that sends nothing.
        script_file = pathlib.Path(temp) / "page.sh"
        script_file.write_text("\n".join(script) + "\n", encoding="utf-8")
        shell = subprocess.run(["sh", str(script_file)],
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=env, cwd=work)
        text = "\n" + shell.stdout.decode("utf-8", "replace")
        parts = re.split(r"\n@@@ command (\d+) @@@\n", text)
        outputs = {}
        for index in range(1, len(parts), 2):
            body, _, status = parts[index + 1].rpartition("\n@@@ status ")
            outputs[int(parts[index])] = (body, int(status.split(" ")[0]) if status else -1)
        if args.update:
            update(page, steps, outputs)
        # A page shows check-package's output where pdflatex is installed;
        # without it the command also says which PDFs it could not make.
        no_latex = shutil.which("pdflatex", path=env["PATH"]) is None
        for number, step in enumerate(steps):
            got, status = outputs.get(number, (None, -1))
            if no_latex and got is not None and "check-package" in step.text:
                got = "\n".join(line for line in got.split("\n") if not NO_PDF.match(line))
            if args.show:
                print(f"$ {step.text}\n{normal(got or '')}")
            where = f"{page}:{step.line}: $ {step.text.splitlines()[0]}"
            if got is None:
                failures.append(f"{where}\n  did not run (the shell ended before it)")
            elif normal(got) != normal(step.expected):
                failures.append(f"{where}\n  printed:\n{indent(normal(got))}\n"
                                f"  the page shows:\n{indent(normal(step.expected))}")
            elif status != 0 and not shows_exit(step.text):
                failures.append(f"{where}\n  exited with {status}, which the page does not show")
    return link_failures + failures, len(steps)


def update(page, steps, outputs):
    """Writes what each command printed into the page, in place of what it
    showed (for a change meant to change the outputs; read the diff)."""
    lines = page.read_text(encoding="utf-8").split("\n")
    for number in reversed(range(len(steps))):
        got, _ = outputs.get(number, (None, -1))
        if got is None:
            continue
        first, end = steps[number].output_lines
        printed = normal(got)
        lines[first:end] = printed.split("\n") if printed else []
    page.write_text("\n".join(lines), encoding="utf-8")


def indent(text):
    return "\n".join("    " + line for line in text.split("\n"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--cmake", default="cmake", help="the cmake that installs the build")
    parser.add_argument("--source", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent.parent)
    parser.add_argument("--show", action="store_true")
    parser.add_argument("--update", action="store_true",
                        help="write what each command printed into the page")
    parser.add_argument("pages", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    failures = []
    for page in args.pages:
        found, count = run_page(page, args, args.source)
        failures += found
        print(f"{page}: {count} commands, {len(found)} differ from the page")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
