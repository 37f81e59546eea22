"""SYZOJ 2 and LibreOJ's legacy interface: the special judge spj_cpp17.cpp.

    syzoj-LANG/     spj_cpp17.cpp (SYZOJ 2's special judge; LibreOJ's legacy
                    checker), the build's checker package
"""

import packages
from judges import Line

LINES = [
    # LibreOJ's legacy checkers, C++17 and -O2 chosen.
    Line("LibreOJ (legacy, C++17 -O2)",
         "g++ -o {binary} -std=c++17 -O2 -fdiagnostics-color=always -DONLINE_JUDGE -Wall -Wextra "
         "-Wno-unused-result -m64 -march=native {source}", ("syzoj",)),
    # SYZOJ 2's own line: -mx32 needs the x32 libraries, which this machine
    # lacks.
    Line("SYZOJ 2", "g++-8 {source} -o {binary} -std=c++17 -O2 -fdiagnostics-color=always -DONLINE_JUDGE -mx32",
         ("syzoj",), matrix=False),
]
# The lines LibreOJ and SYZOJ 2 build the checker with.
LIBREOJ_LEGACY_LINE = LINES[0].built("main.cpp", "a.out")
LINE = LINES[1].built("a.cpp", "a.out")


def checker_package(out, single_file, std, language):
    folder = out / f"syzoj-{language}"
    packages.copy_source(single_file, "syzoj", language, folder / "spj_cpp17.cpp")
    packages.write(folder / "README.md", f"""# check: SYZOJ 2 special judge, LibreOJ legacy checker ({packages.LANGUAGES[language]})

- SYZOJ 2: put `spj_cpp17.cpp` into the problem's test data; SYZOJ builds
  it as C++17 (`{LINE}`).
- LibreOJ: upload it as the problem's custom checker (`checker.cpp`), the
  interface `legacy`, the language C++ (with C++17 and -O2 LibreOJ builds it
  as `{LIBREOJ_LEGACY_LINE}`).
- Both lay `input`, `user_out`, `answer` and `code` in the checker's working
  folder and pass no arguments. Standard output: the score, `100` for
  accepted, `0` for a wrong answer, a presentation error and partial credit
  worth 0, floor(100 P) for partial credit worth P > 0 (P is 0 unless
  compiled with `-DCHECK_PARTIAL_SCORE=P`; at most 99 below 1). Standard
  error: the line ({packages.MESSAGES[language]}, at most 256 bytes), which both show.
  The exit code is 0.
- A failure writes no score (both judges' Judgement Failed), its line on
  standard error, and exits with 1.
""")
