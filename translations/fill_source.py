#!/usr/bin/env python3
"""Fills the source language's .ts file: an unfinished text is its own translation there
(whatever guess lupdate made for it).
The texts that Spanish does translate (the framework's English ones) are left as they are.
The file keeps the layout lupdate gives it."""
import re
import sys

MESSAGE = re.compile(
    r'(?P<head><message(?P<numerus> numerus="yes")?>\s*<source>(?P<source>[^<]*)</source>\s*'
    r'(?:<comment>[^<]*</comment>\s*)?)'
    r'<translation type="unfinished">(?:[^<]|<numerusform>[^<]*</numerusform>)*</translation>', re.S)


def Filled(m):
    source = m.group("source")
    if m.group("numerus"):
        forms = "".join("\n            <numerusform>%s</numerusform>" % source for _ in range(2))
        return m.group("head") + "<translation>" + forms + "\n        </translation>"
    return m.group("head") + "<translation>" + source + "</translation>"


def main(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = MESSAGE.sub(Filled, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
