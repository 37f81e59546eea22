"""The statement as documents of its own: a LaTeX document and its PDF, and
an HTML page, each with the problem's name, its limits, the statement's
body (pandoc's, statement_pandoc.py) and the samples (what a judge that
shows a file as the statement needs).

    latex_document(problem, language, body)  # the LaTeX source
    html_page(problem, language, body)       # the HTML page
    pdf(tex_source)                          # the PDF's bytes; PdfUnavailable says why not

The PDF is made by pdflatex (TeX Live: Debian's texlive-latex-base, and
texlive-lang-cyrillic for Russian: the Computer Modern fonts in T2A, so
that the Cyrillic of the title and the headings is set, bold too), with the
date and the document's id left out, so that the same statement gives the
same bytes.  A character that the fonts lack ("Missing character" in
pdflatex's log) is an error: the PDF would show a blank.
"""

import html
import os
import pathlib
import shutil
import subprocess
import tempfile

# Babel's names of the languages a statement may be in; a language not
# listed is set with English hyphenation.
BABEL = {"en": "english", "ru": "russian", "uk": "ukrainian", "de": "ngerman", "fr": "french",
         "es": "spanish", "it": "italian", "pl": "polish", "nl": "dutch", "pt": "portuguese",
         "sv": "swedish", "da": "danish", "fi": "finnish", "cs": "czech", "bg": "bulgarian"}
CYRILLIC = {"ru", "uk", "bg", "be", "kk", "mk", "sr"}

LABELS = {
    "en": {"time": "Time limit", "memory": "Memory limit", "samples": "Samples", "sample": "Sample",
           "input": "Input", "output": "Output"},
    "ru": {"time": "Ограничение времени", "memory": "Ограничение памяти", "samples": "Примеры",
           "sample": "Пример", "input": "Ввод", "output": "Вывод"},
}


def labels(language):
    return LABELS.get(language, LABELS["en"])


def seconds(problem, language):
    value = problem.time_limit_text
    if language == "ru":
        return f"{value} с"
    return f"{value} second" + ("" if value == "1" else "s")


def mebibytes(problem, language):
    return f"{problem.memory_limit} " + ("МиБ" if language == "ru" else "MiB")


def latex_text(text):
    """Plain TEXT (a name, a limit) for LaTeX: its special characters
    escaped."""
    special = {"\\": "\\textbackslash{}", "{": "\\{", "}": "\\}", "$": "\\$", "&": "\\&", "#": "\\#",
               "%": "\\%", "_": "\\_", "^": "\\textasciicircum{}", "~": "\\textasciitilde{}"}
    return "".join(special.get(c, c) for c in text)


def sample_text(data):
    return data.decode("utf-8", "replace").rstrip("\n")


def latex_document(problem, language, body):
    """A whole LaTeX document of the statement in LANGUAGE, of the LaTeX
    BODY."""
    words = labels(language)
    languages = [BABEL[code] for code in problem.languages if code in BABEL]
    if "english" not in languages:
        languages.append("english")
    main = BABEL.get(language, "english")
    encodings = ["T2A"] if CYRILLIC & set(problem.languages) else []
    encodings.append("T1")
    # babel takes its main language last.
    babel = [name for name in languages if name != main] + [main]
    samples = []
    for number, test in enumerate(problem.samples, 1):
        title = words["sample"] + (f" {number}" if len(problem.samples) > 1 else "")
        samples.append(f"\\subsection*{{{title}}}\n"
                       f"\\noindent\\begin{{minipage}}[t]{{0.48\\textwidth}}\\textbf{{{words['input']}}}\n"
                       f"\\begin{{verbatim}}\n{sample_text(test.given)}\n\\end{{verbatim}}\n"
                       f"\\end{{minipage}}\\hfill\\begin{{minipage}}[t]{{0.48\\textwidth}}\\textbf{{{words['output']}}}\n"
                       f"\\begin{{verbatim}}\n{sample_text(test.answer)}\n\\end{{verbatim}}\n"
                       f"\\end{{minipage}}")
    sample_part = ""
    if samples:
        sample_part = f"\\section*{{{words['samples'] if len(samples) > 1 else words['sample']}}}\n\n" \
            + "\n\n".join(samples) + "\n"
    return f"""\\pdfinfoomitdate=1
\\pdftrailerid{{}}
\\pdfsuppressptexinfo=-1
\\tracinglostchars=1
\\documentclass[a4paper,11pt]{{article}}
\\usepackage[{','.join(encodings)}]{{fontenc}}
\\usepackage[utf8]{{inputenc}}
\\usepackage[{','.join(babel)}]{{babel}}
\\usepackage[margin=25mm]{{geometry}}
\\usepackage{{amsmath,amssymb,longtable,array,calc}}
\\IfFileExists{{booktabs.sty}}{{\\usepackage{{booktabs}}}}{{\\newcommand{{\\toprule}}{{\\hline}}\\newcommand{{\\midrule}}{{\\hline}}\\newcommand{{\\bottomrule}}{{\\hline}}}}
\\usepackage[hidelinks]{{hyperref}}
\\setlength{{\\parindent}}{{0pt}}
\\setlength{{\\parskip}}{{0.6em}}
\\pagestyle{{empty}}
\\begin{{document}}
\\begin{{center}}
{{\\LARGE\\bfseries {latex_text(problem.names[language])}\\par}}
\\medskip
{words['time']}: {latex_text(seconds(problem, language))}\\qquad
{words['memory']}: {latex_text(mebibytes(problem, language))}
\\end{{center}}

{body}
{sample_part}\\end{{document}}
"""


# MathJax, as problemtools' HTML statements load it, where a statement
# has math.
MATHJAX = ('<script src="https://cdnjs.cloudflare.com/ajax/libs/mathjax/2.7.5/MathJax.js'
           '?config=TeX-AMS_HTML"></script>\n')


def html_page(problem, language, body):
    """A whole HTML page of the statement in LANGUAGE, of the HTML BODY."""
    words = labels(language)

    def escape(text):
        return html.escape(text, quote=True)
    samples = []
    for number, test in enumerate(problem.samples, 1):
        title = words["sample"] + (f" {number}" if len(problem.samples) > 1 else "")
        samples.append(f"<h3>{title}</h3>\n<p><strong>{words['input']}</strong></p>\n"
                       f"<pre>{escape(sample_text(test.given))}</pre>\n"
                       f"<p><strong>{words['output']}</strong></p>\n"
                       f"<pre>{escape(sample_text(test.answer))}</pre>")
    sample_part = ""
    if samples:
        sample_part = f"<h2>{words['samples'] if len(samples) > 1 else words['sample']}</h2>\n" \
            + "\n".join(samples) + "\n"
    name = escape(problem.names[language])
    return f"""<!DOCTYPE html>
<html lang="{language}">
<head>
<meta charset="utf-8">
<title>{name}</title>
<style>
body {{ max-width: 48em; margin: 2em auto; padding: 0 1em; font-family: serif; line-height: 1.4; }}
pre {{ background: #f4f4f4; padding: 0.5em; }}
.limits {{ text-align: center; }}
</style>
{MATHJAX if 'class="math' in body else ""}</head>
<body>
<h1 style="text-align: center">{name}</h1>
<p class="limits">{words['time']}: {escape(seconds(problem, language))}; {words['memory']}: {escape(mebibytes(problem, language))}</p>
{body}{sample_part}</body>
</html>
"""


class PdfUnavailable(Exception):
    """Why no PDF could be made: no pdflatex, or LaTeX's error."""


def pdflatex():
    """The pdflatex program, or None."""
    return shutil.which("pdflatex")


def pdf(source):
    """The PDF of the LaTeX SOURCE, made by pdflatex twice in a scratch folder."""
    program = pdflatex()
    if program is None:
        raise PdfUnavailable("pdflatex is not installed (Debian: texlive-latex-base, and "
                             "texlive-lang-cyrillic for Russian)")
    with tempfile.TemporaryDirectory(prefix="check-package-pdf-") as temp:
        work = pathlib.Path(temp)
        (work / "statement.tex").write_text(source, encoding="utf-8")
        env = dict(os.environ, SOURCE_DATE_EPOCH="1577836800", FORCE_SOURCE_DATE="1")
        result = subprocess.run([program, "-interaction=nonstopmode", "-halt-on-error",
                                 "statement.tex"], cwd=work, capture_output=True,
                                stdin=subprocess.DEVNULL, env=env)
        log = result.stdout.decode("utf-8", "replace")
        if result.returncode == 0 and (work / "statement.pdf").exists():
            missing = [line for line in log.splitlines() if line.startswith("Missing character")]
            if not missing and (work / "statement.log").exists():
                missing = [line for line in (work / "statement.log").read_text("utf-8", "replace").splitlines()
                           if line.startswith("Missing character")]
            if missing:
                raise PdfUnavailable(f"pdflatex's fonts lack characters of it ({missing[0].strip()})")
        if result.returncode != 0 or not (work / "statement.pdf").exists():
            errors = [line for line in log.splitlines() if line.startswith("!")]
            missing = [line for line in log.splitlines() if "not found" in line]
            reason = (missing or errors or ["exit " + str(result.returncode)])[0].strip()
            raise PdfUnavailable(f"pdflatex fails: {reason}")
        return (work / "statement.pdf").read_bytes()
