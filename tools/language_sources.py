"""Reads content/language/*.txt: one line per key, `key | Chinese | Vietnamese`."""

from pathlib import Path
from typing import NamedTuple

EDITIONS = ("zh-Hans", "vi")
SEPARATOR = " | "
ESCAPES = {"\\n": "\n", "\\s": " "}


class Entry(NamedTuple):
    path: Path
    line: int
    key: str
    texts: list

    @property
    def place(self):
        return f"{self.path}:{self.line}"


def unescape(text):
    for escape, character in ESCAPES.items():
        text = text.replace(escape, character)
    return text


def read_entries(folder):
    for path in sorted(Path(folder).glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if line.strip() and not line.startswith("#"):
                key, *texts = (column.strip() for column in line.split(SEPARATOR))
                yield Entry(path, number, key, [unescape(text) for text in texts])
