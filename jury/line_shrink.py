"""The steps that make a failing input line smaller, and the shrinking to a
line that no single step shrinks further.

    steps(line) -> [str]            every line one step away, most shrinking first
    shrink(line, fails) -> str      fails(candidate) -> bool is true where the
                                    candidate is valid and fails the same way

A line here is the given expression without its line break: numbers (runs
of digits and "."), the operators + - * and spaces.  One step:

  - drops a number and its operator (the one before it; the first number
    with the one after it);
  - drops a space;
  - drops one character of a number (a digit or its point) that has two or
    more;
  - replaces a number by a one-digit integer that is shorter, or, for a
    one-digit number, smaller;
  - moves an operator to a simpler one: * to - or +, - to +.

Each step makes (the length, the sum of the operators' ranks, + 0, - 1,
* 2, and of the one-digit numbers' values) smaller, so shrinking ends.  Before the
single steps it tries dropping runs of numbers (half the line, a quarter,
...), which only makes it faster: it stops where no single step gives a
line that still fails.
"""

import re

RANK = {"+": 0, "-": 1, "*": 2}
NUMBER = re.compile(r"[0-9.]+")
OPERATOR = re.compile(r"[-+*]")


def numbers(line):
    return [(m.start(), m.end()) for m in NUMBER.finditer(line)]


def operators(line):
    return [m.start() for m in OPERATOR.finditer(line)]


def drop_numbers(line, first, count):
    """LINE without COUNT numbers from the FIRST, with their operators."""
    spans = numbers(line)
    ops = operators(line)
    if count >= len(spans) or first + count > len(spans):
        return None
    if first > 0:
        start = ops[first - 1]
        end = spans[first + count - 1][1]
    else:
        start = spans[0][0]
        end = ops[count - 1] + 1
    return line[:start] + line[end:]


def steps(line):
    """Every line one step from LINE, in the order: drops of a number, of a
    space, of a number's character, smaller numbers, simpler operators."""
    found = []
    spans = numbers(line)
    for index in range(len(spans)):
        candidate = drop_numbers(line, index, 1)
        if candidate is not None:
            found.append(candidate)
    found += [line[:i] + line[i + 1:] for i, c in enumerate(line) if c == " "]
    for start, end in spans:
        if end - start >= 2:
            found += [line[:i] + line[i + 1:] for i in range(start, end)]
    for start, end in spans:
        text = line[start:end]
        for digit in "0123456789":
            if len(text) > 1 or (text.isdigit() and digit < text):
                found.append(line[:start] + digit + line[end:])
    for i, c in enumerate(line):
        if c in RANK:
            found += [line[:i] + simpler + line[i + 1:] for simpler in RANK if RANK[simpler] < RANK[c]]
    seen, unique = set(), []
    for candidate in found:
        if candidate != line and candidate.strip() and candidate not in seen:
            seen.add(candidate)
            unique.append(candidate)
    return unique


def chunk_drops(line):
    """LINE without runs of numbers, halves first, down to runs of two."""
    count = len(numbers(line))
    size = count // 2
    while size >= 2:
        for first in range(0, count - size + 1, size):
            candidate = drop_numbers(line, first, size)
            if candidate is not None:
                yield candidate
        size //= 2


def shrink(line, fails):
    """The line that FAILS(line) reaches by steps, from which no single step
    fails."""
    tried = {}

    def test(candidate):
        if candidate not in tried:
            tried[candidate] = fails(candidate)
        return tried[candidate]

    changed = True
    while changed:
        changed = False
        for candidate in chunk_drops(line):
            if test(candidate):
                line, changed = candidate, True
                break
        if changed:
            continue
        for candidate in steps(line):
            if test(candidate):
                line, changed = candidate, True
                break
    return line
