#!/usr/bin/env python3
"""The statement's Markdown (tools/statement_markdown.py): each construct of
the subset as LaTeX and as HTML, the characters LaTeX reads as commands,
and each construct outside the subset refused with its line.  Prints one
line per failed case, with the input; exits 1 when any failed."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

import statement_markdown  # noqa: E402

# (Markdown, LaTeX, HTML) of one statement.
CASES = [
    ("One line.\n", "One line.\n", "<p>One line.</p>\n"),
    ("Two\nlines.\n", "Two lines.\n", "<p>Two lines.</p>\n"),
    ("A.\n\nB.\n", "A.\n\nB.\n", "<p>A.</p>\n<p>B.</p>\n"),
    ("## Input\n\nText.\n", "\\section*{Input}\n\nText.\n", "<h2>Input</h2>\n<p>Text.</p>\n"),
    ("### Note ###\n", "\\subsection*{Note}\n", "<h3>Note</h3>\n"),
    ("Use `2 + 3`.\n", "Use \\texttt{2\\ +\\ 3}.\n", "<p>Use <code>2 + 3</code>.</p>\n"),
    ("A `` a`b `` c.\n", "A \\texttt{a\\textasciigrave{}b} c.\n", "<p>A <code>a`b</code> c.</p>\n"),
    ("*em* and _em_\n", "\\emph{em} and \\emph{em}\n", "<p><em>em</em> and <em>em</em></p>\n"),
    ("**b** and __b__\n", "\\textbf{b} and \\textbf{b}\n", "<p><strong>b</strong> and <strong>b</strong></p>\n"),
    ("**b *e* b**\n", "\\textbf{b \\emph{e} b}\n", "<p><strong>b <em>e</em> b</strong></p>\n"),
    ("snake_case_name\n", "snake\\_case\\_name\n", "<p>snake_case_name</p>\n"),
    ("2 * 3 * 4\n", "2 * 3 * 4\n", "<p>2 * 3 * 4</p>\n"),
    ("\\*not em\\*\n", "*not em*\n", "<p>*not em*</p>\n"),
    ("\\$5 & 10% #1 {x} ~ ^ \\\\ < > |\n",
     "\\$5 \\& 10\\% \\#1 \\{x\\} \\textasciitilde{} \\textasciicircum{} \\textbackslash{} "
     "\\textless{} \\textgreater{} \\textbar{}\n",
     "<p>$5 &amp; 10% #1 {x} ~ ^ \\ &lt; &gt; |</p>\n"),
    ('He said "yes".\n', "He said ``yes''.\n", "<p>He said &quot;yes&quot;.</p>\n"),
    ("a -- b --- c\n", "a -{}- b -{}-{}- c\n", "<p>a -- b --- c</p>\n"),
    ("x\u2014y \u00abz\u00bb 1\u00a0000 \u2212 \u00d7\n",
     "x---y \\guillemotleft{}z\\guillemotright{} 1~000 \\ensuremath{-} \\ensuremath{\\times}\n",
     "<p>x\u2014y \u00abz\u00bb 1\u00a0000 \u2212 \u00d7</p>\n"),
    ("Числа `007` и `.5`.\n", "Числа \\texttt{007} и \\texttt{.5}.\n",
     "<p>Числа <code>007</code> и <code>.5</code>.</p>\n"),
    ("```\n2 + 3 * 4\n  (x)\n```\n", "\\begin{verbatim}\n2 + 3 * 4\n  (x)\n\\end{verbatim}\n",
     "<pre>2 + 3 * 4\n  (x)</pre>\n"),
    ("```text\n$ & <\n```\n", "\\begin{verbatim}\n$ & <\n\\end{verbatim}\n", "<pre>$ &amp; &lt;</pre>\n"),
    ("- one\n- two\n  more\n", "\\begin{itemize}\n  \\item one\n  \\item two more\n\\end{itemize}\n",
     "<ul>\n<li>one</li>\n<li>two more</li>\n</ul>\n"),
    ("1. one\n2. `two`\n", "\\begin{enumerate}\n  \\item one\n  \\item \\texttt{two}\n\\end{enumerate}\n",
     "<ol>\n<li>one</li>\n<li><code>two</code></li>\n</ol>\n"),
    ("Text.\n\n- a\n\nMore.\n", "Text.\n\n\\begin{itemize}\n  \\item a\n\\end{itemize}\n\nMore.\n",
     "<p>Text.</p>\n<ul>\n<li>a</li>\n</ul>\n<p>More.</p>\n"),
]

# (Markdown, the message after "s.md line N: ")
FAULTS = [
    ("# Name\n", "line 1: a first-level heading; the judge prints the problem's name itself: begin with "
                 "the text, and give sections as '## Input'"),
    ("#### Deep\n", "line 1: a heading deeper than ###"),
    ("##Input\n", "line 1: a heading needs a space after its #"),
    ("Text $x$.\n", "line 1: a $, which starts math in the judges' Markdown; the statement is math-free: "
                    "write numbers as text (10^-5 as 0.00001), or \\$ for a dollar"),
    ("A <b>tag</b>.\n", "line 1: an HTML tag; write < as \\< if it is meant as text"),
    ("A &amp; B.\n", "line 1: an HTML entity; write the character itself"),
    ("See [here](x).\n", "line 1: a link, which this statement's Markdown has not; write the address as text"),
    ("![p](x.png)\n", "line 1: an image, which this statement's Markdown has not"),
    ("> quote\n", "line 1: a block quote (>), which this statement's Markdown has not"),
    ("| a | b |\n", "line 1: a table (|), which this statement's Markdown has not"),
    ("Text.\n\n---\n", "line 3: a horizontal rule, which this statement's Markdown has not"),
    ("Title\n=====\n", "line 2: a line of = or -, which Markdown reads as a heading; write headings as "
                       "'## Heading'"),
    ("Text.\n\n    code\n", "line 3: an indented line, which Markdown reads as code; put code between "
                             "two lines ```"),
    ("```\ncode\n", "line 1: a code block that is never closed by a line ```"),
    ("``` x y\n", "line 1: a code fence with text after it; write ``` alone on its line"),
    ("Open `code\n", "line 1: inline code that is never closed by its backtick"),
    ("Text.\n- item\n", "line 2: a code block, heading or list right after a paragraph's line; leave a "
                        "blank line before it"),
    ("- a\n  - b\n", "line 2: a nested list; lists here are one level deep"),
    ("- a\nb\n", "line 2: a line after a list item that is not indented; leave a blank line after the list"),
    ("- a\n1. b\n", "line 2: a list that mixes numbered and bulleted items"),
    ("+ a\n", "line 1: a list item with +; begin items with - or *"),
    ("Line  \nbreak\n", "line 1: two spaces at the end of a line, which Markdown reads as a line break; "
                        "end a paragraph with a blank line instead"),
    ("A\tB\n", "line 1: a tab; use spaces"),
    ("A\r\n", "line 1: a carriage return; save the file with LF line breaks"),
    ("a **** b\n", "line 1: empty emphasis ****"),
]


def main():
    failures = []
    for markdown, latex, html in CASES:
        try:
            blocks = statement_markdown.parse(markdown, "s.md")
        except statement_markdown.StatementError as error:
            failures.append(f"{markdown!r}: refused: {error}")
            continue
        if statement_markdown.latex(blocks) != latex:
            failures.append(f"{markdown!r}: LaTeX {statement_markdown.latex(blocks)!r}, expected {latex!r}")
        if statement_markdown.html(blocks) != html:
            failures.append(f"{markdown!r}: HTML {statement_markdown.html(blocks)!r}, expected {html!r}")
    for markdown, message in FAULTS:
        try:
            statement_markdown.parse(markdown, "s.md")
            failures.append(f"{markdown!r}: accepted, expected {message!r}")
        except statement_markdown.StatementError as error:
            if str(error) != f"s.md {message}":
                failures.append(f"{markdown!r}: {str(error)!r}, expected {'s.md ' + message!r}")
    for text, message in (("", "s.md: the statement is empty"), ("\n\n", "s.md: the statement is empty"),
                          ("\ufeffText.\n", "s.md: a byte-order mark before the text; save it as UTF-8 "
                                            "without BOM")):
        try:
            statement_markdown.parse(text, "s.md")
            failures.append(f"{text!r}: accepted")
        except statement_markdown.StatementError as error:
            if str(error) != message:
                failures.append(f"{text!r}: {str(error)!r}, expected {message!r}")
    for failure in failures:
        print(failure)
    total = len(CASES) + len(FAULTS) + 3
    print(f"{len(failures)} of {total} cases failed" if failures else f"{total} cases of the statement's Markdown hold")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
