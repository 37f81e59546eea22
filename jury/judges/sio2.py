"""SIO2 and OIOIOI: the checker of a Sinol package, prog/IDchk.cpp.

    sio2-LANG/      prog/IDchk.cpp (ID the task's short name), the build's
                    checker package
"""

import packages
from judges import Line

LINES = [
    # SIO2 compiles prog/IDchk.cpp so; -Werror: a warning fails the upload.
    Line("SIO2", "g++ {source} -o {binary} -std=c++23 -static -O3 -s -Wall -Wno-unused-result -Werror",
         ("sio2",)),
]
# The line OIOIOI builds the checker with, ID the task's short name.
LINE = LINES[0].built("IDchk.cpp", "IDchk.e")


def checker_package(out, single_file, std, language):
    folder = out / f"sio2-{language}"
    packages.copy_source(single_file, "sio2", language, folder / "prog" / "IDchk.cpp")
    packages.write(folder / "README.md", f"""# check: SIO2 and OIOIOI checker ({packages.LANGUAGES[language]})

- Put `prog/IDchk.cpp` into the Sinol package's `prog/` folder, named after
  the task's short name (`abcchk.cpp` for the task `abc`). OIOIOI compiles
  it on upload (`{LINE}`, with the
  task's name; a warning would fail the upload: it builds without any).
- SIO2 runs `./chk in out hint` (input, output, answer) and reads three
  lines of standard output: `OK` or `WA`, the comment
  ({packages.MESSAGES[language]}, at most 255 bytes), and the percentage of the
  test's points: `100` for accepted, `0` for a wrong answer, a presentation
  error or partial credit worth 0; for partial credit worth P > 0 (P is 0
  unless compiled with `-DCHECK_PARTIAL_SCORE=P`) `OK` and 100 P, at most
  94.9999999: SIO2 rounds the points up, so a P below 1 stays below full
  marks on every test of 20 points or more. The exit code is 0.
- A failure exits with 2, SIO2's system error, its line on standard error
  and nothing on standard output.
""")
