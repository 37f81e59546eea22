"""The rule that lets every source share one translation unit.

The single-file sources (tools/single_file.py) join all of src/ into one
translation unit.  A name that each source keeps to itself, which alone is
safe, then meets every other source's names:

  - a name declared in a source file's anonymous namespace, at its file scope
    with `static`, or a macro that a source file defines (and does not
    #undef again) must be declared by no other source file in the same way,
    and by no file at global scope (a function, variable, type or macro of a
    header, or a global of another source file);
  - a source file has no `using namespace` at file scope, which would reach
    into every file joined after it.

Only files that can meet are compared: the platform files for POSIX and for
Windows never share a translation unit, nor those for x86-64 and for other
processors.  Names in named namespaces, class members and names declared
inside functions are out of the rule's reach: they cannot collide.

collisions(files) returns the breaches of the rule, each naming both files
and lines; the single-file generator fails on any.  The declarations are
found by a light reading of the C++ (comments, literals and preprocessor
lines aside, braces and parentheses matched): it knows the shapes this
project writes, and is tested on them in single_file_names_test.py.
"""

import re

# The platform files' conditions that exclude each other, by file name suffix.
EXCLUSIVE = [("_posix", "_windows"), ("_x86", "_other")]

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class",
    "const", "consteval", "constexpr", "constinit", "decltype", "double", "enum", "explicit",
    "extern", "float", "friend", "inline", "int", "long", "mutable", "noexcept", "operator",
    "register", "short", "signed", "static", "struct", "template", "thread_local", "typedef",
    "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
    "namespace", "static_assert", "return", "final", "override",
}

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|\S")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*$")


RAW_STRING = re.compile(r'R"([^(\s]*)\(')


def _raw_string_starts(text, i):
    """Whether the R at text[i] opens a raw string literal (R"...", or with
    an encoding prefix u8R, uR, UR, LR)."""
    for prefix in ("u8", "u", "U", "L", ""):
        start = i - len(prefix)
        if start >= 0 and text[start:i] == prefix:
            if start == 0 or not (text[start - 1].isalnum() or text[start - 1] == "_"):
                return True
    return False


def _strip(text):
    """The text with comments and string and character literals blanked
    (newlines kept), and its preprocessor lines apart: (code, directives),
    each directive a (line, text) pair."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif text.startswith('R"', i) and _raw_string_starts(text, i):
            m = RAW_STRING.match(text, i)
            end = text.find(")" + m.group(1) + '"', m.end()) if m else -1
            if m and end >= 0:
                end += len(m.group(1)) + 2
                out.append('""' + "\n" * text.count("\n", i, end))
                i = end
            else:
                out.append(c)
                i += 1
        elif c in "\"'" and not (c == "'" and i and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    code, directives = [], []
    lines = "".join(out).split("\n")
    k = 0
    while k < len(lines):
        if lines[k].lstrip().startswith("#"):
            start, directive = k, lines[k]
            while directive.endswith("\\") and k + 1 < len(lines):
                code.append("")
                k += 1
                directive = directive[:-1] + " " + lines[k]
            directives.append((start + 1, directive.strip()))
            code.append("")
        else:
            code.append(lines[k])
        k += 1
    return "\n".join(code), directives


def _tokens(code):
    tokens = []
    for number, line in enumerate(code.split("\n"), 1):
        tokens += [(m.group(0), number) for m in TOKEN.finditer(line)]
    return tokens


def _skip_group(tokens, i):
    """The index after the bracketed group that opens at tokens[i]."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    while i < len(tokens):
        t = tokens[i][0]
        if t in pairs:
            stack.append(pairs[t])
        elif stack and t == stack[-1]:
            stack.pop()
            if not stack:
                return i + 1
        i += 1
    return i


def _drop_noise(item):
    """A declaration without its attributes and template heads."""
    out, i = [], 0
    while i < len(item):
        t = item[i][0]
        if t == "[" and i + 1 < len(item) and item[i + 1][0] == "[":
            i = _skip_group(item, i)
        elif t in ("__attribute__", "alignas", "__declspec") and i + 1 < len(item) and item[i + 1][0] == "(":
            i = _skip_group(item, i + 1)
        elif t == "template" and i + 1 < len(item) and item[i + 1][0] == "<":
            depth, i = 0, i + 1
            while i < len(item):
                if item[i][0] == "<":
                    depth += 1
                elif item[i][0] == ">":
                    depth -= 1
                    if depth == 0:
                        break
                elif item[i][0] == "(":
                    i = _skip_group(item, i) - 1
                i += 1
            i += 1
        else:
            out.append(item[i])
            i += 1
    return out


def _declared(item, body):
    """The names (name, line) that one declaration at namespace scope
    introduces; `body` is the braced group that ended it, if any."""
    item = _drop_noise(item)
    if not item:
        return []
    words = [t for t, _ in item]
    if words[0] == "static_assert":
        return []
    if words[0] == "using":
        if len(words) > 1 and words[1] == "namespace":
            return []
        if "=" in words:
            return [item[1]] if IDENTIFIER.match(words[1]) else []
        return [item[-1]] if IDENTIFIER.match(words[-1]) else []
    if words[0] == "typedef":
        names = [t for t in item if IDENTIFIER.match(t[0]) and t[0] not in KEYWORDS]
        return names[-1:]
    for k, word in enumerate(words):
        if word in ("struct", "class", "union", "enum"):
            if "(" in words[:k] or "=" in words[:k]:
                break
            j = k + 1
            scoped = word == "enum" and j < len(words) and words[j] in ("class", "struct")
            if scoped:
                j += 1
            names = []
            if j < len(words) and IDENTIFIER.match(words[j]) and words[j] not in KEYWORDS:
                names.append(item[j])
            if word == "enum" and not scoped and body:
                names += _enumerators(body)
            return names
    # A variable or a function: the last name before its initialiser, its
    # parameters or its end; a qualified one (a member defined here) and an
    # operator declare no new name.
    angle = 0
    end = len(item)
    for k, word in enumerate(words):
        if word == "<":
            angle += 1
        elif word == ">" and angle:
            angle -= 1
        elif angle == 0 and word in ("=", "(", "[", "{", ",", ":"):
            end = k
            break
    if "operator" in words[:end]:
        return []
    for k in range(end - 1, -1, -1):
        word = words[k]
        if IDENTIFIER.match(word) and word not in KEYWORDS:
            if k and words[k - 1] == "::":
                return []
            return [item[k]]
        if word not in ("*", "&", "&&"):
            break
    return []


def _enumerators(body):
    names, expect = [], True
    depth = 0
    for t, line in body[1:-1]:
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        elif depth == 0 and t == ",":
            expect = True
        elif depth == 0 and expect and IDENTIFIER.match(t):
            names.append((t, line))
            expect = False
    return names


def _scope(tokens, i, path, local, found):
    """Reads declarations from tokens[i] to the closing brace of the scope;
    returns the index after it.  `path` is the scope's named namespaces,
    `local` whether an anonymous namespace encloses it; each declared name
    goes to `found` as a Name."""
    item = []
    while i < len(tokens):
        t, line = tokens[i]
        if t == "}":
            return i + 1
        if t == ";":
            _record(item, None, path, local, found)
            item = []
            i += 1
            continue
        if t == "namespace" and [w for w, _ in item] in ([], ["inline"]):
            j = i + 1
            name = []
            while j < len(tokens) and tokens[j][0] not in ("{", "=", ";"):
                if tokens[j][0] not in ("::", "inline"):
                    name.append(tokens[j][0])
                j += 1
            if j < len(tokens) and tokens[j][0] == "{":
                i = _scope(tokens, j + 1, path + tuple(name), local or not name, found)
                item = []
                continue
        if t == "extern" and not item and i + 2 < len(tokens) and tokens[i + 1][0] == '""' \
                and tokens[i + 2][0] == "{":
            i = _scope(tokens, i + 3, path, local, found)
            continue
        if t in ("(", "["):
            end = _skip_group(tokens, i)
            item += tokens[i:end]
            i = end
            continue
        if t == "{":
            end = _skip_group(tokens, i)
            body = tokens[i:end]
            words = [w for w, _ in _drop_noise(item)]
            head = words[:words.index("(")] if "(" in words else words
            is_type = any(w in ("struct", "class", "union", "enum") for w in head) and "=" not in head
            if "(" in words and "=" not in head and not is_type:
                _record(item, body, path, local, found)  # a function's definition
                item = []
            elif is_type:
                _record(item, body, path, local, found)
                item = [("", line)]  # any declarators after the body
            else:
                item += body  # an initialiser
            i = end
            continue
        item.append((t, line))
        i += 1
    _record(item, None, path, local, found)
    return i


class Name:
    """One name a file declares at namespace scope (or a macro it defines:
    path None)."""

    def __init__(self, name, line, path, local, target=None):
        self.name, self.line, self.path, self.local, self.target = name, line, path, local, target


def _record(item, body, path, local, found):
    item = [t for t in item if t[0]]
    if not item:
        return
    words = [t for t, _ in item]
    if words[:2] == ["using", "namespace"]:
        found.append(Name(None, item[0][1], path, local, " ".join(words[2:])))
        return
    head = words[:words.index("(")] if "(" in words else words
    is_static = "static" in head
    target = " ".join(words[1:]) if words[0] == "using" and "=" not in words else None
    for name, line in _declared(item, body):
        found.append(Name(name, line, path, local or is_static, target))


def declarations(file_name, text):
    """What one file declares: a list of Name, its macros among them, and
    the using-directives (Name.name None, the namespace in Name.target).  A
    source file's macros, and its names in an anonymous namespace or
    declared `static` at namespace scope, are its own (Name.local)."""
    code, directives = _strip(text)
    found = []
    _scope(_tokens(code), 0, (), False, found)
    source = file_name.endswith(".cpp")
    for n in found:
        if not source:
            n.local = False
    defined = {}
    for line, directive in directives:
        m = re.match(r"#\s*(define|undef)\s+([A-Za-z_]\w*)", directive)
        if not m:
            continue
        if m.group(1) == "define":
            defined[m.group(2)] = line
        else:
            defined.pop(m.group(2), None)
    found += [Name(name, line, None, source) for name, line in defined.items()]
    return found


def _can_meet(a, b):
    for x, y in EXCLUSIVE:
        stems = (a.rsplit(".", 1)[0], b.rsplit(".", 1)[0])
        if (stems[0].endswith(x) and stems[1].endswith(y)) or (stems[0].endswith(y) and stems[1].endswith(x)):
            return False
    return True


def _meet(mine, theirs):
    """Whether a file's own name and another file's name collide in one
    translation unit."""
    if mine.name != theirs.name:
        return False
    if mine.path is None or theirs.path is None:
        return True  # a macro reaches every scope
    if mine.path != theirs.path:
        return False
    return mine.target is None or mine.target != theirs.target  # not the same entity twice


def collisions(files):
    """The breaches of the rule among `files`, a dict of file name to its
    text, each as one line naming both files."""
    found, faults = {}, []
    for name, text in files.items():
        found[name] = declarations(name, text)
        if name.endswith(".cpp"):
            for n in found[name]:
                if n.name is None:
                    faults.append(f"{name}:{n.line}: `using namespace {n.target}` at namespace scope "
                                  "reaches every source joined after this one in the single file; "
                                  "qualify the names instead")
    seen = set()
    names = sorted(files)
    for a in names:
        own = [n for n in found[a] if n.local and n.name is not None]
        for b in names:
            if a == b or not _can_meet(a, b):
                continue
            for mine in own:
                for theirs in found[b]:
                    if theirs.name is None or not _meet(mine, theirs):
                        continue
                    key = frozenset([(a, mine.line), (b, theirs.line)])
                    if key in seen:
                        continue
                    seen.add(key)
                    fix = (f"each keeps it to itself, so rename one" if theirs.local
                           else f"{a} keeps it to itself, so rename it there")
                    faults.append(f'{a}:{mine.line} and {b}:{theirs.line}: both declare "{mine.name}", '
                                  f"which the single file's one translation unit cannot hold twice; {fix}")
    return faults
