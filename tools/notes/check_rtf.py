#!/usr/bin/env python3
"""Checks the notes pages of the built-in practices.

Usage: check_rtf.py [NOTES_DIR]   (default: resources/practices/notes)

For every expected file <N>-teoria.rtf, <N>-procedimiento.rtf and
<N>-resultados.rtf (N = 900..904) it checks that:
  * the file exists and its size lies between 1 and 7 kilobytes;
  * it is pure 7-bit ASCII (accents written as \\'xx of Windows-1252);
  * it is one balanced RTF group starting with {\\rtf1\\ansi\\ansicpg1252;
  * its font table names Arial and Times New Roman;
  * its first line of text is the section heading, and the other texts the
    page must hold appear in it, in order;
  * table rows are complete (\\trowd ... \\row, cells matching \\cellx).
Exit status 0 when everything passes, 1 otherwise.
"""
import os
import re
import sys

MIN_SIZE = 1024
MAX_SIZE = 7 * 1024

# file stem -> texts that must appear in this order; the first is the heading
EXPECTED = {
    "900-teoria": ["INTRODUCCION"],
    "900-procedimiento": ["PROCEDIMIENTO"],
    "900-resultados": ["RESULTADOS"],
    "901-teoria": ["INTRODUCCION"],
    "901-procedimiento": ["PROCEDIMIENTO"],
    "901-resultados": ["RESULTADOS"],
    "902-teoria": ["Introducción"],
    "902-procedimiento": ["PROCEDIMIENTO"],
    "902-resultados": ["RESULTADOS"],
    "903-teoria": ["INTRODUCCION",
                   "CURVAS DE VALORACION DE ACIDOS Y BASES FUERTES",
                   "DETERMINACION DE LA CONCENTRACION DE LA DISOLUCION DESCONOCIDA"],
    "903-procedimiento": ["PROCEDIMEINTO"],
    "903-resultados": ["RESULTADOS"],
    "904-teoria": ["INTRODUCCION"],
    "904-procedimiento": ["OBJETIVOS", "PROCEDIMIENTO"],
    "904-resultados": ["RESULTADOS"],
}

# Groups whose text is not part of the document body.
SKIP_DESTINATIONS = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "*"}

TOKEN = re.compile(rb"\\([a-zA-Z]+)(-?\d+)? ?|\\'([0-9a-fA-F]{2})|\\(.)|([{}])|([\r\n])|([^\\{}\r\n]+)",
                   re.S)


def check_structure(data):
    """Returns a list of problems with braces and the group layout."""
    problems = []
    depth = 0
    i = 0
    closed_top = False
    while i < len(data):
        c = data[i:i + 1]
        if c == b"\\":
            i += 2  # an escaped character never opens or closes a group
            continue
        if c == b"{":
            if closed_top:
                problems.append("text after the closing brace of the document")
                break
            depth += 1
        elif c == b"}":
            depth -= 1
            if depth < 0:
                problems.append("closing brace without opening one at byte %d" % i)
                break
            if depth == 0:
                closed_top = True
        elif closed_top and c not in (b"\r", b"\n", b" "):
            problems.append("text after the closing brace of the document")
            break
        i += 1
    if depth > 0:
        problems.append("%d group(s) left open" % depth)
    return problems


def plain_text(data):
    """Decodes the body text: paragraphs become lines, cells become tabs."""
    out = []
    stack = []
    skip = False
    first_in_group = False
    for m in TOKEN.finditer(data):
        word, _num, hexa, sym, brace, _nl, text = m.groups()
        if brace == b"{":
            stack.append(skip)
            first_in_group = True
            continue
        if brace == b"}":
            skip = stack.pop() if stack else False
            first_in_group = False
            continue
        if word is not None:
            w = word.decode()
            if first_in_group and w in SKIP_DESTINATIONS:
                skip = True
            first_in_group = False
            if skip:
                continue
            if w in ("par", "row", "line"):
                out.append("\n")
            elif w in ("tab", "cell"):
                out.append("\t")
            continue
        first_in_group = False
        if sym is not None:
            if sym == b"*":
                skip = True
            elif not skip and sym in (b"\\", b"{", b"}"):
                out.append(sym.decode())
            continue
        if skip:
            continue
        if hexa is not None:
            out.append(bytes([int(hexa, 16)]).decode("cp1252"))
        elif text is not None:
            out.append(text.decode("ascii", "replace"))
    return "".join(out)


def check_tables(data):
    problems = []
    for row in re.findall(rb"\\trowd(.*?)\\row\b", data, re.S):
        cellx = len(re.findall(rb"\\cellx\d+", row))
        cells = len(re.findall(rb"\\cell\b(?!x)", row))
        if cellx == 0 or cellx != cells:
            problems.append("table row with %d cell boundaries and %d cells" % (cellx, cells))
    if data.count(b"\\trowd") != len(re.findall(rb"\\row\b", data)):
        problems.append("unterminated table row")
    return problems


def check_file(path, expected):
    problems = []
    data = open(path, "rb").read()
    size = len(data)
    if not MIN_SIZE <= size <= MAX_SIZE:
        problems.append("size %d bytes outside %d..%d" % (size, MIN_SIZE, MAX_SIZE))
    bad = [i for i, b in enumerate(data) if b > 127]
    if bad:
        problems.append("non-ASCII byte at offset %d" % bad[0])
    if not data.startswith(b"{\\rtf1\\ansi\\ansicpg1252"):
        problems.append("does not start with {\\rtf1\\ansi\\ansicpg1252")
    for font in (b"Arial", b"Times New Roman"):
        if not re.search(rb"\{\\fonttbl.*" + font, data, re.S):
            problems.append("font table lacks %s" % font.decode())
    problems += check_structure(data)
    problems += check_tables(data)
    text = plain_text(data)
    lines = [ln.strip() for ln in text.split("\n") if ln.strip()]
    if not lines or lines[0] != expected[0]:
        problems.append("first line is %r, expected %r" % (lines[0] if lines else "", expected[0]))
    pos = 0
    for want in expected[1:]:
        k = text.find(want, pos)
        if k < 0:
            problems.append("missing %r (in order)" % want)
        else:
            pos = k + len(want)
    m = re.search(r"especificaci|\bspec\b", text, re.I)
    if m:
        problems.append("mentions %r" % m.group(0))
    return size, problems


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "resources/practices/notes"
    failed = False
    for stem, expected in EXPECTED.items():
        path = os.path.join(folder, stem + ".rtf")
        if not os.path.exists(path):
            print("FAIL %s: missing" % path)
            failed = True
            continue
        size, problems = check_file(path, expected)
        if problems:
            failed = True
            print("FAIL %s (%d bytes): %s" % (path, size, "; ".join(problems)))
        else:
            print("ok   %s (%d bytes)" % (path, size))
    extra = sorted(set(f for f in os.listdir(folder) if f.endswith(".rtf"))
                   - set(s + ".rtf" for s in EXPECTED)) if os.path.isdir(folder) else []
    for f in extra:
        print("note: unexpected file %s" % f)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
