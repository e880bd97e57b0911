#!/usr/bin/env python3
"""Checks the text tables against each other and against the keys that the code names."""

import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools"))
from language_sources import EDITIONS, read_entries

PLACEHOLDER = re.compile(r"\{\d+\}|#\d+#")
# A literal of the form of a key, with the lookup whose first argument it is, if any.
KEY_LITERAL = re.compile(
    r'(?:\b(commonText|markupText|numberedText|showTip|raiseTip)\(\s*)?"([A-Za-z]\w*(?:\.\w+)+|[A-Z][A-Z0-9]*_\w*)"(\s*\+)?'
)
# The font draws these as wide as a Chinese character, which opens gaps in a Vietnamese sentence; its ellipsis also
# sets its dots at the middle of the line.
WIDE_PUNCTUATION = re.compile(r"[\u2018\u2019\u201c\u201d\u2026\u3000-\u303f\uff01-\uff5e]")
# A Chinese caption takes the wide colon, as the rest of its screen does; a line that a screen writes with the narrow one
# adds it in the code (`withPlainColon`). Times and addresses keep theirs.
NARROW_COLON = re.compile(r"(?<![0-9A-Za-z/]):(?![0-9/])")
NOT_A_KEY = re.compile(r"\.(png|jpg|plist|fnt|mp3|json|xml|txt|zip|php|h|com|cn|vn|net|example|test)$|_TAG$|_LAYER$")


def area_of(key):
    return re.match(r"[^._]*.?", key).group()


def check_tables(entries):
    places = {}
    for entry in entries:
        if entry.key in places:
            yield f"{entry.place}: {entry.key} is already defined at {places[entry.key]}"
        places.setdefault(entry.key, entry.place)
        if len(entry.texts) != len(EDITIONS) or not all(entry.texts):
            yield f"{entry.place}: expected `key | Chinese | Vietnamese`"
        elif len({frozenset(PLACEHOLDER.findall(text)) for text in entry.texts}) > 1:
            yield f"{entry.place}: the placeholders of {entry.key} differ between the editions"
        elif WIDE_PUNCTUATION.search(entry.texts[EDITIONS.index("vi")]):
            yield f"{entry.place}: the Vietnamese text of {entry.key} has Chinese punctuation; write it the Latin way"
        elif NARROW_COLON.search(entry.texts[EDITIONS.index("zh-Hans")]):
            yield f"{entry.place}: the Chinese text of {entry.key} has the narrow colon; write the edition's \"：\""


def check_code(keys):
    """A literal counts as a key when a lookup takes it, or when it lies in an area that the tables know."""
    areas = {area_of(key) for key in keys}
    for path in sorted(Path("src/game").rglob("*.[hc]*")):
        code = path.read_text(encoding="utf-8")
        for match in KEY_LITERAL.finditer(code):
            lookup, literal, is_joined = match.groups()
            if literal in keys or NOT_A_KEY.search(literal) or not (lookup or area_of(literal) in areas):
                continue
            may_be_stem = is_joined or lookup in (None, "numberedText")
            if may_be_stem and any(re.fullmatch(r"-?\d+", key[len(literal):]) for key in keys if key.startswith(literal)):
                continue
            line = code.count("\n", 0, match.start(2)) + 1
            yield f"{path}:{line}: content/language has no text for {literal}"


def main():
    os.chdir(ROOT)
    entries = list(read_entries("content/language"))
    faults = [*check_tables(entries), *check_code({entry.key for entry in entries})]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
