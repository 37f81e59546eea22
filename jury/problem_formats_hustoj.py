"""HUSTOJ's problem package (zhblue/hustoj): one FPS XML file (the free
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

import problem_formats_qduoj
import packages


def cdata(text):
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def hustoj(package):
    problem = package.problem
    if not package.sources.has("hustoj", package.language):
        package.missing.append(("hustoj", "the whole package", "check-hustoj.cpp is not among the single-file sources"))
        return
    language = package.main_language
    parts = problem_formats_qduoj.html_parts(problem, language)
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


WRITERS = {"hustoj": hustoj}
