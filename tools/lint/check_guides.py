"""A block of code in a guide whose first line names a source file (`// src/game/...cpp`) is an excerpt of that file:
each run of its lines stands in the file as it is, and the runs in the same order. So what the guide shows to copy is
what the code does, and it passes the lints that the code passes."""
import re

from sources import ROOT, finish

BLOCK = re.compile(r"^```cpp\n(.*?)^```", re.M | re.S)
NAMED = re.compile(r"//\s*((?:src|sandbox|converter|tests|tools)/[\w/.]+\.(?:cpp|h|py))\s*$")


def runs(lines):
    """(index, lines) of each run of lines between blank ones."""
    run, start = [], 0
    for index, line in enumerate(lines):
        if line.strip():
            if not run:
                start = index
            run.append(line.rstrip())
        elif run:
            yield start, run
            run = []
    if run:
        yield start, run


def found_at(lines, run, start):
    """The first index from `start` at which the lines hold the run, or None."""
    for index in range(start, len(lines) - len(run) + 1):
        if lines[index : index + len(run)] == run:
            return index
    return None


def faults(doc, read):
    """(line of the guide, what) for each line of an excerpt that its file does not hold there; `read` gives a file's
    text from its path, or None."""
    for block in BLOCK.finditer(doc):
        lines = block.group(1).split("\n")
        named = NAMED.match(lines[0].strip())
        if not named:
            continue
        first = doc.count("\n", 0, block.start(1)) + 1
        path = named.group(1)
        text = read(path)
        if text is None:
            yield first, f"the excerpt names `{path}`, which is not there"
            continue
        source = [line.rstrip() for line in text.split("\n")]
        after = 0
        for start, run in runs(lines[1:]):
            at = found_at(source, run, after)
            if at is not None:
                after = at + len(run)
                continue
            # The longest head of the run that stands in the file shows where they part.
            held = next(size for size in range(len(run) - 1, -1, -1)
                        if size == 0 or found_at(source, run[:size], after) is not None)
            yield first + 1 + start + held, (f"`{run[held].strip()}` is not what `{path}` holds here: an excerpt "
                                             "shows the file's own lines, in their order")
            break


def read(path):
    file = ROOT / path
    return file.read_text(encoding="utf-8") if file.is_file() else None


def problems():
    for guide in sorted([*(ROOT / "docs").glob("*.md"), ROOT / "README.md"]):
        for line, what in faults(guide.read_text(encoding="utf-8"), read):
            yield f"{guide.relative_to(ROOT).as_posix()}:{line}: {what}"


if __name__ == "__main__":
    finish(problems())
