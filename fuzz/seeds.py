#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/.

fuzz/corpus/runs/ holds whole runs (flags, input, output, answer), the seeds
of both whole_run_fuzzer and parser_fuzzer; fuzz/corpus/decimal/ those of
decimal_fuzzer; fuzz/corpus/extended/ those of extended_fuzzer (an operation
byte and two operands' memory images).  The seeds are the bundled example and the documented edge
cases; the fuzzers grow their own corpora from them (under fuzz/work/, not
committed).
Run again after changing a seed; it rewrites the directories whole.
"""
from fractions import Fraction
from pathlib import Path
import hashlib
import shutil

HERE = Path(__file__).resolve().parent
SEP = b"\x1e\x1e"

WITH_RESULT, NO_INPUT, NO_OUTPUT, NO_ANSWER, EMPTY_RESULT_NAME = 1, 2, 4, 8, 16
# Bits 5-6 choose the streams' scanning variant: bytes, SSE2, AVX2, AVX-512.
SCANS = [0, 1 << 5, 2 << 5, 3 << 5]
# Bit 7 puts the end of the streams' first buffer into the output and answer,
# at the byte (input size mod 128) of their data.
PAD = 128

GIVEN = b"2 + 3 * 4\r\n"

# (flags, input, output, answer)
RUNS = [
    (0, GIVEN, b"20\r\n(2+3)*4\r\n", b"20\r\n"),
    (WITH_RESULT, GIVEN, b"20\r\n(2+3)*4\r\n", b"20\r\n"),
    (0, GIVEN, b"20.000001\r\n(2 + 3) * 4\r\n", b"20\r\n"),
    (0, GIVEN, b"14\r\n2+3*4\r\n", b"20\r\n"),
    (0, GIVEN, b"24\r\n2+3*4\r\n", b"20\r\n"),
    (WITH_RESULT, GIVEN, b"21\r\n(2+3)*4\r\n", b"20\r\n"),
    (0, GIVEN, b"20\r\n2+3*4\r\n", b"20\r\n"),
    (0, GIVEN, b"20\r\n(2+3*4\r\n", b"20\r\n"),
    (0, GIVEN, b"25\r\n(2+3)*4)\r\n", b"20\r\n"),
    (0, GIVEN, b"20\r\n(2+3)\r\n", b"20\r\n"),
    (0, GIVEN, b"20\r\n(2+3)*\r\n", b"20\r\n"),
    (0, GIVEN, b"20\r\n", b"20\r\n"),
    (0, GIVEN, b"30\r\n(2+3)*4*1\r\n", b"20\r\n"),
    (0, GIVEN, b"", b"20\r\n"),
    (0, GIVEN, b"20\r\n(2+3)*4\r\n", b"10\r\n"),
    (0, GIVEN, b"20 2+(3*4)", b"20"),
    (0, GIVEN, b"20 ((2))+3*4", b"20"),
    (0, GIVEN, b"14 2.0 + 3 * 4.000001", b"20"),
    (0, GIVEN, b"20 2+3*5", b"20"),
    (0, GIVEN, b"20 2*3*4", b"20"),
    (0, GIVEN, b"20 2+3*4+1", b"20"),
    (0, GIVEN, b"20 2+3*4a", b"20"),
    (0, GIVEN, b"20 2+3*4e", b"20"),
    (0, GIVEN, b"20 -2+3*4", b"20"),
    (0, GIVEN, b"20 (((((((2+3)))))))*((4))", b"20"),
    (0, GIVEN, b"20\r\n(2+3)*4 x", b"20"),
    (0, b"2 + x\r\n", b"7 2+5", b"7"),
    (0, b"2 + 1.2.3\r\n", b"3 2+1", b"3"),
    (0, b"2 - 3 - 4\n", b"3 2-(3-4)", b"3"),
    (0, b"1.5 * 2 - .5 + 1e1\n", b"12.5 ((1.5*2)-.5)+1e1", b"12.5"),
    (0, b"2\t+ 3\n", b"5 2+3", b"5"),
    # Missing files.
    (NO_OUTPUT, GIVEN, b"", b"20"),
    (NO_OUTPUT | WITH_RESULT, GIVEN, b"", b"20"),
    (NO_INPUT, GIVEN, b"0 (2+3)*4", b"0"),
    (NO_ANSWER, GIVEN, b"20 (2+3)*4", b""),
    (EMPTY_RESULT_NAME, GIVEN, b"20 (2+3)*4", b"20"),
    # The number syntax at the edges.
    (0, GIVEN, b"1e4932 (2+3)*4", b"20"),
    (0, GIVEN, b"1e4933 (2+3)*4", b"20"),
    (0, GIVEN, b"1E$A (2+3)*4", b"2E$1"),
    (0, GIVEN, b". (2+3)*4", b"-."),
    (0, GIVEN, b"1e-4999 (2+3)*4", b"20"),
    (0, GIVEN, b"20 (2+3)*4", b"1e5000"),
    (0, GIVEN, b"20 (2+3)*4", b"2,5"),
    # Bytes that end or break the data.
    (0, GIVEN, b"20\r\n(2+3)*4\x1a junk", b"20\x1a30"),
    (0, GIVEN, b"2\x1a0\r\n(2+3)*4", b"20"),
    (0, GIVEN, b"20\r\n(2+3\x1a)*4", b"20"),
    (0, b"\x1a2 + 3 * 4\r\n", b"20 (2+3)*4", b"20"),
    (0, GIVEN, b"\x1a", b"20"),
    (0, GIVEN, b"20\r\n(2+3)*4\x00", b"20"),
    (0, GIVEN, b"20\x00 (2+3)*4", b"20"),
    (0, GIVEN, b"\xef\xbb\xbf20 (2+3)*4", b"20"),
    (0, GIVEN, b"20 (2+3)*4", b"\xef\xbb\xbf20"),
    (0, GIVEN, b"\r\r\r", b"20"),
    (0, GIVEN, b" \t\r\n", b"20"),
    (0, GIVEN, b"a" * 256 + b" 20", b"20"),
    (0, GIVEN, b"20 (2+3)*4", b"1" * 256),
    (0, b"1" * 255 + b"\r\n", b"1 1", b"1"),
    (0, b"1 +" * 84 + b"\r\n", b"1 1", b"1"),
]

# Long runs of blanks and parentheses, which the streams scan in blocks, in
# every scanning variant.
BLANK_RUN = b" \t\r\n" * 100
for scan in SCANS:
    RUNS += [
        (scan, GIVEN, b"20" + BLANK_RUN + b"(" * 150 + b"2+3" + b")" * 150 + b"*4" + BLANK_RUN,
         b"20"),
        (scan, GIVEN, b"20 " + b"( " * 130 + b"2 " + b") " * 129 + b"+3*4" + b" " * 700 + b")",
         b"20"),
        (scan, GIVEN, b"20 ((2+3)*4" + b" " * 333 + b"\x1a)", b"20"),
        (scan | PAD, GIVEN, b"20\r\n(2+3)*4\r\n", b"20\r\n"),
        (scan | PAD, GIVEN + b"." * 3, b"20 " + b"(" * 100 + b"2+3" + b")" * 100 + b"*4", b"20"),
        (scan | PAD, GIVEN + b"." * 127, b"20\r\n(2+3)*4" + b" " * 200 + b"x", b"20"),
    ]

WORDS = [
    b"3", b"3.0", b"+3", b"30e-1", b"0.3E1", b".", b".5", b"5.", b"-", b"-.",
    b"1e", b"1e+", b"2,5", b"1.2.3", b"12a", b"1e5000", b"1e4998", b"1e4932",
    b"1e4933", b"1e-4998", b"1e-4999", b"1E$A", b"1e$FFFFFFFF", b"1e-$a",
    b"1e$000000010", b"1e$123456789", b"0.000000000000000000001e-4940",
    b"118973149535723176502e4912", b"999999999999999999999999", b"",
    b"1" * 255, b"0." + b"0" * 253,
]


def extended(x: Fraction) -> bytes:
    """The 80-bit extended encoding of x, rounded to nearest (finite x)."""
    sign = 0x8000 if x < 0 else 0
    x = abs(x)
    if x == 0:
        return bytes(8) + sign.to_bytes(2, "little")
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while x >= Fraction(2) ** (e + 1):
        e += 1
    while x < Fraction(2) ** e:
        e -= 1
    biased = e + 16383
    if biased < 1:  # subnormal
        m = round(x / Fraction(2) ** (1 - 16383 - 63))
        return m.to_bytes(8, "little") + sign.to_bytes(2, "little")
    m = round(x / Fraction(2) ** (e - 63))
    if m == 1 << 64:
        m >>= 1
        biased += 1
    return m.to_bytes(8, "little") + (sign | biased).to_bytes(2, "little")


EPS = (0xA7C5AC471B478423).to_bytes(8, "little") + (0x3FEE).to_bytes(2, "little")

VALUES = [
    Fraction(15), Fraction(-3), Fraction(1, 10), Fraction(2, 3),
    Fraction(10) ** 15 - Fraction(1, 2), Fraction(10) ** 300, Fraction(0),
    Fraction(999999999999999949, 10 ** 18), Fraction(1, 10 ** 4940),
    Fraction(2) ** -16445, Fraction(2) ** 16383 * (2 - Fraction(2) ** -63),
]


def write(name: str, seeds: list) -> None:
    directory = HERE / "corpus" / name
    shutil.rmtree(directory, ignore_errors=True)
    directory.mkdir(parents=True)
    for seed in seeds:
        (directory / hashlib.sha1(seed).hexdigest()).write_bytes(seed)


def main() -> None:
    runs = [bytes([flags]) + i + SEP + o + SEP + a for flags, i, o, a in RUNS]
    write("runs", runs)
    write("decimal",
          [b"\x00" + w for w in WORDS] + [b"\x01" + extended(v) for v in VALUES] +
          # Seeds of the generated texts (first byte 3) and values (7).
          [bytes([mode]) + k.to_bytes(8, "little") for mode in (3, 7) for k in range(1, 5)])
    operands = [extended(v) for v in VALUES] + [
        bytes(8) + b"\x00\x80",                          # -0
        (1 << 63).to_bytes(8, "little") + b"\xff\x7f",   # +inf
        (3 << 62).to_bytes(8, "little") + b"\xff\xff",   # the default NaN
        ((1 << 63) | 5).to_bytes(8, "little") + b"\xff\x7f",  # a signalling NaN
        (1 << 62).to_bytes(8, "little") + b"\xff\x3f",   # an unnormal
        EPS,
    ]
    write("extended", [bytes([op]) + a + b for op in range(4)
                       for a, b in zip(operands, operands[1:] + operands[:1])])
    (HERE / "check.dict").write_text(
        "# Tokens of the checker's files, for the fuzzers' mutations.\n" + "".join(
            f'"{t}"\n' for t in
            ["\\x1e\\x1e", "\\x1a", "\\x0d\\x0a", "(", ")", "+", "*", "-", ".", "e", "E",
             "E$", "e-", "1e4932", "((((", "))))", "\\xef\\xbb\\xbf"]))


if __name__ == "__main__":
    main()
