"""Text for the terminal as check shows it: a control character of a name
or a message (C0, DEL) becomes the glyph a text screen draws for its byte
(ESC is "←"), so that a file name can never act as a terminal control
sequence; C1 controls, the Unicode line and paragraph separators and bytes
that are not UTF-8 (os.fsdecode's surrogates) become "?".

    shown(text) -> str
"""

# The glyphs of the bytes 0x00-0x1F (code page 866's screen glyphs: the
# table of src/text/cp866.h), and of 0x7F.
GLYPHS = ("\u0020\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
          "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")
DEL_GLYPH = "\u2302"


def shown(text):
    """TEXT (a str, or a path) with every control character drawn."""
    out = []
    for c in str(text):
        code = ord(c)
        if code < 0x20:
            out.append(GLYPHS[code])
        elif code == 0x7F:
            out.append(DEL_GLYPH)
        elif 0x80 <= code <= 0x9F or c in "\u2028\u2029" or 0xD800 <= code <= 0xDFFF:
            out.append("?")
        else:
            out.append(c)
    return "".join(out)
