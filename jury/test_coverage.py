"""Which of the task's bounds and forms a jury's tests reach.

    reach(tests, families) -> [Bound]   tests: (name, input bytes, answer bytes)
    not_reached(bounds) -> [str]        the warnings: "not reached: ..."

The bounds: a line of the most characters (255) and of the most numbers a
line holds (128); a maximum of magnitude 10^200 or more and one of 10^-200
or less (but not zero): the generator's largest and smallest; each form of
a number (an integer 12, a decimal 12.5, a leading point .5, a trailing
point 5., leading zeros 007); a single number without operator, each
operator and each mix of two and of the three; a negative and a zero
maximum; each family of the generator, a test named after it
(FAMILY-SEED.in, as the jury's guide makes them, or stress-...-FAMILY-SEED).
"""

import dataclasses
import decimal
import re

MOST_CHARACTERS = 255
MOST_NUMBERS = 128
LARGE = decimal.Decimal("1e200")
SMALL = decimal.Decimal("1e-200")
NUMBER = re.compile(r"[0-9.]+")


@dataclasses.dataclass
class Bound:
    what: str
    reached_by: str       # the first test that reaches it, or ""
    best: str = ""        # how near the tests come, where it is not reached


def value_of(answer):
    try:
        return decimal.Decimal(answer.split()[0].decode())
    except (IndexError, decimal.InvalidOperation, UnicodeDecodeError):
        return None


def forms(number):
    found = set()
    if "." not in number:
        found.add("integer")
    elif number.startswith("."):
        found.add("leading point")
    elif number.endswith("."):
        found.add("trailing point")
    else:
        found.add("decimal")
    if re.match(r"0[0-9]", number):
        found.add("leading zeros")
    return found


def reach(tests, families):
    checks = []  # (what, predicate(line, numbers, operators, value, name), nearness)
    lines = []
    for name, given, answer in tests:
        line = given.decode("latin-1").rstrip("\r\n")
        numbers = NUMBER.findall(line)
        operators = frozenset(c for c in line if c in "+-*")
        lines.append((name, line, numbers, operators, value_of(answer)))

    def bound(what, test, best=""):
        hit = next((name for name, *rest in lines if test(*rest)), "")
        checks.append(Bound(what, hit, "" if hit else best))

    longest = max((len(line) for _, line, *_ in lines), default=0)
    most = max((len(numbers) for _, _, numbers, *_ in lines), default=0)
    bound(f"a line of {MOST_CHARACTERS} characters", lambda l, n, o, v: len(l) >= MOST_CHARACTERS,
          f"the longest has {longest}")
    bound(f"a line of {MOST_NUMBERS} numbers", lambda l, n, o, v: len(n) >= MOST_NUMBERS, f"the most is {most}")
    bound("a maximum of 1e200 or more in magnitude", lambda l, n, o, v: v is not None and abs(v) >= LARGE)
    bound("a maximum of 1e-200 or less in magnitude, not zero",
          lambda l, n, o, v: v is not None and v != 0 and abs(v) <= SMALL)
    for form, example in (("integer", "12"), ("decimal", "12.5"), ("leading point", ".5"),
                          ("trailing point", "5."), ("leading zeros", "007")):
        bound(f"a number written {example} ({form})",
              lambda l, n, o, v, form=form: any(form in forms(x) for x in n))
    bound("a single number, no operator", lambda l, n, o, v: not o)
    for mix in ("+", "-", "*", "+-", "+*", "-*", "+-*"):
        bound("the operators " + " ".join(mix) + " alone" if len(mix) < 3 else "every operator in one line",
              lambda l, n, o, v, mix=mix: o == frozenset(mix))
    bound("a negative maximum", lambda l, n, o, v: v is not None and v < 0)
    bound("a zero maximum", lambda l, n, o, v: v is not None and v == 0)
    for family in families:
        pattern = re.compile(rf"(^|.*/)({re.escape(family)}|stress-.*-{re.escape(family)})-[0-9]+$")
        hit = next((name for name, *_ in lines if pattern.match(name)), "")
        checks.append(Bound(f"a test of the generator's family {family} (named {family}-SEED)", hit))
    return checks


def not_reached(bounds):
    return [f"not reached: {b.what}" + (f" ({b.best})" if b.best else "") for b in bounds if not b.reached_by]


def summary(problem, check):
    """The package build's one line on the tests of PROBLEM (a
    jury_folder.Problem): which bounds no test reaches, or None."""
    import subprocess
    families = subprocess.run([str(check), "--generate"], capture_output=True,
                              stdin=subprocess.DEVNULL).stdout.decode().split()
    tests = [(f"sample/{t.name}", t.given, t.answer) for t in problem.samples] + \
            [(f"secret/{t.name}", t.given, t.answer) for t in problem.tests]
    bounds = reach(tests, families)
    missing = [b.what for b in bounds if not b.reached_by]
    if not missing:
        return None
    return (f"warning: not reached by any test: {len(missing)} of the {len(bounds)} bounds and forms of "
            "the task (check-jury run names them)")
