#!/usr/bin/env python3
"""Fails on a text of the tables that the game glues to something with `+`, or puts into a format, rather than
joining it by the rule of formulas/WordSpacing.h: Vietnamese writes its words apart and Chinese together, so only the
rule knows where a space goes, and which colon."""

import re
import sys

from sources import closing, finish, sources

LOOKUP = re.compile(r"\b(commonText|numberedText|markupText)\(")
FORMAT = re.compile(r"\bfmt::format\(")
# The rule itself, and the lookups, which build keys rather than shown texts.
EXEMPT = {"src/game/formulas/WordSpacing.cpp", "src/game/formulas/WordSpacing.h", "src/game/tables/Texts.h",
          "src/game/state/ChatMarkup.h"}


def blanked(code):
    """The code with its comments and the insides of its literals blanked out, so that a `+` or a bracket in them
    counts for nothing, and every index stays where it was."""
    out, index = list(code), 0
    while index < len(code):
        if code.startswith("//", index):
            end = code.find("\n", index)
            end = len(code) if end < 0 else end
        elif code.startswith("/*", index):
            end = code.find("*/", index) + 2
        elif code.startswith('R"', index) and (index == 0 or not code[index - 1].isalnum()):
            delimiter = code[index + 2:code.index("(", index)]
            end = code.index(")" + delimiter + '"', index) + len(delimiter) + 2
            for at in range(index + 2, end - 1):
                out[at] = " " if code[at] != "\n" else "\n"
            index = end
            continue
        elif code[index] in "\"'" and not (code[index] == "'" and index > 0 and code[index - 1].isalnum()):
            end = index + 1
            while end < len(code) and code[end] != code[index]:
                end += 2 if code[end] == "\\" else 1
            for at in range(index + 1, min(end, len(code))):
                out[at] = " "
            index = end + 1
            continue
        else:
            index += 1
            continue
        for at in range(index, end):
            if out[at] != "\n":
                out[at] = " "
        index = end
    return "".join(out)


def joins(code):
    """Yields (index, what) for each lookup that the code glues with `+`, and each format that takes one."""
    bare = blanked(code)
    for match in LOOKUP.finditer(bare):
        end = closing(bare, match.end() - 1)
        before = bare[:match.start()].rstrip()
        after = bare[end:].lstrip()
        if before.endswith("+=") or (before.endswith("+") and not before.endswith("++")):
            yield match.start(), f"glues {match[1]} with `+` onto what stands before it"
        elif after.startswith("+") and not after.startswith(("++", "+=")):
            yield match.start(), f"glues {match[1]} with `+` onto what follows it"
    for match in FORMAT.finditer(bare):
        end = closing(bare, match.end() - 1)
        # A format that builds the key of a lookup builds no shown text.
        if re.search(r"\b(commonText|numberedText|markupText|findText)\(\s*$", bare[:match.start()]):
            continue
        if LOOKUP.search(bare, match.end(), end):
            yield match.start(), "puts a looked-up text into fmt::format"


def faults(files):
    for path, code in files:
        if path in EXEMPT:
            continue
        for index, what in joins(code):
            line = code.count("\n", 0, index) + 1
            yield f"{path}:{line}: {what}; join it with joinWords (formulas/WordSpacing.h) or joinMarkup"


if __name__ == "__main__":
    finish(faults(sources("src/game")))
