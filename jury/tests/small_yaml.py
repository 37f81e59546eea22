"""A reader of the plain YAML that the packages' files use, for the tests:
block maps and lists by indentation, flow maps `{a: b, c: d}` in a list,
double-quoted strings (with \\" and \\\\) and plain scalars, # comments.
Anything else is a ValueError naming the line, so that a file the judges'
YAML readers might read otherwise fails the test instead of passing it.
"""

import re


def scalar(text, where):
    text = text.strip()
    if text.startswith('"'):
        if not text.endswith('"') or len(text) < 2:
            raise ValueError(f"{where}: an unclosed string {text}")
        body = text[1:-1]
        out, i = [], 0
        while i < len(body):
            if body[i] == "\\":
                if i + 1 >= len(body) or body[i + 1] not in '"\\':
                    raise ValueError(f"{where}: an escape other than \\\" and \\\\ in {text}")
                out.append(body[i + 1])
                i += 2
            elif body[i] == '"':
                raise ValueError(f"{where}: a quote inside {text}")
            else:
                out.append(body[i])
                i += 1
        return "".join(out)
    if text == "[]":
        return []
    if text.startswith("{"):
        if not text.endswith("}"):
            raise ValueError(f"{where}: an unclosed flow map {text}")
        result = {}
        for part in text[1:-1].split(","):
            key, sep, value = part.partition(":")
            if not sep:
                raise ValueError(f"{where}: no key in {part!r}")
            result[key.strip()] = scalar(value, where)
        return result
    if text[:1] in "[&*!|>'%@`":
        raise ValueError(f"{where}: a YAML form these files do not use: {text}")
    return text


def strip_comment(line):
    if line.lstrip().startswith("#"):
        return ""
    # A comment after a plain value (not inside a quoted string).
    match = re.search(r'\s#', line)
    if match and line.count('"', 0, match.start()) % 2 == 0:
        return line[:match.start()]
    return line


def parse(text, name="yaml"):
    lines = []
    for number, raw in enumerate(text.split("\n"), 1):
        if "\t" in raw:
            raise ValueError(f"{name} line {number}: a tab")
        line = strip_comment(raw).rstrip()
        if line.strip():
            lines.append((number, len(line) - len(line.lstrip()), line.strip()))
    value, rest = block(lines, 0, 0, name)
    if rest != len(lines):
        number = lines[rest][0]
        raise ValueError(f"{name} line {number}: indented wrongly")
    return value


def block(lines, index, indent, name):
    if index >= len(lines):
        return None, index
    number, column, text = lines[index]
    if column != indent:
        raise ValueError(f"{name} line {number}: indented {column}, expected {indent}")
    if text.startswith("- ") or text == "-":
        items = []
        while index < len(lines) and lines[index][1] == indent and lines[index][2].startswith("-"):
            number, column, text = lines[index]
            item = text[1:].strip()
            index += 1
            if not item:
                value, index = block(lines, index, lines[index][1] if index < len(lines) else indent + 2, name)
                items.append(value)
            elif re.match(r"^[A-Za-z_][A-Za-z0-9_ -]*:(\s|$)", item):
                # A map that begins on the item's line.
                inner = [(number, indent + 2, item)]
                while index < len(lines) and lines[index][1] > indent:
                    inner.append(lines[index])
                    index += 1
                value, used = block(inner, 0, indent + 2, name)
                if used != len(inner):
                    raise ValueError(f"{name} line {inner[used][0]}: indented wrongly")
                items.append(value)
            else:
                items.append(scalar(item, f"{name} line {number}"))
        return items, index
    result = {}
    while index < len(lines) and lines[index][1] == indent:
        number, column, text = lines[index]
        match = re.match(r"^([A-Za-z0-9_][A-Za-z0-9_ .-]*):(?:\s+(.*))?$", text)
        if not match:
            raise ValueError(f"{name} line {number}: not a key: {text}")
        key, value = match.group(1), match.group(2)
        if key in result:
            raise ValueError(f"{name} line {number}: the key {key} twice")
        index += 1
        if value is None or value == "":
            if index < len(lines) and lines[index][1] > indent:
                result[key], index = block(lines, index, lines[index][1], name)
            elif index < len(lines) and lines[index][1] == indent and lines[index][2].startswith("- "):
                result[key], index = block(lines, index, indent, name)
            else:
                result[key] = None
        else:
            result[key] = scalar(value, f"{name} line {number}")
    return result, index
