"""The YAML of a jury's folder (problem.yaml, data/test_group.yaml): the
plain part of YAML that the ICPC problem package format's files use, read
strictly.

    parse(text, where) -> dict     # YamlError names the line

What it reads: block maps (`key: value`, `key:` with a block indented below
it), block lists (`- value`) and flow lists (`[a, b]`) of values, plain
scalars, single-quoted ('it''s') and double-quoted ("a \\"b\\"") strings,
and # comments.  Every value comes back as a str (a list or a dict for the
blocks); the caller converts numbers.  Everything else is refused with its
line rather than read otherwise than a judge's YAML reader would: a tab, a
control character, a line that continues a value (a value of several
lines), a key twice, anchors, aliases, tags, block scalars (| and >), flow
maps, several documents.  Lines may end in LF or CR LF.
"""

import re

KEY = re.compile(r"[A-Za-z_][A-Za-z0-9_-]*")
# Characters that start something other than a plain scalar.
INDICATORS = set("&*!|>%@`{")


class YamlError(Exception):
    """A line that this reader refuses, with why."""


def control_character(text):
    """The first control character of TEXT (C0, DEL, C1, the Unicode line and
    paragraph separators), or None."""
    for c in text:
        code = ord(c)
        if code < 0x20 or 0x7F <= code <= 0x9F or c in "\u2028\u2029":
            return c
    return None


def strip_comment(line):
    """LINE without its # comment (a # at the start or after a blank, outside
    quotes)."""
    quote = None
    for i, c in enumerate(line):
        if quote:
            if c == quote:
                quote = None
        elif c in "'\"" and (i == 0 or line[i - 1] in " [,:-"):
            quote = c
        elif c == "#" and (i == 0 or line[i - 1] == " "):
            return line[:i].rstrip()
    return line.rstrip()


def scalar(text, where):
    """The value of the scalar TEXT (stripped)."""
    text = text.strip()
    if not text:
        raise YamlError(f"{where}: an empty value")
    if text[0] == '"':
        out, i = [], 1
        escapes = {'"': '"', "\\": "\\", "/": "/", "n": "\n", "t": "\t"}
        while i < len(text) and text[i] != '"':
            if text[i] == "\\":
                if i + 1 < len(text) and text[i + 1] in escapes:
                    out.append(escapes[text[i + 1]])
                    i += 2
                    continue
                if i + 5 < len(text) + 0 and text[i + 1] == "u" and re.fullmatch(r"[0-9A-Fa-f]{4}", text[i + 2:i + 6]):
                    out.append(chr(int(text[i + 2:i + 6], 16)))
                    i += 6
                    continue
                raise YamlError(f"{where}: an escape that this reader has not: {text[i:i + 2]}")
            out.append(text[i])
            i += 1
        if i >= len(text):
            raise YamlError(f"{where}: a string that is not closed on its line: {text}")
        if text[i + 1:].strip():
            raise YamlError(f"{where}: text after the closing quote: {text}")
        return "".join(out)
    if text[0] == "'":
        out, i = [], 1
        while i < len(text):
            if text[i] == "'":
                if text[i + 1:i + 2] == "'":
                    out.append("'")
                    i += 2
                    continue
                break
            out.append(text[i])
            i += 1
        if i >= len(text):
            raise YamlError(f"{where}: a string that is not closed on its line: {text}")
        if text[i + 1:].strip():
            raise YamlError(f"{where}: text after the closing quote: {text}")
        return "".join(out)
    if text[0] in INDICATORS or text.startswith("- ") or text in ("-", "---", "..."):
        raise YamlError(f"{where}: '{text}': anchors, aliases, tags, block scalars and flow maps "
                        "are not read here; quote the value")
    if ": " in text or text.endswith(":"):
        raise YamlError(f"{where}: '{text}': a ':' in a plain value; quote the value")
    return text


def flow_list(text, where):
    """The items of the flow list TEXT ('[a, "b, c"]')."""
    body = text.strip()[1:]
    if not body.rstrip().endswith("]"):
        raise YamlError(f"{where}: a list that is not closed on its line: {text.strip()}")
    body = body.rstrip()[:-1]
    items, current, quote = [], "", None
    for c in body:
        if quote:
            current += c
            if c == quote:
                quote = None
        elif c in "'\"" and not current.strip():
            quote = c
            current += c
        elif c == ",":
            items.append(current)
            current = ""
        elif c in "[]{}":
            raise YamlError(f"{where}: a list inside a list is not read here")
        else:
            current += c
    if quote:
        raise YamlError(f"{where}: a string that is not closed on its line: {text.strip()}")
    if current.strip() or items:
        items.append(current)
    return [scalar(item, where) for item in items]


def value(text, where):
    text = text.strip()
    if text.startswith("["):
        return flow_list(text, where)
    return scalar(text, where)


def parse(text, where):
    """The map of the YAML TEXT; WHERE names the file in messages."""
    lines = []
    for number, raw in enumerate(text.split("\n"), 1):
        at = f"{where} line {number}"
        if raw.endswith("\r"):
            raw = raw[:-1]  # a CR LF line break
        if "\t" in raw:
            raise YamlError(f"{at}: a tab; YAML indents with spaces")
        bad = control_character(raw)
        if bad is not None:
            raise YamlError(f"{at}: a control character (U+{ord(bad):04X})")
        line = strip_comment(raw)
        if not line.strip():
            continue
        if not lines and line == "---":
            continue  # the document's start, before its first key
        if line.startswith(("---", "...")):
            raise YamlError(f"{at}: several documents; the file holds one")
        lines.append((number, len(line) - len(line.lstrip(" ")), line.strip()))
    if not lines:
        return {}
    position = 0

    def block(indent, under_key=False):
        """The block (a map or a list) whose lines are indented by INDENT; a
        list UNDER_KEY stands at its key's indent and ends at the next key."""
        nonlocal position
        is_list = lines[position][2] == "-" or lines[position][2].startswith("- ")
        result = [] if is_list else {}
        while position < len(lines):
            number, current, content = lines[position]
            at = f"{where} line {number}"
            if current < indent:
                break
            if under_key and current == indent and not (content == "-" or content.startswith("- ")):
                break
            if current > indent:
                raise YamlError(f"{at}: a line that continues a value, or is indented more than "
                                "its block: a value is written on one line")
            item_is_list = content == "-" or content.startswith("- ")
            if item_is_list != is_list:
                raise YamlError(f"{at}: a list item and a map key in the same block")
            position += 1
            if is_list:
                rest = content[1:].strip()
                if not rest:
                    raise YamlError(f"{at}: an empty list item; write the value after '- '")
                if KEY.match(rest) and re.match(r"[A-Za-z_][A-Za-z0-9_-]*:( |$)", rest):
                    raise YamlError(f"{at}: a map inside a list is not read here")
                result.append(value(rest, at))
                continue
            match = re.match(r"([^:]+?):( (.*)|)$", content)
            if not match or not KEY.fullmatch(match.group(1)):
                raise YamlError(f"{at}: not 'key: value' (a key of letters, digits, _ and -)")
            key, rest = match.group(1), (match.group(3) or "").strip()
            if key in result:
                raise YamlError(f"{at}: the key '{key}' a second time")
            if rest:
                result[key] = value(rest, at)
            elif position < len(lines) and lines[position][1] > indent:
                result[key] = block(lines[position][1])
            elif position < len(lines) and lines[position][1] == indent and not is_list and (
                    lines[position][2] == "-" or lines[position][2].startswith("- ")):
                result[key] = block(indent, under_key=True)
            else:
                raise YamlError(f"{at}: '{key}' has no value")
        return result

    first_indent = lines[0][1]
    if first_indent != 0:
        raise YamlError(f"{where} line {lines[0][0]}: the first key is indented")
    result = block(0)
    if position < len(lines):
        raise YamlError(f"{where} line {lines[position][0]}: indented less than its block")
    if not isinstance(result, dict):
        raise YamlError(f"{where}: a list, and the file holds a map of keys")
    return result
