"""HUSTOJ: the special judge spj.cc (or upj for partial credit) in the problem's data folder.

    hustoj-LANG/    spj.cc, the build's checker package

HUSTOJ's problem package (zhblue/hustoj): one FPS XML file (the free
problem set format, version 1.2), as its import reads it
(trunk/web/admin/problem_import_xml.php, import_fps: each /fps/item):

    title, time_limit (unit s, or ms, divided by 1000), memory_limit (unit
    mb), description, input, output, hint (HTML: the statement's parts, as
    QDUOJ's package has them), source
    sample_input, sample_output     the first sample: the import keeps one,
                                    and judges it as the test sample.in
    test_input, test_output         every other test, named NN by its name
                                    attribute (NN.in, NN.out in the data
                                    folder)
    spj language="C++"              check-hustoj.cpp, written as spj.cc: the
                                    administrator compiles it there
                                    (g++ -o spj spj.cc)
    solution language="C++"         the accepted C++ solutions (submitted on
                                    import)

Texts are CDATA sections (a "]]>" inside one is split across two).
"""

import judges.qduoj
import packages
from judges import Line

LINES = [
    Line("HUSTOJ", "g++ -o {binary} {source}", ("hustoj",)),
    Line("HUSTOJ static", "g++ -o {binary} {source} --static", ("hustoj",)),
    # HUSTOJ names no standard: g++ 10 and older default to gnu++14.
    Line("HUSTOJ (g++ 10 or older: gnu++14)", "g++ -o {binary} {source}", ("hustoj",), default="gnu++14"),
]
# The line the administrator builds spj.cc with.
LINE = LINES[0].built("spj.cc", "spj")


def checker_package(out, single_file, std, language):
    folder = out / f"hustoj-{language}"
    packages.copy_source(single_file, "hustoj", language, folder / "spj.cc")
    packages.write(folder / "README.md", f"""# check: HUSTOJ special judge ({packages.LANGUAGES[language]})

- Turn on the problem's special judge and build the checker into its data
  folder: `cd data/PID && {LINE}` (on HUSTOJ's own compiler; add
  `--static` where the judge runs it in a chroot). HUSTOJ runs
  `data/PID/spj <input> <answer> <user output>`: exit 0 accepted, 1 wrong
  answer (and partial credit), 2 presentation error.
- Partial credit: build it as `upj` instead,
  `g++ -DCHECK_PARTIAL_SCORE=P -o upj spj.cc`. The program's name chooses
  HUSTOJ's protocol: as `data/PID/upj` the exit code is the test's
  percentage, 100 accepted, floor(100 P) for partial credit, 0 otherwise.
  Install one of the two names, not both.
- Messages: {packages.MESSAGES[language]}, one line on standard error, which HUSTOJ
  appends to the difference it shows.
- HUSTOJ has no verdict for a checker's failure (a faulty answer file, or a
  contestant's expression worth more than the jury's maximum): it is a wrong
  answer (`upj`: 0), whose line, starting with `ОШИБКА` (`FAIL`), tells the
  staff. Look for such lines before trusting a wrong answer.
""")


def cdata(text):
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def problem_package(package):
    problem = package.problem
    if not package.sources.has("hustoj", package.language):
        package.missing.append(("hustoj", "the whole package", "check-hustoj.cpp is not among the single-file sources"))
        return
    language = package.main_language
    parts = judges.qduoj.html_parts(problem, language)
    if parts is None:
        package.missing.append(("hustoj", "the statement", package.statement_why or "pandoc cannot convert it"))
        parts = {"description": "", "input_description": "", "output_description": "", "hint": ""}
    numbered = package.numbered()
    first = next((test for number, test, sample in numbered if sample), None)
    milliseconds = round(problem.time_limit * 1000)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<fps version="1.2" url="https://github.com/zhblue/freeproblemset/">',
             '<generator name="check-package"/>',
             "<item>",
             f"<title>{cdata(problem.names[language])}</title>",
             f'<time_limit unit="ms">{cdata(str(milliseconds))}</time_limit>',
             f'<memory_limit unit="mb">{cdata(str(problem.memory_limit))}</memory_limit>',
             f"<description>{cdata(parts['description'])}</description>",
             f"<input>{cdata(parts['input_description'])}</input>",
             f"<output>{cdata(parts['output_description'])}</output>"]
    if first is not None:
        lines += [f"<sample_input>{cdata(first.given.decode('utf-8', 'replace'))}</sample_input>",
                  f"<sample_output>{cdata(first.answer.decode('utf-8', 'replace'))}</sample_output>"]
    for number, test, sample in numbered:
        if test is first:
            continue
        lines += [f'<test_input name="{number:02d}">{cdata(test.given.decode("utf-8", "replace"))}</test_input>',
                  f'<test_output name="{number:02d}">{cdata(test.answer.decode("utf-8", "replace"))}</test_output>']
    lines += [f"<hint>{cdata(parts['hint'])}</hint>",
              f"<source>{cdata(problem.source)}</source>",
              f'<spj language="C++">{cdata(package.checker("hustoj").decode("utf-8"))}</spj>']
    for name, data in problem.solutions.get("accepted", []):
        if name.endswith((".cpp", ".cc")):
            lines.append(f'<solution language="C++">{cdata(data.decode("utf-8", "replace"))}</solution>')
    lines += ["</item>", "</fps>"]
    packages.write(package.out / "hustoj" / f"{problem.id}.xml", "\n".join(lines) + "\n")


WRITERS = {"hustoj": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "hustoj": """## `hustoj/{id}.xml`: HUSTOJ

Import the file (Admin, Import problem: FPS XML, version 1.2). The
statement's parts in HTML, the limits, the first sample (HUSTOJ keeps one
sample, and judges it as `sample.in`), every other test as `NN.in` and
`NN.out`, the special judge `check-hustoj.cpp` and the accepted C++
solutions. HUSTOJ writes the special judge as `spj.cc` in the problem's
data folder and asks for it to be compiled there: `g++ -o spj spj.cc`,
then rejudge.""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"hustoj": "hustoj/{id}.xml"}

