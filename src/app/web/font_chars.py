#!/usr/bin/env python3
"""Writes every character the game can show, for the page's font subset.

    font_chars.py OUT.txt SRC_DIR ASSETS_DIR

Takes the string literals of every C++ file under SRC_DIR, every string (keys too) of every JSON file
under ASSETS_DIR (the tables and any string tables), printable ASCII, digits and the money and
punctuation signs numbers are shown with. A character outside this set (a name that arrives at run
time) is drawn as the font's missing-glyph box.
"""
import json
import pathlib
import re
import sys

# A C++ string or character literal with an optional encoding prefix and raw strings; comments are
# matched too, so that a quote in one does not start a literal, and skipped.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^(\s]{0,16})\((.*?)\)\1"'
                   r'|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'', re.S)
ESCAPE = re.compile(r'\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)', re.S)

# Digits in both widths, the money signs and the signs of numbers and units, and the CJK punctuation a
# text may use.
EXTRA = ('0123456789０１２３４５６７８９¥￥$€£¢%％+-−×÷=.,，。·・:：;；!！?？、…—–~～'
         '“”‘’「」『』《》〈〉【】（）()［］｛｝<>《》★☆●○■□▲△◆◇→←↑↓✓✔♪')


def unescape(body):
    def one(m):
        e = m.group(1)
        if e[0] in 'uU':
            return chr(int(e[1:], 16))
        if e[0] == 'x':
            v = int(e[1:], 16)
            return chr(v) if v < 0x80 else ''  # a byte of a UTF-8 sequence spelled out: not a character
        if e[0].isdigit():
            return chr(int(e, 8)) if int(e, 8) < 0x80 else ''
        return {'n': '\n', 't': '\t', 'r': '\r', '0': ''}.get(e, e)
    return ESCAPE.sub(one, body)


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_of(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_of(v)
    elif value is not None and not isinstance(value, bool):
        yield str(value)


def main():
    out, src, assets = sys.argv[1:4]
    chars = set(chr(c) for c in range(0x20, 0x7f)) | set(EXTRA)
    for f in sorted(pathlib.Path(src).rglob('*')):
        if f.suffix not in ('.cpp', '.h', '.hpp', '.cc', '.inc'):
            continue
        for m in TOKEN.finditer(f.read_text(encoding='utf-8')):
            if m.group(2) is None and m.group(3) is None and m.group(4) is None:
                continue  # a comment
            body = m.group(2) if m.group(2) is not None else unescape(m.group(3) if m.group(3) is not None else m.group(4))
            chars.update(body)
    for f in sorted(pathlib.Path(assets).rglob('*.json')):
        for s in strings_of(json.loads(f.read_text(encoding='utf-8'))):
            chars.update(s)
    shown = sorted(c for c in chars if c.isprintable() and c != '\ufeff')
    pathlib.Path(out).write_text(''.join(shown) + '\n', encoding='utf-8')


if __name__ == '__main__':
    main()
