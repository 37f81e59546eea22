"""Luogu: the compile line of its special judges, which follow Polygon's
protocol, as Luogu documents (the native source speaks it)."""

from judges import Line

LINES = [
    Line("Luogu", "g++ -fno-asm -std=c++14 -O2", ("native",)),
]
