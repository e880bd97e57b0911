"""What the lint checks share."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def sources(*folders):
    """Yields (path from the root, text) for each C++ file below the folders."""
    for folder in folders:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8")


def finish(problems):
    """Prints the problems and exits with 1 if there is one."""
    problems = list(problems)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)
