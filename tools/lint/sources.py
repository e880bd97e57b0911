"""What the lint checks share."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def sources(*folders):
    """Yields (path from the root, text) for each C++ file below the folders."""
    for folder in folders:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8")


OPENERS, CLOSERS = "([{<", ")]}>"


def closing(text, start):
    """The index just past the bracket that closes the one at `start`; angle brackets count only in a template list."""
    opener = text[start]
    closer = CLOSERS[OPENERS.index(opener)]
    depth = 0
    for index in range(start, len(text)):
        if text[index] == opener:
            depth += 1
        elif text[index] == closer:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


COMMENT = re.compile(r"//[^\n]*")


def uncommented(text):
    """The text with each line comment blanked out, so that offsets and line numbers stay where they were."""
    return COMMENT.sub(lambda comment: " " * len(comment.group()), text)


def line_at(text, index):
    """The line number, from 1, of the character at `index`."""
    return text.count("\n", 0, index) + 1


def header_names(pattern, folder="src/game/state"):
    """The names that the headers below the folder declare, as the pattern finds them outside comments."""
    names = set()
    for path, text in sources(folder):
        if path.endswith(".h"):
            names.update(pattern.findall(re.sub(r"//[^\n]*", "", text)))
    return names


def layers():
    """Maps each layer of CMakeLists.txt to its folder, and to its own name and those of all layers below it."""
    folders, reach = {}, {}
    for name, folder, rest in re.findall(r"^ink_layer\((\w+)\s+(\S+)(.*)\)", (ROOT / "CMakeLists.txt").read_text(), re.M):
        uses = re.search(r"USES((?: [a-z]+\b)+)", rest)
        folders[name] = folder + "/"
        reach[name] = {name}.union(*(reach[used] for used in (uses[1].split() if uses else [])))
    return folders, reach


def finish(problems):
    """Prints the problems and exits with 1 if there is one."""
    problems = list(problems)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)
