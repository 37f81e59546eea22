"""Toph: the custom checker checker.cpp.

    toph-LANG/      checker.cpp, the build's checker package
"""

import packages


def checker_package(out, single_file, std, language):
    folder = out / f"toph-{language}"
    packages.copy_source(single_file, "toph", language, folder / "checker.cpp")
    packages.write(folder / "README.md", f"""# check: Toph custom checker ({packages.LANGUAGES[language]})

- Upload `checker.cpp` as the problem's custom checker, in C++ (C++14 or
  later).
- Toph lays `input.txt`, `output.txt`, `answer.txt` and `source.txt` in the
  checker's working folder and passes no arguments. Standard output: `0`
  for accepted, `1` (Wrong Answer) for everything else, partial credit
  included (Toph scores a problem by its tests passed). Standard error: the
  line ({packages.MESSAGES[language]}), for the setters. The exit code is 0.
- A failure writes no verdict, its line on standard error, and exits
  with 1.
""")
