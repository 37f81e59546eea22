"""The checker packages of the judges that compile the checker themselves
from one source and speak a protocol of their own: DMOJ, the lemon protocol
(Hydro, LibreOJ, LemonLime), HUSTOJ, QDUOJ, UOJ, Judgels, BOCA, SIO2,
SYZOJ 2 (and LibreOJ's legacy interface) and Toph.

jury/packages.py calls write_all(), which writes under its output folder,
in Russian (-ru) and in English (-en):

    dmoj-LANG/        check.cpp and init.yml (the problem's checker block)
    hydro-LANG/       testdata/config.yaml (checker_type: lemon) and testdata/checker.cc
    libreoj-LANG/     checker.cpp
    lemonlime-LANG/   check.cpp
    hustoj-LANG/      spj.cc (installed as data/PID/spj, or data/PID/upj for partial credit)
    qduoj-LANG/       spj.cpp (pasted into the problem's form)
    uoj-LANG/         chk.cpp and problem.conf
    judgels-LANG/     scorer.cpp
    boca-LANG/        compare/<language>: scripts that carry the checker
    sio2-LANG/        prog/IDchk.cpp (the Sinol package's checker, ID the task's short name)
    syzoj-LANG/       spj_cpp17.cpp (SYZOJ 2's special judge; LibreOJ's legacy checker)
    toph-LANG/        checker.cpp

each with a README.md that a judge's administrator follows.  The source is
the single-file source of the judge's protocol (check-NAME.cpp) as it is.
The output is the same bytes for the same inputs.
"""

import hashlib
import pathlib
import shutil

LANGUAGES = {"ru": "Russian", "en": "English"}
MESSAGES = {"ru": "Russian (UTF-8)", "en": "English"}

# The compile lines the judges run (tools/compile_matrix.py holds them all).
DMOJ_LINE = "g++ -Wall check.cpp -DONLINE_JUDGE -O2 -lm -march=native -std=c++17 -s -o check"
HYDRO_LINE = "g++ -Wall -std=c++17 -O2 -o checker checker.cc -lm -I/include"
UOJ_LINE = "g++ -o chk chk.cpp -lm -O2 -DONLINE_JUDGE"
QDUOJ_LINE = "g++ -DONLINE_JUDGE -O2 -w -fmax-errors=3 -std=c++20 spj.cpp -o spj"
HUSTOJ_LINE = "g++ -o spj spj.cc"
JUDGELS_LINE = "g++ -std=c++17 -o scorer scorer.cpp -O2 -lm"
LIBREOJ_LEGACY_LINE = ("g++ -o a.out -std=c++17 -O2 -fdiagnostics-color=always -DONLINE_JUDGE -Wall "
                       "-Wextra -Wno-unused-result -m64 -march=native main.cpp")
SYZOJ_LINE = "g++-8 a.cpp -o a.out -std=c++17 -O2 -fdiagnostics-color=always -DONLINE_JUDGE -mx32"
SIO2_LINE = "g++ IDchk.cpp -o IDchk.e -std=c++23 -static -O3 -s -Wall -Wno-unused-result -Werror"

# The names BOCA gives its languages' compare scripts; each carries the
# checker, whatever the team's language.
BOCA_LANGUAGES = ["c", "cc", "cpp", "java", "kt", "py2", "py3"]

# The mark after which a BOCA compare script holds the checker's source.
BOCA_MARK = "__CHECK_SOURCE__"


def write(path, text, executable=False):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8", newline="\n")
    if executable:
        path.chmod(0o755)


def source(single_file, judge, language):
    if language == "ru":
        return single_file / f"check-{judge}.cpp"
    return single_file / "english" / f"check-{judge}-en.cpp"


def copy_source(single_file, judge, language, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source(single_file, judge, language), target)


DMOJ_INIT = """checker:
  name: bridged
  args:
    files: check.cpp
    lang: CPP17
    type: coci
"""


def dmoj(out, single_file, language):
    folder = out / f"dmoj-{language}"
    copy_source(single_file, "dmoj", language, folder / "check.cpp")
    write(folder / "init.yml", DMOJ_INIT)
    write(folder / "README.md", f"""# check: DMOJ bridged checker ({LANGUAGES[language]})

- Put `check.cpp` into the problem's data folder, beside its `init.yml`, and
  add the `checker:` block of `init.yml` here to the problem's `init.yml`
  (one `checker:` key per problem: it replaces a standard checker). DMOJ
  compiles `check.cpp` itself as `CPP17`:
  `{DMOJ_LINE}` (`lang: CPP20` gives `-std=c++20`; both build it).
- Type `coci`: DMOJ runs `check <input> <output> <answer>`; exit 0 accepted,
  1 wrong answer, 2 presentation error; partial credit is a wrong answer
  (exit 1) unless its share P is chosen at compile time
  (`-DCHECK_PARTIAL_SCORE=P`), when it exits with 7 and writes
  `partial X/Y` (X/Y = P exactly; P from 0.95 to below 1, which DMOJ's
  rounding to tenths would show as a 1-point case's full point, is
  949999999/1000000000) on standard error, the share of the test's points
  DMOJ gives.
- Messages: {MESSAGES[language]}, one line on standard output, which DMOJ
  shows as the feedback. A failure (a faulty answer file, or a
  contestant's expression worth more than the jury's maximum) exits with 3:
  DMOJ shows an internal error with that line, for the staff.
""")


HYDRO_CONFIG = """checker_type: lemon
checker:
  file: checker.cc
  lang: cc.cc17o2
"""


def hydro(out, single_file, language):
    folder = out / f"hydro-{language}"
    copy_source(single_file, "lemon", language, folder / "testdata" / "checker.cc")
    write(folder / "testdata" / "config.yaml", HYDRO_CONFIG)
    write(folder / "README.md", f"""# check: Hydro checker of type lemon ({LANGUAGES[language]})

- Upload `testdata/checker.cc` with the problem's test data and merge the
  lines of `testdata/config.yaml` into the problem's `config.yaml`:
  `checker_type: lemon` and `checker: {{file: checker.cc, lang: cc.cc17o2}}`.
  Hydro builds it as `{HYDRO_LINE}`; without the `lang` key its default line
  (`-std=c++14`, no `-O2`) builds it too.
- Do not use `checker_type: kattis` with a Kattis-protocol build whose
  partial credit is worth P > 0: Hydro takes its exit 42 as accepted with
  full marks and never reads `score_multiplier.txt`. The lemon protocol
  gives partial credit its score.
- Hydro runs `checker.cc <input> <output> <answer> <full score> <score file>
  <message file>`: the score file gets the full score for accepted,
  floor(P x the full score) for partial credit (P is 0, a wrong answer,
  unless compiled with `-DCHECK_PARTIAL_SCORE=P`), 0 otherwise; Hydro
  accepts only the full score. The message file gets the line
  ({MESSAGES[language]}).
- A failure exits with 1 and writes no score: Hydro shows a system error
  ("Checker returned with status 1").
""")


def libreoj(out, single_file, language):
    folder = out / f"libreoj-{language}"
    copy_source(single_file, "lemon", language, folder / "checker.cpp")
    write(folder / "README.md", f"""# check: LibreOJ custom checker, lemon interface ({LANGUAGES[language]})

- In the problem's judge settings choose a custom checker of the `lemon`
  interface, language C++, and upload `checker.cpp` as its file; LibreOJ
  compiles it.
- Do not use the `domjudge` interface with a Kattis-protocol build whose
  partial credit is worth P > 0: LibreOJ takes its exit 42 as 100 and never
  reads `score_multiplier.txt`.
- LibreOJ runs it with the full score 100 and reads the score file (an
  integer: 100 accepted, floor(100 P) for partial credit, 0 otherwise; P is
  0 unless compiled with `-DCHECK_PARTIAL_SCORE=P`) and the message file
  ({MESSAGES[language]}).
- A failure writes no score: LibreOJ shows "Lemon checker returned empty
  score" for the staff.
""")


def lemonlime(out, single_file, std, language):
    folder = out / f"lemonlime-{language}"
    copy_source(single_file, "lemon", language, folder / "check.cpp")
    write(folder / "README.md", f"""# check: LemonLime special judge ({LANGUAGES[language]})

- Compile it in the contest's data folder:
  `g++ -std={std} -O2 check.cpp -o check` (add `-DCHECK_PARTIAL_SCORE=P`
  for partial credit worth the share P of a test's score; 0 without it),
  and in the task's settings choose the comparison mode "special judge"
  with the program `check`.
- LemonLime runs `check <input> <contestant output> <answer> <full score>
  <score file> <message file>`: the score file gets the full score for
  accepted, floor(P x the full score) for partial credit, 0 otherwise; the
  message file the line ({MESSAGES[language]}).
- A failure exits with 1 and writes no score: an error of the special
  judge for the staff, with its line in the message file.
""")


def hustoj(out, single_file, language):
    folder = out / f"hustoj-{language}"
    copy_source(single_file, "hustoj", language, folder / "spj.cc")
    write(folder / "README.md", f"""# check: HUSTOJ special judge ({LANGUAGES[language]})

- Turn on the problem's special judge and build the checker into its data
  folder: `cd data/PID && {HUSTOJ_LINE}` (on HUSTOJ's own compiler; add
  `--static` where the judge runs it in a chroot). HUSTOJ runs
  `data/PID/spj <input> <answer> <user output>`: exit 0 accepted, 1 wrong
  answer (and partial credit), 2 presentation error.
- Partial credit: build it as `upj` instead,
  `g++ -DCHECK_PARTIAL_SCORE=P -o upj spj.cc`. The program's name chooses
  HUSTOJ's protocol: as `data/PID/upj` the exit code is the test's
  percentage, 100 accepted, floor(100 P) for partial credit, 0 otherwise.
  Install one of the two names, not both.
- Messages: {MESSAGES[language]}, one line on standard error, which HUSTOJ
  appends to the difference it shows.
- HUSTOJ has no verdict for a checker's failure (a faulty answer file, or a
  contestant's expression worth more than the jury's maximum): it is a wrong
  answer (`upj`: 0), whose line, starting with `ОШИБКА` (`FAIL`), tells the
  staff. Look for such lines before trusting a wrong answer.
""")


def qduoj(out, single_file, language):
    folder = out / f"qduoj-{language}"
    copy_source(single_file, "qduoj", language, folder / "spj.cpp")
    write(folder / "README.md", f"""# check: QDUOJ special judge ({LANGUAGES[language]})

- In the problem's form turn on Special Judge, choose the language C++, and
  paste the whole of `spj.cpp` as its code; QDUOJ compiles it
  (`{QDUOJ_LINE}`; before 2024 `-std=c++14`, which builds it too).
- The test set of a special-judge problem holds the inputs alone: QDUOJ
  passes no answer. The checker solves each input's line itself (the same
  dynamic programme and values as `check --solve`), so no answer file can
  be wrong, and judges the output with that maximum.
- QDUOJ runs `spj <input> <user output>` with the input on standard input:
  exit 0 accepted, 1 wrong answer (a presentation error and partial credit
  too: a special judge has no other verdict there). A failure (a faulty
  input line) exits with 3, a system error. The line
  ({MESSAGES[language]}) goes to standard error, which QDUOJ discards.
""")


UOJ_CONF = """use_builtin_judger on
"""


def uoj(out, single_file, language):
    folder = out / f"uoj-{language}"
    copy_source(single_file, "uoj", language, folder / "chk.cpp")
    write(folder / "problem.conf", UOJ_CONF)
    write(folder / "README.md", f"""# check: UOJ checker ({LANGUAGES[language]})

- Put `chk.cpp` into the problem's data beside `problem.conf`, and in
  `problem.conf` keep `use_builtin_judger on` (the line in `problem.conf`
  here) and no `use_builtin_checker` line: UOJ then builds `chk.cpp`
  (`{UOJ_LINE}`, the compiler's default standard).
- UOJ runs `chk <input> <output> <answer>` and reads the first word of
  standard error: `ok` (accepted: `ok ok`), `points P` for partial credit
  worth P > 0 (P is 0 unless compiled with `-DCHECK_PARTIAL_SCORE=P`; UOJ
  gives floor(100 P + 0.5), so P from 0.995 to below 1 is written
  0.994999999, 99 points), any other word (`WA`, `PE`, `PC`) 0; the whole
  line ({MESSAGES[language]}) is shown.
- A failure leaves standard error empty: UOJ shows "Judgement Failed", and
  the line goes to standard output, which UOJ discards (it is for a run by
  hand).
""")


def judgels(out, single_file, language):
    folder = out / f"judgels-{language}"
    copy_source(single_file, "judgels", language, folder / "scorer.cpp")
    write(folder / "README.md", f"""# check: Judgels custom scorer ({LANGUAGES[language]})

- In the problem's grading configuration choose a custom scorer and upload
  `scorer.cpp`; Judgels builds it (`{JUDGELS_LINE}`).
- Judgels runs `scorer <input> <answer> <contestant output>`. Standard
  output: `AC` (accepted), `WA` (wrong answer, presentation error, partial
  credit worth 0), or `OK` and the percentage `N%` on the next line for
  partial credit worth P > 0 (P is 0 unless compiled with
  `-DCHECK_PARTIAL_SCORE=P`; 100 P, but 99.4999999% for P from 0.995 to
  below 1, which Judgels would round to 100 points of 100); then the line
  ({MESSAGES[language]}). The exit code is 0.
- A failure writes nothing to standard output and exits with 1: an error of
  the grading for the staff, its line on standard error.
""")


def sio2(out, single_file, language):
    folder = out / f"sio2-{language}"
    copy_source(single_file, "sio2", language, folder / "prog" / "IDchk.cpp")
    write(folder / "README.md", f"""# check: SIO2 and OIOIOI checker ({LANGUAGES[language]})

- Put `prog/IDchk.cpp` into the Sinol package's `prog/` folder, named after
  the task's short name (`abcchk.cpp` for the task `abc`). OIOIOI compiles
  it on upload (`{SIO2_LINE}`, with the
  task's name; a warning would fail the upload: it builds without any).
- SIO2 runs `./chk in out hint` (input, output, answer) and reads three
  lines of standard output: `OK` or `WA`, the comment
  ({MESSAGES[language]}, at most 255 bytes), and the percentage of the
  test's points: `100` for accepted, `0` for a wrong answer, a presentation
  error or partial credit worth 0; for partial credit worth P > 0 (P is 0
  unless compiled with `-DCHECK_PARTIAL_SCORE=P`) `OK` and 100 P, at most
  94.9999999: SIO2 rounds the points up, so a P below 1 stays below full
  marks on every test of 20 points or more. The exit code is 0.
- A failure exits with 2, SIO2's system error, its line on standard error
  and nothing on standard output.
""")


def syzoj(out, single_file, language):
    folder = out / f"syzoj-{language}"
    copy_source(single_file, "syzoj", language, folder / "spj_cpp17.cpp")
    write(folder / "README.md", f"""# check: SYZOJ 2 special judge, LibreOJ legacy checker ({LANGUAGES[language]})

- SYZOJ 2: put `spj_cpp17.cpp` into the problem's test data; SYZOJ builds
  it as C++17 (`{SYZOJ_LINE}`).
- LibreOJ: upload it as the problem's custom checker (`checker.cpp`), the
  interface `legacy`, the language C++ (with C++17 and -O2 LibreOJ builds it
  as `{LIBREOJ_LEGACY_LINE}`).
- Both lay `input`, `user_out`, `answer` and `code` in the checker's working
  folder and pass no arguments. Standard output: the score, `100` for
  accepted, `0` for a wrong answer, a presentation error and partial credit
  worth 0, floor(100 P) for partial credit worth P > 0 (P is 0 unless
  compiled with `-DCHECK_PARTIAL_SCORE=P`; at most 99 below 1). Standard
  error: the line ({MESSAGES[language]}, at most 256 bytes), which both show.
  The exit code is 0.
- A failure writes no score (both judges' Judgement Failed), its line on
  standard error, and exits with 1.
""")


def toph(out, single_file, language):
    folder = out / f"toph-{language}"
    copy_source(single_file, "toph", language, folder / "checker.cpp")
    write(folder / "README.md", f"""# check: Toph custom checker ({LANGUAGES[language]})

- Upload `checker.cpp` as the problem's custom checker, in C++ (C++14 or
  later).
- Toph lays `input.txt`, `output.txt`, `answer.txt` and `source.txt` in the
  checker's working folder and passes no arguments. Standard output: `0`
  for accepted, `1` (Wrong Answer) for everything else, partial credit
  included (Toph scores a problem by its tests passed). Standard error: the
  line ({MESSAGES[language]}), for the setters. The exit code is 0.
- A failure writes no verdict, its line on standard error, and exits
  with 1.
""")


def boca_script(checker_source, std):
    """A BOCA compare script: it carries the checker's source after the
    mark, compiles it once into a private cache folder (named by the
    source's hash and the user), or into a fresh private folder when that
    name is another's, and runs it with BOCA's arguments."""
    digest = hashlib.sha256(checker_source).hexdigest()[:16]
    script = f"""#!/bin/sh
# BOCA compare script: `compare/<language> <team output> <solution output>
# <input>`.  It carries the checker (check, BOCA's protocol) after the mark
# below, compiles it and runs it: exit 4 accepted, 5 presentation error,
# 6 wrong answer, anything else "Contact staff"; the last line of output is
# the verdict's line.
#
# The checker is compiled once into $TMPDIR/check-boca-DIGEST-UID.  Anyone
# can foresee that name and take it first, with a symbolic link or a folder
# that holds a program of theirs, so the folder is used only when `ls -ld`,
# which does not follow a link, shows a folder of this user's that no one
# else may enter (mode 700), as mkdir makes it where the name is free.
# Nobody else can then add, change or swap a file in it, nor rename it out
# of a sticky $TMPDIR such as /tmp.  Otherwise this run compiles into a
# fresh private folder (mktemp -d) and removes it after.
set -f
uid=$(id -u) || exit 1
cache="${{TMPDIR:-/tmp}}/check-boca-{digest}-$uid"

# Whether $1 is such a folder: `ls -ldn` writes the mode, the count of
# links and the owner's id first (split into words, which set -f keeps
# from being globbed).
private() {{
  set -- $(LC_ALL=C ls -ldn -- "$1" 2>/dev/null)
  case $1 in
    drwx--[-S]--- | drwx--[-S]---.) [ "$3" = "$uid" ] ;;
    *) return 1 ;;
  esac
}}

# Compiles the checker into $1/check unless it is there: into a name of
# this run's, then renamed, so that a run beside it never starts half a
# program.
compile() {{
  [ -f "$1/check" ] && [ -x "$1/check" ] && return 0
  sed '1,/^{BOCA_MARK}$/d' "$0" > "$1/check.$$.cpp" &&
    c++ -std={std} -O2 "$1/check.$$.cpp" -o "$1/check.$$" &&
    mv -f "$1/check.$$" "$1/check"
  set -- $? "$1"
  rm -f "$2/check.$$.cpp" "$2/check.$$"
  [ "$1" = 0 ] || {{ echo "check: cannot compile the checker"; return 1; }}
}}

mkdir -m 700 "$cache" 2>/dev/null
if private "$cache"; then
  compile "$cache" || exit 1
  exec "$cache/check" "$@"
fi
fresh=$(mktemp -d "${{TMPDIR:-/tmp}}/check-boca.XXXXXXXX") || {{
  echo "check: cannot make a private folder"
  exit 1
}}
trap 'rm -rf "$fresh"; exit 1' HUP INT TERM
compile "$fresh" && "$fresh/check" "$@"
code=$?
rm -rf "$fresh"
exit "$code"
{BOCA_MARK}
"""
    return script.encode("utf-8") + checker_source


def boca(out, single_file, std, language):
    folder = out / f"boca-{language}"
    script = boca_script(source(single_file, "boca", language).read_bytes(), std)
    for name in BOCA_LANGUAGES:
        path = folder / "compare" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(script)
        path.chmod(0o755)
    write(folder / "README.md", f"""# check: BOCA compare scripts ({LANGUAGES[language]})

- Put `compare/` into the problem's zip, replacing its compare scripts: one
  script per language of the contest ({", ".join(f"`{n}`" for n in BOCA_LANGUAGES)}
  here, all the same; keep the names your contest's languages use). BOCA
  unpacks only the compare script, so each carries the checker: on its
  first run it compiles it (`c++ -std={std} -O2`) into a cache folder,
  `$TMPDIR/check-boca-HASH-UID` (`/tmp` without `$TMPDIR`; the checker's
  hash and the judging user's id), and reuses it after.
- Any local user can foresee that name and take it first, as a symbolic
  link or as a folder holding a program of theirs, which the judging user
  (root, in BOCA's set-up) would run. So the script uses the folder only
  when it is a real folder, not a link, of the judging user's and open to
  no one else (mode 700), as its `mkdir` makes it. Otherwise each run
  compiles into a fresh private folder (`mktemp -d`) and removes it after:
  a compile per test (seconds), never another's program; remove what took
  the name to get the cache back. `$TMPDIR` must be sticky, as `/tmp` is,
  or private, so that no one renames the folder away. The checker is
  compiled under a name of the run's own and then renamed, so runs side by
  side never start half a program.
- BOCA runs `compare/<language> <team output> <solution output> <input>`:
  exit 4 accepted, 5 presentation error, 6 wrong answer (partial credit
  too: BOCA has no scores). A failure (a faulty answer file, or a
  contestant's expression worth more than the jury's maximum) exits with 3,
  and a checker that cannot be compiled with 1: BOCA shows "Contact staff".
- BOCA shows the last line of the output, 200 characters: the line
  ({MESSAGES[language]}) is one line, cut to 200 bytes at a character's
  boundary.
""")


def write_all(out, single_file, std):
    """Writes every package of this module under `out` (a folder that
    exists) from the single-file sources in `single_file`."""
    for language in LANGUAGES:
        dmoj(out, single_file, language)
        hydro(out, single_file, language)
        libreoj(out, single_file, language)
        lemonlime(out, single_file, std, language)
        hustoj(out, single_file, language)
        qduoj(out, single_file, language)
        uoj(out, single_file, language)
        judgels(out, single_file, language)
        boca(out, single_file, std, language)
        sio2(out, single_file, language)
        syzoj(out, single_file, language)
        toph(out, single_file, language)
