"""LemonLime: the special judge of the lemon protocol.

    lemonlime-LANG/ check.cpp, the build's checker package
"""

import packages


def checker_package(out, single_file, std, language):
    folder = out / f"lemonlime-{language}"
    packages.copy_source(single_file, "lemon", language, folder / "check.cpp")
    packages.write(folder / "README.md", f"""# check: LemonLime special judge ({packages.LANGUAGES[language]})

- Compile it in the contest's data folder:
  `g++ -std={std} -O2 check.cpp -o check` (add `-DCHECK_PARTIAL_SCORE=P`
  for partial credit worth the share P of a test's score; 0 without it),
  and in the task's settings choose the comparison mode "special judge"
  with the program `check`.
- LemonLime runs `check <input> <contestant output> <answer> <full score>
  <score file> <message file>`: the score file gets the full score for
  accepted, floor(P x the full score) for partial credit, 0 otherwise; the
  message file the line ({packages.MESSAGES[language]}).
- A failure exits with 1 and writes no score: an error of the special
  judge for the staff, with its line in the message file.
""")
