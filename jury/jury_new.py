"""check-jury new FOLDER: a fresh jury's folder in the ICPC format's layout
(jury_folder.py), which check-jury package takes as it stands:

    FOLDER/problem.yaml               a fresh uuid, the name (--name, else the
                                      folder's), license unknown, the limits
    FOLDER/statement/problem.en.md    the statement to fill in
    FOLDER/data/sample/01.in, .ans    2 + 3 * 4, solved by check --solve
    FOLDER/data/secret/FAMILY-1.in    a test of each generator family
                                      (check --generate FAMILY 1), each
                                      with its answer by check --solve
    FOLDER/submissions/accepted/      empty: the jury's solutions go here

FOLDER must not exist; its name is the problem's short name (a-z, 0-9).
"""

import pathlib
import re
import subprocess
import sys
import uuid

from screen_text import shown

SAMPLE = "2 + 3 * 4\n"
STATEMENT = """Put parentheses into an expression of decimal numbers and the operators
`+`, `-` and `*` so that its value is as large as possible.

## Input

One line of at most 255 characters: the expression.

## Output

The largest value, then the expression with your parentheses.
"""


def problem_yaml(name):
    return f"""problem_format_version: 2025-09
name:
  en: {name}
uuid: {uuid.uuid4()}
license: unknown
limits:
  time_limit: 1
  memory: 256
"""


def command(args, check):
    folder = pathlib.Path(args.folder)
    if folder.exists() or folder.is_symlink():
        print(f"check-jury: {shown(folder)}: exists; new makes a folder that does not", file=sys.stderr)
        return 1
    if not re.fullmatch(r"[a-z0-9]{1,32}", folder.name):
        print(f"check-jury: {shown(folder)}: the folder's name is the problem's short name: a-z and 0-9 only, "
              "at most 32", file=sys.stderr)
        return 2
    name = (args.name or folder.name).strip()
    if not name or any(c in name for c in "\"\\{}$#%&^_~<>|`\n\r") or name != " ".join(name.split()):
        print("check-jury: --name: a name of plain words, without \" \\ { } $ # % & ^ _ ~ < > | `",
              file=sys.stderr)
        return 2
    written = []

    def write(path, data):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        written.append(path)

    def solve(path):
        result = subprocess.run([str(check), "--solve", str(path)], capture_output=True, stdin=subprocess.DEVNULL)
        if result.returncode != 0:
            raise RuntimeError(f"check --solve {path}: exit {result.returncode}")
        return result.stdout

    write(folder / "problem.yaml", problem_yaml(name).encode())
    write(folder / "statement" / "problem.en.md", STATEMENT.encode())
    write(folder / "data" / "sample" / "01.in", SAMPLE.encode())
    write(folder / "data" / "sample" / "01.ans", solve(folder / "data" / "sample" / "01.in"))
    families = subprocess.run([str(check), "--generate"], capture_output=True,
                              stdin=subprocess.DEVNULL).stdout.decode().split()
    for family in families:
        line = subprocess.run([str(check), "--generate", family, "1"], capture_output=True,
                              stdin=subprocess.DEVNULL).stdout
        given = folder / "data" / "secret" / f"{family}-1.in"
        write(given, line)
        write(folder / "data" / "secret" / f"{family}-1.ans", solve(given))
    (folder / "submissions" / "accepted").mkdir(parents=True)
    print(f"{shown(folder.name)}: a new jury's folder, uuid and statement to fill in, "
          f"1 sample and {len(families)} tests")
    for path in written[:4]:
        print(f"wrote {shown(path)}")
    print(f"wrote {shown(folder / 'data' / 'secret')}/ ({2 * len(families)} files: a test of each family "
          "and its answer)")
    print(f"wrote {shown(folder / 'submissions' / 'accepted')}/ (empty: the solutions go there)")
    return 0
