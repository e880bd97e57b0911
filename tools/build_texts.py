#!/usr/bin/env python3
"""Writes the text table of each edition. Usage: build_texts.py SOURCES OUTPUT"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from language_sources import EDITIONS, read_entries


def main(sources, output):
    tables = {edition: {} for edition in EDITIONS}
    for entry in read_entries(sources):
        for edition, text in zip(EDITIONS, entry.texts):
            tables[edition].setdefault(entry.key, text)

    Path(output).mkdir(parents=True, exist_ok=True)
    for edition, table in tables.items():
        content = json.dumps(table, ensure_ascii=False, indent=0, sort_keys=True)
        Path(output, f"language_{edition}.json").write_text(content + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
