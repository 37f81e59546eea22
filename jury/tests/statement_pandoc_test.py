#!/usr/bin/env python3
"""The statement's Markdown (jury/statement_pandoc.py): its outline's
faults refused with their lines, pandoc's LaTeX and HTML of each construct
a statement uses (math among them, the headings unnumbered, `,,` kept two
commas), Polygon's sections of it, and a statement document's samples.
Prints one line per failed case; exits 1 when any failed.  Without pandoc
only the outline is checked (and it says so)."""

import pathlib
import shutil
import sys
import types

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "jury"))

import judges.polygon  # noqa: E402
import statement_documents  # noqa: E402
import statement_pandoc  # noqa: E402
import judge_tools  # noqa: E402

# (Markdown, LaTeX body, HTML body), as pandoc 2.17 (Debian 12) writes them.
CONVERSIONS = [
    ("## Input\n\nText.\n",
     "\\section*{Input}\n\\addcontentsline{toc}{section}{Input}\n\nText.\n",
     '<h2 class="unnumbered">Input</h2>\n<p>Text.</p>\n'),
    ("### Note\n", "\\subsection*{Note}\n\\addcontentsline{toc}{subsection}{Note}\n",
     '<h3 class="unnumbered">Note</h3>\n'),
    ("## Notes {#notes .x}\n\nText.\n",
     "\\section*{Notes}\n\\addcontentsline{toc}{section}{Notes}\n\nText.\n",
     '<h2 class="unnumbered">Notes</h2>\n<p>Text.</p>\n'),
    ("Less than $10^{-5}$ and $a_1 \\cdot a_2$.\n",
     "Less than \\(10^{-5}\\) and \\(a_1 \\cdot a_2\\).\n",
     '<p>Less than <span class="math inline">\\(10^{-5}\\)</span> and '
     '<span class="math inline">\\(a_1 \\cdot a_2\\)</span>.</p>\n'),
    ("a ,, b ,,, c\n", "a ,{}, b ,{},{}, c\n", "<p>a ,, b ,,, c</p>\n"),
    ("```\n2,,3\n# not a heading\n```\n", "\\begin{verbatim}\n2,,3\n# not a heading\n\\end{verbatim}\n",
     "<pre><code>2,,3\n# not a heading</code></pre>\n"),
    ("- one\n- two\n", "\\begin{itemize}\n\\item\n  one\n\\item\n  two\n\\end{itemize}\n",
     "<ul>\n<li>one</li>\n<li>two</li>\n</ul>\n"),
    ("Числа `007` и `.5`.\n", "Числа \\texttt{007} и \\texttt{.5}.\n",
     "<p>Числа <code>007</code> и <code>.5</code>.</p>\n"),
]

# (Markdown, the fault's message) of the outline.
FAULTS = [
    ("# Sum\n\nText.\n", "s.md line 1: a first-level heading; the judge prints the problem's name itself: "
     "begin with the text, and give sections as '## Input'"),
    ("Text.\n\n![a graph](graph.png)\n", "s.md line 3: an image; the packages hold no image files, so the "
     "statement has none"),
    ("Text.\n\n```\n2+3\n", "s.md line 3: a code block that is never closed by a line ```"),
    ("\ufeffText.\n", "s.md: a byte-order mark before the text; save it as UTF-8 without BOM"),
]

# (Markdown, its headings) of statements the outline accepts.
OUTLINES = [
    ("Text.\n\n## Input\n\nOne line.\n\n### Note ##\n", [(2, "Input", 3), (3, "Note", 7)]),
    ("```\n# inside a block\n```\n\n## Output {-}\n", [(2, "Output", 5)]),
]

# (LaTeX body, Polygon's sections).
SECTIONS = [
    ("Legend.\n\n\\section*{Input}\n\\addcontentsline{toc}{section}{Input}\n\n"
     "\\section*{Output}\n\\addcontentsline{toc}{section}{Output}\n\nThe value.\n",
     {"legend": "Legend.\n", "input": "", "output": "The value.\n"}),
    ("\\section*{Input}\n\nA line.\n\n\\section*{Output}\n\nThe value.\n\n\\section*{Note}\n\nMore.\n",
     {"legend": "", "input": "A line.\n", "output": "The value.\n",
      "notes": "\\section*{Note}\n\nMore.\n"}),
    ("Only a legend.\n", {"legend": "Only a legend.\n"}),
]


def main():
    failures = []
    for text, message in FAULTS:
        try:
            statement_pandoc.outline(text, "s.md")
            failures.append(f"{text!r}: accepted, expected {message!r}")
        except statement_pandoc.StatementError as error:
            if str(error) != message:
                failures.append(f"{text!r}: {error}\n  expected {message}")
    for text, headings in OUTLINES:
        found = statement_pandoc.outline(text, "s.md")
        if found != headings:
            failures.append(f"{text!r}: headings {found}, expected {headings}")
    for latex, wanted in SECTIONS:
        found = judges.polygon.polygon_sections(latex)
        if found != wanted:
            failures.append(f"Polygon's sections of {latex!r}: {found}\n  expected {wanted}")

    # A statement document titles a lone sample "Sample", several by number.
    for count, titles in ((1, ["Sample"]), (2, ["Sample 1", "Sample 2"])):
        test = types.SimpleNamespace(given=b"2+3\n", answer=b"5\n2+3\n")
        problem = types.SimpleNamespace(languages=["en"], names={"en": "Sum"}, samples=[test] * count,
                                        time_limit_text="1", memory_limit=256)
        document = statement_documents.latex_document(problem, "en", "Text.\n")
        found = [line[len("\\subsection*{"):-1] for line in document.splitlines()
                 if line.startswith("\\subsection*{")]
        if found != titles:
            failures.append(f"{count} samples titled {found}, expected {titles}")

    converter = statement_pandoc.Converter()
    if shutil.which("pandoc") is None:
        print("note: no pandoc here: its LaTeX and HTML are not checked (Debian: pandoc)")
    else:
        for text, latex, html in CONVERSIONS:
            for kind, wanted, found in (("LaTeX", latex, converter.latex(text)), ("HTML", html, converter.html(text))):
                if found != wanted:
                    failures.append(f"{text!r} as {kind}: {found!r}\n  expected {wanted!r}")
    judge_tools.report(
        failures, f"{len(FAULTS) + len(OUTLINES) + len(SECTIONS) + 2 + 2 * len(CONVERSIONS)} statement cases hold")


if __name__ == "__main__":
    main()
