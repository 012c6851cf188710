#!/usr/bin/env python3
"""The page's font holds every character the game can show: the string literals of the sources, every
string of every JSON file under assets (tables and string tables of each language), digits and money
signs. Lists each missing character with where it was found. Anything else shows as the font's box.

    font_covers.py FONT.ttf SRC_DIR ASSETS_DIR
"""
import json
import pathlib
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'src' / 'app' / 'web'))
import font_chars  # noqa: E402


def main():
    font, src, assets = sys.argv[1:4]
    face = TTFont(font, fontNumber=0)
    cmap = face.getBestCmap()
    where = {}
    for c in font_chars.EXTRA:
        where.setdefault(c, 'digits and signs')
    for f in sorted(pathlib.Path(src).rglob('*')):
        if f.suffix not in ('.cpp', '.h', '.hpp', '.cc', '.inc'):
            continue
        for m in font_chars.TOKEN.finditer(f.read_text(encoding='utf-8')):
            if m.group(2) is None and m.group(3) is None and m.group(4) is None:
                continue
            body = m.group(2) if m.group(2) is not None else font_chars.unescape(
                m.group(3) if m.group(3) is not None else m.group(4))
            for c in body:
                where.setdefault(c, str(f))
    texts = 0
    for f in sorted(pathlib.Path(assets).rglob('*.json')):
        for s in font_chars.strings_of(json.loads(f.read_text(encoding='utf-8'))):
            texts += 1
            for c in s:
                where.setdefault(c, str(f))
    shown = {c: w for c, w in where.items() if c.isprintable() and c != '\ufeff'}
    missing = sorted(c for c in shown if ord(c) not in cmap)
    for c in missing:
        print(f'missing U+{ord(c):04X} {c!r} (from {shown[c]})')
    wide = sum(1 for c in shown if ord(c) > 0x7f)
    print(f'{len(shown)} characters ({wide} beyond ASCII) from the sources and {texts} strings under assets; '
          f'the font holds {len(cmap)}; {len(missing)} missing')
    # A character outside the font (a name arriving at run time) is drawn as the missing-glyph box.
    box = face['glyf']['.notdef'].numberOfContours if 'glyf' in face else 0
    print(f'the missing-glyph box has {box} contours')
    return 1 if missing or box <= 0 else 0


if __name__ == '__main__':
    sys.exit(main())
