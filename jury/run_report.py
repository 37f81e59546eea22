"""The report of check-jury run as one self-contained HTML page: no script,
no link to another file or the network.

    page(results) -> str

It holds the solutions' verdicts against the folder's, the time limit's
rule, the table of tests by solutions (<table id="runs">: a row per test,
a column per solution, each cell "VERDICT TIME", e.g. "AC 0.004"), and a
plot of each solution's CPU time per test against the folder's limit and
its margins (the limit / 2.0 for the accepted solutions, the limit x 1.5
for the too-slow ones) as inline SVG: matplotlib's (Debian's
python3-matplotlib, writing SVG) where it is installed, else drawn here.
"""

import html
import io

import jury_run

COLOURS = ("#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b", "#e377c2", "#7f7f7f",
           "#bcbd22", "#17becf")
CELL_COLOURS = {"accepted": "#dff0d8", "wrong_answer": "#f2dede", "time_limit_exceeded": "#fcf8e3",
                "run_time_error": "#f5d0f0", "judge_error": "#cccccc"}


def lines_to_plot(results):
    """(label, [seconds per test]) of every solution that ran, and the
    horizontal lines: (label, seconds, dash)."""
    series = [(s.name, [s.cells[name].time for name in results.tests])
              for s in results.solutions if s.cells]
    own = results.problem.time_limit
    marks = [("time limit", own, ""), (f"limit / {jury_run.AC_TO_LIMIT}", own / jury_run.AC_TO_LIMIT, "6,4"),
             (f"limit x {jury_run.LIMIT_TO_TLE}", own * jury_run.LIMIT_TO_TLE, "2,3")]
    return series, marks


def matplotlib_svg(results):
    """The plot by matplotlib, or None where it is not installed."""
    try:
        import matplotlib
        matplotlib.use("svg")
        from matplotlib import pyplot
    except ImportError:
        return None
    series, marks = lines_to_plot(results)
    figure, axes = pyplot.subplots(figsize=(9, 4.5))
    xs = list(range(len(results.tests)))
    for index, (label, times) in enumerate(series):
        axes.plot(xs, times, marker="o", markersize=3, linewidth=1, label=label,
                  color=COLOURS[index % len(COLOURS)])
    for label, seconds, dash in marks:
        axes.axhline(seconds, color="black", linewidth=1, linestyle="-" if not dash else "--" if dash == "6,4" else ":",
                     label=label)
    axes.set_xlabel("test")
    axes.set_ylabel("CPU seconds")
    axes.set_xticks(xs)
    axes.set_xticklabels(results.tests, rotation=90, fontsize=6)
    axes.legend(fontsize=7, loc="upper left", bbox_to_anchor=(1, 1))
    figure.tight_layout()
    out = io.StringIO()
    figure.savefig(out, format="svg", metadata={"Date": None})
    pyplot.close(figure)
    text = out.getvalue()
    return text[text.index("<svg"):]


def drawn_svg(results):
    """The plot as SVG drawn here."""
    series, marks = lines_to_plot(results)
    width, height, left, right, top, bottom = 900, 420, 60, 200, 20, 120
    count = max(1, len(results.tests))
    highest = max([seconds for _, seconds, _ in marks] + [t for _, times in series for t in times] + [1e-3])
    highest *= 1.05

    def x(index):
        return left + (index + 0.5) * (width - left - right) / count

    def y(seconds):
        return top + (height - top - bottom) * (1 - seconds / highest)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="10">',
             f'<rect x="{left}" y="{top}" width="{width - left - right}" height="{height - top - bottom}" '
             'fill="none" stroke="#888"/>']
    for step in range(5):
        seconds = highest * step / 4
        parts.append(f'<text x="{left - 4}" y="{y(seconds) + 3:.1f}" text-anchor="end">{seconds:.3g}</text>')
    parts.append(f'<text x="14" y="{top + (height - top - bottom) / 2}" transform="rotate(-90 14 '
                 f'{top + (height - top - bottom) / 2})" text-anchor="middle">CPU seconds</text>')
    for index, name in enumerate(results.tests):
        parts.append(f'<text x="{x(index):.1f}" y="{height - bottom + 8}" font-size="7" '
                     f'transform="rotate(90 {x(index):.1f} {height - bottom + 8})">{html.escape(name)}</text>')
    legend = top
    for label, seconds, dash in marks:
        dashed = f' stroke-dasharray="{dash}"' if dash else ""
        parts.append(f'<line x1="{left}" x2="{width - right}" y1="{y(seconds):.1f}" y2="{y(seconds):.1f}" '
                     f'stroke="black"{dashed}/>')
        parts.append(f'<line x1="{width - right + 10}" x2="{width - right + 30}" y1="{legend + 5}" '
                     f'y2="{legend + 5}" stroke="black"{dashed}/><text x="{width - right + 34}" '
                     f'y="{legend + 8}">{html.escape(label)}</text>')
        legend += 14
    for number, (label, times) in enumerate(series):
        colour = COLOURS[number % len(COLOURS)]
        points = " ".join(f"{x(i):.1f},{y(t):.1f}" for i, t in enumerate(times))
        parts.append(f'<polyline points="{points}" fill="none" stroke="{colour}"/>')
        parts += [f'<circle cx="{x(i):.1f}" cy="{y(t):.1f}" r="2" fill="{colour}"/>' for i, t in enumerate(times)]
        parts.append(f'<line x1="{width - right + 10}" x2="{width - right + 30}" y1="{legend + 5}" '
                     f'y2="{legend + 5}" stroke="{colour}"/><text x="{width - right + 34}" '
                     f'y="{legend + 8}">{html.escape(label)}</text>')
        legend += 14
    parts.append("</svg>")
    return "\n".join(parts)


def page(results):
    problem = results.problem
    limit = results.limit
    e = html.escape
    out = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8">',
           f"<title>{e(problem.id)}: the solutions' run</title>",
           "<style>body{font-family:sans-serif;margin:1em}table{border-collapse:collapse;font-size:12px}"
           "td,th{border:1px solid #bbb;padding:2px 6px;text-align:right}th{background:#eee}"
           "td.name{text-align:left}" + "".join(f"td.{v}{{background:{c}}}" for v, c in CELL_COLOURS.items())
           + "</style></head><body>",
           f"<h1>{e(problem.id)}: the solutions' run</h1>",
           f"<p>{len(results.solutions)} solutions on {len(results.tests)} tests; time limit "
           f"{e(jury_run.jury_folder.format_number(problem.time_limit))} s, memory {problem.memory_limit} MiB; "
           f"each run {results.repeat} times (the median CPU time), on {results.processors} processors.</p>",
           "<h2>Verdicts</h2>", '<table id="solutions"><tr><th>solution</th><th>folder</th><th>result</th>'
           "<th>holds</th><th>why</th></tr>"]
    for s in results.solutions:
        out.append(f'<tr><td class="name">{e(s.name)}</td><td>{e(s.expected)}</td><td>{e(s.result)}</td>'
                   f"<td>{'yes' if s.holds else 'NO'}</td><td class=\"name\">{e(s.why)}</td></tr>")
    out.append("</table>")
    out.append("<h2>The time limit</h2><ul>")
    out += [f"<li>{e(line)}</li>" for line in jury_run.plain_lines(results) if line.startswith(("time limit", "warning"))]
    out.append("</ul>")
    out.append("<h2>Tests by solutions</h2>")
    out.append('<table id="runs"><tr><th>test</th>' + "".join(f"<th>{e(s.name)}</th>" for s in results.solutions)
               + "</tr>")
    for name in results.tests:
        row = [f'<td class="name">{e(name)}</td>']
        for s in results.solutions:
            cell = s.cells.get(name)
            if cell is None:
                row.append("<td>-</td>")
            else:
                title = f' title="{e(cell.detail)}"' if cell.detail else ""
                row.append(f'<td class="{cell.verdict}"{title}>{jury_run.VERDICT_SHORT[cell.verdict]} '
                           f"{cell.time:.3f}</td>")
        out.append("<tr>" + "".join(row) + "</tr>")
    out.append("</table>")
    out.append("<p>Tests that break no wrong solution: " + e(", ".join(results.unbreaking) or "none")
               + ".<br>Wrong solutions one test alone breaks: "
               + e(", ".join(f"{n} ({t})" for n, t in results.alone.items()) or "none") + ".</p>")
    out.append('<h2>What the tests cover</h2><table id="coverage"><tr><th>bound or form</th>'
               "<th>reached by</th></tr>")
    out += [f'<tr><td class="name">{e(b.what)}</td><td class="{"accepted" if b.reached_by else "wrong_answer"}">'
            f'{e(b.reached_by or "not reached" + (": " + b.best if b.best else ""))}</td></tr>'
            for b in results.coverage]
    out.append("</table>")
    svg = matplotlib_svg(results)
    out.append("<h2>Times per test</h2>")
    out.append(f"<p>Drawn by {'matplotlib' if svg else 'check-jury'}.</p>")
    out.append(svg or drawn_svg(results))
    out.append("</body></html>")
    return "\n".join(out) + "\n"
