#!/usr/bin/env python3
"""Runs the jury's guide, docs/packages.md, as a jury types it, and checks
the packages it ends with the judges' way.

    jury/tests/run_guide.py --build DIR --guide docs/packages.md
                                [--cmake CMAKE] [--cache DIR] [--show]

It installs the build DIR (`cmake --install DIR --prefix` a fresh folder),
puts the installed bin/ first on the PATH, and runs every command of the
guide's `console` blocks in one POSIX shell (sh), in order, in an empty folder: a line
`$ COMMAND` is a command (one that opens a here-document `<<'EOF'` takes
the lines up to EOF with it), the lines after it up to the next command are
what it prints (standard output and standard error together), and each
command must print exactly that.  The guide's jury's folder must be the
same before and after check-package, which never writes there.  Then the
packages that the guide wrote are checked by run_problem_package.py and
run_new_judge_packages.py, against
the jury's folder the guide wrote.  Where pdflatex is missing, the lines in
which check-package says so are left out of its output.  With --show it
prints what each command printed, for writing the guide.  Exits 1 when anything differs.
"""

import argparse
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tests" / "docs"))
import run_pages  # noqa: E402
import judge_tools  # noqa: E402


def commands(guide):
    """[(line number, command, expected output)] of every console block, as
    the pages' test reads them (tests/docs/run_pages.py)."""
    return [(c.line, c.text, c.expected) for c in run_pages.commands(guide)]


def tree_digest(folder):
    """A digest of every file name and content under FOLDER."""
    digest = hashlib.sha256()
    for path in sorted(folder.rglob("*")):
        digest.update(str(path.relative_to(folder)).encode() + b"\0")
        if path.is_file():
            digest.update(path.read_bytes() + b"\0")
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--guide", required=True, type=pathlib.Path)
    parser.add_argument("--cmake", default="cmake", help="the cmake that installs the build")
    parser.add_argument("--cache", type=pathlib.Path)
    parser.add_argument("--show", action="store_true")
    if sys.argv[1:2] == ["--digest"]:
        print(tree_digest(pathlib.Path(sys.argv[2])))
        return
    args = parser.parse_args()
    steps = commands(args.guide)
    failures = []
    with tempfile.TemporaryDirectory(prefix="guide-") as temp:
        temp = pathlib.Path(temp)
        prefix = temp / "prefix"
        installed = subprocess.run([args.cmake, "--install", str(args.build), "--prefix", str(prefix)],
                                   capture_output=True)
        if installed.returncode != 0:
            sys.exit(f"cmake --install: {installed.stderr.decode()}")
        home = temp / "home"
        home.mkdir()
        script = ["cd " + str(home)]
        for number, (line, command, output) in enumerate(steps):
            # The jury's folder is the working directory of check-package
            # (the guide runs it as `check-package ... .`): its digest
            # before and after.
            package = command.startswith("check-package")
            digest = f"{sys.executable} {HERE / 'run_guide.py'} --digest ."
            if package:
                script.append(f"pwd > {temp}/jury-{number}; {digest} > {temp}/before-{number}")
            script.append(f"printf '\\n@@@ {number} @@@\\n'")
            script.append("{ " + command + "\n} 2>&1")
            if package:
                script.append(f"{digest} > {temp}/after-{number}")
        env = dict(os.environ, PATH=f"{prefix / 'bin'}{os.pathsep}{os.environ['PATH']}",
                   LC_ALL="C.UTF-8")
        env.pop("CDPATH", None)
        outputs = {}
        shell = subprocess.Popen(["sh"], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, cwd=home)
        text, _ = shell.communicate("\n".join(script).encode() + b"\n")
        parts = re.split(r"\n@@@ (\d+) @@@\n", "\n" + text.decode("utf-8", "replace"))
        for index in range(1, len(parts), 2):
            outputs[int(parts[index])] = parts[index + 1].rstrip("\n")
        # The guide shows the output where pdflatex is installed; without it
        # the command also says which PDFs it could not make.
        no_latex = shutil.which("pdflatex") is None
        if no_latex:
            print("note: no pdflatex here: the lines of the PDFs that check-package could not "
                  "make are left out of its output")
        for number, (line, command, expected) in enumerate(steps):
            got = outputs.get(number)
            if no_latex and got is not None:
                got = "\n".join(l for l in got.split("\n")
                                if not re.match(r"^without \S+\.pdf in \S+: pdflatex is not installed", l))
            if args.show:
                print(f"$ {command}\n{got}")
            if got != expected:
                failures.append(f"{args.guide}:{line}: $ {command.splitlines()[0]}\n"
                                f"  printed:\n{indent(got)}\n  the guide shows:\n{indent(expected)}")
        # check-package never changes the jury's folder.
        juries = sorted(temp.glob("jury-*"), key=lambda p: int(p.name.split("-")[1]))
        for path in juries:
            number = path.name.split("-")[1]
            before, after = (temp / f"{when}-{number}" for when in ("before", "after"))
            if before.read_text() != after.read_text():
                failures.append(f"{args.guide}:{steps[int(number)][0]}: check-package changed "
                                "the jury's folder")
        if not juries:
            failures.append(f"{args.guide}: no check-package command")
        else:
            jury = pathlib.Path(juries[-1].read_text().strip())
            packages = sorted(jury.parent.glob("*-packages"))
            if not packages:
                failures.append(f"{args.guide}: no folder NAME-packages beside the jury's folder")
            else:
                for script in ("run_problem_package.py", "run_new_judge_packages.py"):
                    command = [sys.executable, str(HERE / script),
                               "--packages", str(packages[0]), "--jury", str(jury)]
                    if args.cache:
                        command += ["--cache", str(args.cache)]
                    checked = subprocess.run(command, capture_output=True, env=env)
                    print(checked.stdout.decode(), end="")
                    if checked.returncode != 0:
                        failures.append(f"the guide's packages ({script}): {checked.stdout.decode()} "
                                        f"{checked.stderr.decode()}")
    judge_tools.report(failures, f"the guide's {len(steps)} commands print what it shows")


def indent(text):
    return "\n".join("    " + line for line in (text or "").split("\n"))


if __name__ == "__main__":
    main()
