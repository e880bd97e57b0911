"""What the fuzzers link is compiled by clang 14 too, which cannot build the range adaptors of libstdc++ 12."""
import re

from sources import ROOT, finish, layers, sources

# clang 14 fails inside libstdc++ 12's <ranges> on each view and on each algorithm that returns a subrange. The
# algorithms that return an iterator, a count or a bool build.
UNBUILDABLE = re.compile(
    r"\bstd::(?:ranges::)?views\b"
    r"|\bstd::ranges::(?:\w+_view|subrange|remove(?:_if)?|unique|(?:stable_)?partition|search(?:_n)?|find_end"
    r"|equal_range|rotate)\b")
COMMENT = re.compile(r"//.*")
WHY = ("the fuzz build (./dev fuzz) compiles this with clang 14, which cannot parse libstdc++ 12's range adaptors "
       "nor its algorithms that return a subrange; write a loop, or use an algorithm that returns an iterator")


def fuzzed_folders():
    """The folders of the layers that the fuzzers link, and of the fuzzers themselves."""
    folders, reach = layers()
    linked = re.findall(r"\blayer-(\w+)", (ROOT / "tests/fuzz/CMakeLists.txt").read_text())
    return ["tests/fuzz", *sorted({folders[layer] for name in linked for layer in reach[name]})]


def problems():
    for path, text in sources(*fuzzed_folders()):
        for number, line in enumerate(text.splitlines(), 1):
            for match in UNBUILDABLE.finditer(COMMENT.sub("", line)):
                yield f"{path}:{number}: {match[0]}: {WHY}"


finish(problems())
