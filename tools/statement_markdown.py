"""The jury's statement in Markdown, read once and written as LaTeX and HTML.

The statement is a small, math-free subset of Markdown, the part a problem
statement uses:

- headings `## Section` and `### Subsection` (a first-level heading `# ...`
  is refused: it is the problem's name, which every judge prints itself);
- paragraphs: lines of text, ended by a blank line;
- inline `code` (one or two backticks), *emphasis* or _emphasis_, and
  **strong** or __strong__; a backslash before any punctuation character
  writes it as it is (`\\*`, `\\$`, `\\_`);
- code blocks between two lines of three backticks (an info word may follow
  the first: ```` ```text ````);
- lists: items that begin with `- `, `* ` or `1. `, one item a line (a line
  indented under an item continues it), one level deep.

Anything else that Markdown would render differently from plain text is
refused with the line it is on, rather than written wrong: math (`$`), HTML
tags, tables, block quotes, images, links, indented code and nested lists,
setext headings and horizontal rules.

    document = parse(text, "statement/problem.en.md")   # StatementError on a fault
    latex(document)   # the body, for a LaTeX document or a judge's template
    html(document)    # the body, for an HTML page
"""

import re


class StatementError(Exception):
    """A fault of the statement: FILE line N: what."""


# Block kinds: ("heading", level, inlines), ("paragraph", inlines),
# ("code", text), ("list", ordered, [inlines of each item]).
# Inline kinds: ("text", str), ("code", str), ("em", [inlines]),
# ("strong", [inlines]).

LIST_ITEM = re.compile(r"^(?:([-*])|(\d{1,9})\.) (.*)$")
HEADING = re.compile(r"^(#{1,6})(?: (.*?))?\s*#*\s*$")
FENCE = re.compile(r"^```\s*([A-Za-z0-9_+-]*)\s*$")
PUNCTUATION = set("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")


def parse(text, name):
    """The blocks of the statement TEXT (the file NAME, for the messages)."""
    if text.startswith("\ufeff"):
        raise StatementError(f"{name}: a byte-order mark before the text; save it as UTF-8 without BOM")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    blocks = []
    index = 0

    def fault(number, what):
        return StatementError(f"{name} line {number}: {what}")

    def inlines(source, number):
        return parse_inline(source, lambda what: fault(number, what))

    while index < len(lines):
        line = lines[index]
        number = index + 1
        if "\t" in line:
            raise fault(number, "a tab; use spaces")
        if "\r" in line:
            raise fault(number, "a carriage return; save the file with LF line breaks")
        if line.strip() == "":
            index += 1
            continue
        fence = FENCE.match(line)
        if fence:
            body = []
            index += 1
            while index < len(lines) and not re.match(r"^```\s*$", lines[index]):
                if "\t" in lines[index]:
                    raise fault(index + 1, "a tab; use spaces")
                body.append(lines[index].rstrip("\r"))
                index += 1
            if index == len(lines):
                raise fault(number, "a code block that is never closed by a line ```")
            index += 1
            blocks.append(("code", "\n".join(body)))
            continue
        if line.startswith("```"):
            raise fault(number, "a code fence with text after it; write ``` alone on its line")
        if line.startswith("    "):
            raise fault(number, "an indented line, which Markdown reads as code; "
                                "put code between two lines ```")
        heading = HEADING.match(line)
        if heading:
            level = len(heading.group(1))
            title = (heading.group(2) or "").strip()
            if level == 1:
                raise fault(number, "a first-level heading; the judge prints the problem's name "
                                    "itself: begin with the text, and give sections as '## Input'")
            if level > 3:
                raise fault(number, "a heading deeper than ###")
            if not title:
                raise fault(number, "an empty heading")
            blocks.append(("heading", level, inlines(title, number)))
            index += 1
            continue
        if line.startswith("#"):
            raise fault(number, "a heading needs a space after its #")
        check_block_start(line, lambda what: fault(number, what))
        item = LIST_ITEM.match(line)
        if item:
            ordered = item.group(2) is not None
            items = []
            while index < len(lines):
                line = lines[index]
                number = index + 1
                item = LIST_ITEM.match(line)
                if item:
                    if (item.group(2) is not None) != ordered:
                        raise fault(number, "a list that mixes numbered and bulleted items")
                    items.append((number, [item.group(3)]))
                elif line.startswith("  ") and line.strip() and items:
                    if LIST_ITEM.match(line.strip()):
                        raise fault(number, "a nested list; lists here are one level deep")
                    items[-1][1].append(line.strip())
                elif line.strip() == "":
                    break
                else:
                    raise fault(number, "a line after a list item that is not indented; "
                                        "leave a blank line after the list")
                check_block_start(line.strip(), lambda what: fault(number, what))
                index += 1
            blocks.append(("list", ordered,
                           [inlines(" ".join(parts), start) for start, parts in items]))
            continue
        # A paragraph: every line up to a blank one.
        start = number
        parts = []
        while index < len(lines) and lines[index].strip() != "":
            line = lines[index]
            number = index + 1
            if "\t" in line:
                raise fault(number, "a tab; use spaces")
            if parts:
                if FENCE.match(line) or HEADING.match(line) or LIST_ITEM.match(line):
                    raise fault(number, "a code block, heading or list right after a paragraph's "
                                        "line; leave a blank line before it")
                if re.match(r"^(=+|-+)\s*$", line):
                    raise fault(number, "a line of = or -, which Markdown reads as a heading; "
                                        "write headings as '## Heading'")
                check_block_start(line, lambda what: fault(number, what))
            if line.endswith("  "):
                raise fault(number, "two spaces at the end of a line, which Markdown reads as a "
                                    "line break; end a paragraph with a blank line instead")
            parts.append(line.strip())
            index += 1
        blocks.append(("paragraph", inlines(" ".join(parts), start)))
    if not blocks:
        raise StatementError(f"{name}: the statement is empty")
    return blocks


def check_block_start(line, fault):
    """Refuses a line that Markdown would read as a block this subset lacks."""
    stripped = line.lstrip()
    if stripped.startswith(">"):
        raise fault("a block quote (>), which this statement's Markdown has not")
    if stripped.startswith("|"):
        raise fault("a table (|), which this statement's Markdown has not")
    if re.match(r"^([-*_])( *\1){2,}\s*$", stripped):
        raise fault("a horizontal rule, which this statement's Markdown has not")
    if re.match(r"^\+ ", stripped):
        raise fault("a list item with +; begin items with - or *")


def parse_inline(source, fault):
    """The inline items of one block's text; FAULT(what) makes the error."""
    items, rest = parse_span(source, 0, None, fault)
    return merge(items)


def parse_span(source, position, closer, fault):
    """Items from POSITION up to CLOSER (None: the end); returns them and the
    position after the closer."""
    items = []
    text = []
    i = position

    def flush():
        if text:
            items.append(("text", "".join(text)))
            text.clear()

    while i < len(source):
        c = source[i]
        if closer and source.startswith(closer, i) and closes(source, i, closer):
            flush()
            return items, i + len(closer)
        if c == "\\":
            if i + 1 < len(source) and source[i + 1] in PUNCTUATION:
                text.append(source[i + 1])
                i += 2
                continue
            text.append(c)
            i += 1
            continue
        if c == "`":
            run = len(source[i:]) - len(source[i:].lstrip("`"))
            if run > 2:
                raise fault("three or more backticks inside a line")
            end = source.find("`" * run, i + run)
            while end != -1 and (source[end + run:end + run + 1] == "`" or source[end - 1] == "`"):
                end = source.find("`" * run, end + 1)
            if end == -1:
                raise fault("inline code that is never closed by its backtick")
            code = source[i + run:end]
            if code.startswith(" ") and code.endswith(" ") and code.strip():
                code = code[1:-1]
            if not code:
                raise fault("empty inline code")
            flush()
            items.append(("code", code))
            i = end + run
            continue
        if c == "$":
            raise fault("a $, which starts math in the judges' Markdown; the statement is "
                        "math-free: write numbers as text (10^-5 as 0.00001), or \\$ for a dollar")
        if c == "<" and re.match(r"</?[A-Za-z!]", source[i:]):
            raise fault("an HTML tag; write < as \\< if it is meant as text")
        if c == "!" and source.startswith("![", i):
            raise fault("an image, which this statement's Markdown has not")
        if c == "[" and re.match(r"\[[^\]]*\]\(", source[i:]):
            raise fault("a link, which this statement's Markdown has not; write the address as text")
        if c == "&" and re.match(r"&(#\d+|#x[0-9A-Fa-f]+|[A-Za-z]+);", source[i:]):
            raise fault("an HTML entity; write the character itself")
        if c in "*_":
            marker = c * 2 if source.startswith(c * 2, i) else c
            if opens(source, i, marker):
                inner, after = parse_span(source, i + len(marker), marker, fault)
                if after is not None:
                    if not inner:
                        raise fault(f"empty emphasis {marker}{marker}")
                    flush()
                    items.append(("strong" if len(marker) == 2 else "em", merge(inner)))
                    i = after
                    continue
            text.append(marker)
            i += len(marker)
            continue
        text.append(c)
        i += 1
    flush()
    if closer:
        return items, None
    return items, i


def opens(source, i, marker):
    """True when MARKER at I may open emphasis: not followed by a blank, and
    for _ not inside a word."""
    after = source[i + len(marker):i + len(marker) + 1]
    if after == "" or after.isspace():
        return False
    if marker[0] == "_" and i > 0 and source[i - 1].isalnum():
        return False
    return True


def closes(source, i, marker):
    """True when MARKER at I may close emphasis: not after a blank, and for _
    not inside a word."""
    if i == 0 or source[i - 1].isspace():
        return False
    after = source[i + len(marker):i + len(marker) + 1]
    if marker[0] == "_" and after.isalnum():
        return False
    if len(marker) == 1 and after == marker:
        return False
    return True


def merge(items):
    """Joins neighbouring text items."""
    merged = []
    for item in items:
        if item[0] == "text" and merged and merged[-1][0] == "text":
            merged[-1] = ("text", merged[-1][1] + item[1])
        else:
            merged.append(item)
    return merged


def plain(items):
    """The text of inline items, without their markup."""
    return "".join(item[1] if item[0] in ("text", "code") else plain(item[1]) for item in items)


def text_of(blocks):
    """Every word of the statement, for searching it."""
    parts = []
    for block in blocks:
        if block[0] == "heading":
            parts.append(plain(block[2]))
        elif block[0] == "paragraph":
            parts.append(plain(block[1]))
        elif block[0] == "code":
            parts.append(block[1])
        else:
            parts.extend(plain(item) for item in block[2])
    return "\n".join(parts)


# ---- LaTeX

# Characters that LaTeX reads as commands, and characters beyond ASCII that
# its UTF-8 input does not know in every font encoding, as commands that
# every encoding (OT1, T1, T2A) prints.
LATEX_CHARACTERS = {
    "\\": r"\textbackslash{}", "{": r"\{", "}": r"\}", "$": r"\$", "&": r"\&",
    "#": r"\#", "%": r"\%", "_": r"\_", "^": r"\textasciicircum{}",
    "~": r"\textasciitilde{}", "<": r"\textless{}", ">": r"\textgreater{}",
    "|": r"\textbar{}", "\u00a0": "~", "\u2014": "---", "\u2013": "--",
    "\u2212": r"\ensuremath{-}", "\u00d7": r"\ensuremath{\times}", "\u2026": r"\ldots{}",
    "\u00ab": r"\guillemotleft{}", "\u00bb": r"\guillemotright{}",
    "\u201c": "``", "\u201d": "''", "\u2018": "`", "\u2019": "'", "\u201e": ",,",
    "\u2264": r"\ensuremath{\le}", "\u2265": r"\ensuremath{\ge}",
    "\u2260": r"\ensuremath{\ne}", "\u00b7": r"\ensuremath{\cdot}",
}


def latex_text(text):
    """TEXT as LaTeX running text: every special character escaped, straight
    double quotes as opening and closing quotes, no ligature of hyphens."""
    out = []
    quote_open = False
    for i, c in enumerate(text):
        if c == '"':
            before = text[i - 1] if i else " "
            quote_open = before.isspace() or before in "([{" or not quote_open
            out.append("``" if quote_open else "''")
            continue
        if c == "-" and text[i + 1:i + 2] == "-":
            out.append("-{}")
            continue
        if c in "`'" and text[i + 1:i + 2] == c:
            out.append(c + "{}")
            continue
        if c == "," and text[i + 1:i + 2] == ",":
            out.append(",{}")
            continue
        out.append(LATEX_CHARACTERS.get(c, c))
    return "".join(out)


def latex_code(text):
    """TEXT as LaTeX inside \\texttt: escaped, quotes straight, every space
    kept."""
    out = []
    for i, c in enumerate(text):
        if c == '"':
            out.append(r"\textquotedbl{}")
        elif c == "'":
            out.append(r"\textquotesingle{}")
        elif c == "`":
            out.append(r"\textasciigrave{}")
        elif c == " ":
            out.append(r"\ ")
        elif c == "-":
            out.append("-{}")
        elif c == ",":
            out.append(",{}")
        else:
            out.append(LATEX_CHARACTERS.get(c, c))
    return "".join(out)


def latex_inline(items):
    out = []
    for item in items:
        if item[0] == "text":
            out.append(latex_text(item[1]))
        elif item[0] == "code":
            out.append(r"\texttt{" + latex_code(item[1]) + "}")
        elif item[0] == "em":
            out.append(r"\emph{" + latex_inline(item[1]) + "}")
        else:
            out.append(r"\textbf{" + latex_inline(item[1]) + "}")
    return "".join(out)


def latex(blocks):
    """The statement's body as LaTeX: \\section* and \\subsection* for the
    headings, itemize and enumerate, verbatim for code."""
    out = []
    for block in blocks:
        kind = block[0]
        if kind == "heading":
            command = "section*" if block[1] == 2 else "subsection*"
            out.append(f"\\{command}{{{latex_inline(block[2])}}}")
        elif kind == "paragraph":
            out.append(latex_inline(block[1]))
        elif kind == "code":
            if "\\end{verbatim}" in block[1]:
                raise StatementError("a code block holding \\end{verbatim}")
            out.append("\\begin{verbatim}\n" + block[1] + "\n\\end{verbatim}")
        else:
            environment = "enumerate" if block[1] else "itemize"
            items = "\n".join(f"  \\item {latex_inline(item)}" for item in block[2])
            out.append(f"\\begin{{{environment}}}\n{items}\n\\end{{{environment}}}")
    return "\n\n".join(out) + "\n"


# ---- HTML

def html_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def html_inline(items):
    out = []
    for item in items:
        if item[0] == "text":
            out.append(html_escape(item[1]))
        elif item[0] == "code":
            out.append("<code>" + html_escape(item[1]) + "</code>")
        elif item[0] == "em":
            out.append("<em>" + html_inline(item[1]) + "</em>")
        else:
            out.append("<strong>" + html_inline(item[1]) + "</strong>")
    return "".join(out)


def html(blocks):
    """The statement's body as HTML: h2 and h3, p, pre, ul and ol."""
    out = []
    for block in blocks:
        kind = block[0]
        if kind == "heading":
            out.append(f"<h{block[1]}>{html_inline(block[2])}</h{block[1]}>")
        elif kind == "paragraph":
            out.append(f"<p>{html_inline(block[1])}</p>")
        elif kind == "code":
            out.append(f"<pre>{html_escape(block[1])}</pre>")
        else:
            tag = "ol" if block[1] else "ul"
            items = "\n".join(f"<li>{html_inline(item)}</li>" for item in block[2])
            out.append(f"<{tag}>\n{items}\n</{tag}>")
    return "\n".join(out) + "\n"


def sections(blocks):
    """The statement cut at its second-level headings: the text before the
    first (the legend), then (heading inlines, blocks) for each."""
    legend = []
    parts = []
    for block in blocks:
        if block[0] == "heading" and block[1] == 2:
            parts.append((block[2], []))
        elif parts:
            parts[-1][1].append(block)
        else:
            legend.append(block)
    return legend, parts
