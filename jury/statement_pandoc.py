"""The jury's statement in Markdown: its outline checked here, its text
converted by pandoc (Debian's pandoc) as problemtools converts a Markdown
statement (`pandoc F -t latex`, `pandoc F -t html --mathjax`), with math
(`$a_1 \\cdot a_2$`), tables, links and lists as pandoc's Markdown has them.

    outline(text, where) -> [(level, title, line)]   # StatementError on a fault
    Converter().latex(text)   # the LaTeX body: sections `## X` as \\section*{X}
    Converter().html(text)    # the HTML body: `## X` as <h2>
    sections(latex)           # the LaTeX body split at its sections

The outline is read line by line, once (linear in the text): a first-level
heading `# ...` is refused (it is the problem's name, which every judge
prints itself), and so is an image (the packages hold no image files), a
code block that is never closed and a byte-order mark.  Every heading is
made unnumbered ({-}, in place of any attributes of its own) before
pandoc reads it.  In the LaTeX, `,,` outside
verbatim text is written `,{},` (T1 and T2A fonts would print it as one
low quote), and pandoc's \\tightlist lines are left out (a judge's template
need not define it).  PandocUnavailable says why a conversion cannot be
made (no pandoc, or pandoc's error).
"""

import re
import shutil
import subprocess

FENCE = re.compile(r"^ {0,3}(```+|~~~+)")
HEADING = re.compile(r"^(#{1,6})(?:[ \t]+(.*?))?[ \t]*$")
ATTRIBUTES = re.compile(r"\{[^{}]*\}$")
# pandoc's Markdown without the identifiers it would derive from each
# heading (\hypertarget and \label in the LaTeX).
READER = "markdown-auto_identifiers"


class StatementError(Exception):
    """A fault of the statement's outline: FILE line N: what."""


class PandocUnavailable(Exception):
    """Why pandoc cannot convert here."""


def outline(text, where):
    """The headings (level, title, line number) of the Markdown TEXT, and the
    faults of its outline as StatementError (WHERE names the file)."""
    if text.startswith("\ufeff"):
        raise StatementError(f"{where}: a byte-order mark before the text; save it as UTF-8 without BOM")
    headings = []
    fence = None
    fence_line = 0
    for number, line in enumerate(text.split("\n"), 1):
        match = FENCE.match(line)
        if fence is not None:
            if match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence) \
                    and not line.strip()[len(match.group(1)):].strip():
                fence = None
            continue
        if match:
            fence, fence_line = match.group(1), number
            continue
        if "![" in line:
            raise StatementError(f"{where} line {number}: an image; the packages hold no image files, "
                                 "so the statement has none")
        heading = HEADING.match(line)
        if heading:
            level = len(heading.group(1))
            title = ATTRIBUTES.sub("", heading.group(2) or "").strip().rstrip("#").strip()
            if level == 1:
                raise StatementError(f"{where} line {number}: a first-level heading; the judge prints the "
                                     "problem's name itself: begin with the text, and give sections as "
                                     "'## Input'")
            headings.append((level, title, number))
    if fence is not None:
        raise StatementError(f"{where} line {fence_line}: a code block that is never closed by a line {fence}")
    return headings


def unnumbered(text):
    """TEXT with every heading outside code blocks marked {-} (unnumbered)."""
    lines = text.split("\n")
    fence = None
    for index, line in enumerate(lines):
        match = FENCE.match(line)
        if fence is not None:
            if match and match.group(1)[0] == fence[0] and len(match.group(1)) >= len(fence):
                fence = None
            continue
        if match:
            fence = match.group(1)
            continue
        heading = HEADING.match(line)
        if heading and heading.group(2):
            title = ATTRIBUTES.sub("", heading.group(2).rstrip("#").rstrip()).rstrip()
            lines[index] = f"{heading.group(1)} {title} {{-}}"
    return "\n".join(lines)


def latex_fix(latex):
    """pandoc's LaTeX without \\tightlist lines, and ,, outside verbatim
    written so that no font joins it into a low quote."""
    out = []
    verbatim = False
    for line in latex.split("\n"):
        if verbatim:
            out.append(line)
            if line.startswith("\\end{verbatim}"):
                verbatim = False
            continue
        if line.startswith("\\begin{verbatim}"):
            verbatim = True
            out.append(line)
            continue
        if line.strip() == "\\tightlist":
            continue
        out.append(re.sub(r",(?=,)", ",{}", line))
    return "\n".join(out)


def sections(latex):
    """The LaTeX body split at its top sections: (the text before the first
    \\section*, [(title, text after it)]), each text stripped."""
    parts = re.split(r"^\\section\*\{(.*)\}\n(?:\\addcontentsline\{toc\}\{section\}\{.*\}\n)?", latex, flags=re.M)
    legend = parts[0].strip()
    return legend, [(parts[i], parts[i + 1].strip()) for i in range(1, len(parts), 2)]


class Converter:
    """pandoc, found on the PATH once."""

    def __init__(self):
        self.program = shutil.which("pandoc")

    @property
    def why_not(self):
        """Why no conversion can be made here, or None."""
        if self.program is None:
            return "pandoc is not installed (Debian: pandoc)"
        return None

    def run(self, text, arguments):
        if self.program is None:
            raise PandocUnavailable(self.why_not)
        result = subprocess.run([self.program, "-f", READER] + arguments, input=unnumbered(text).encode("utf-8"),
                                capture_output=True)
        if result.returncode != 0:
            first = (result.stderr.decode("utf-8", "replace").strip().splitlines() or ["?"])[0]
            raise PandocUnavailable(f"pandoc fails: {first}")
        return result.stdout.decode("utf-8")

    def latex(self, text):
        """The LaTeX body of the Markdown TEXT: `## X` is \\section*{X}."""
        body = self.run(text, ["-t", "latex", "--shift-heading-level-by=-1", "--wrap=preserve"])
        return latex_fix(body).rstrip("\n") + "\n"

    def html(self, text):
        """The HTML body of the Markdown TEXT, math for MathJax."""
        return self.run(text, ["-t", "html", "--mathjax", "--wrap=preserve"]).rstrip("\n") + "\n"
