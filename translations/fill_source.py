#!/usr/bin/env python3
"""Fills the source language's .ts file: an unfinished text is its own translation there.
The texts that Spanish does translate (the framework's English ones) are left as they are.
The file keeps the layout lupdate gives it."""
import re
import sys

MESSAGE = re.compile(
    r'(<source>(?P<source>[^<]*)</source>\s*(?:<comment>[^<]*</comment>\s*)?)'
    r'<translation type="unfinished">\s*</translation>', re.S)


def main(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = MESSAGE.sub(lambda m: m.group(1) + "<translation>" + m.group("source") + "</translation>", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
