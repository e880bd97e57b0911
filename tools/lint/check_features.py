"""No feature folders under screens/ include each other round a ring, of two or of more: one feature reaches the other
through `goTo` and the `Entrance` that the other registers (entry/Navigation.h), through a registry that the other
keeps in its own header, or through a store's signal, so that each can change, and be read, without the others. A
feature may include another that it builds on, as long as nothing leads back.

One feature goes by one name in every layer: two names of feature files or folders that hold the same letters in
another order, such as a birdhunt/ beside a transaction_huntbird.cpp, are refused."""
import re
from collections import defaultdict

from sources import ROOT, finish, sources

SCREENS = "src/game/screens/"
INCLUDE = re.compile(r'^#include "game/screens/(\w+)/', re.M)


def feature_includes(files=None):
    """Maps each feature folder to the features that it includes, and each of those to one file that does."""
    uses = defaultdict(dict)
    for path, text in sources(SCREENS) if files is None else files:
        feature = path[len(SCREENS):].split("/")[0]
        for used in INCLUDE.findall(text):
            if used != feature:
                uses[feature].setdefault(used, path)
    return uses


# Where a feature's name stands in each layer, as a glob and the part of the file's stem before and after the name.
NAMED = [
    ("src/game/screens/*/", "", ""),
    ("src/game/transaction/transaction_*.cpp", "transaction_", ""),
    ("src/game/protocol/protocol_*.h", r"protocol_(?:s2c|c2s)_", ""),
    ("src/game/state/*Store.h", "", "Store"),
    ("src/game/tables/xml_*.h", "xml_", ""),
    ("src/game/formulas/*.h", "", ""),
    ("sandbox/features/*.cpp", "", ""),
    ("content/language/*.txt", "", ""),
    ("content/art/*.art", "", ""),
]


def feature_names():
    """Maps each feature's letters, lower case and in order, to one place that spells it so."""
    places = {}
    for pattern, before, after in NAMED:
        for path in sorted(ROOT.glob(pattern)):
            name = re.fullmatch(f"{before}(.*){after}", path.stem if path.is_file() else path.name)
            if name:
                places.setdefault(re.sub("[^a-z]", "", name[1].lower()), path.relative_to(ROOT).as_posix())
    return places


def rings(uses):
    """The sets of features that reach each other through their includes, each sorted, in the order of their first."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(feature):
        index[feature] = low[feature] = len(index)
        stack.append(feature)
        on_stack.add(feature)
        for used in sorted(uses.get(feature, {})):
            if used not in index:
                visit(used)
                low[feature] = min(low[feature], low[used])
            elif used in on_stack:
                low[feature] = min(low[feature], index[used])
        if low[feature] == index[feature]:
            ring = []
            while not ring or ring[-1] != feature:
                ring.append(stack.pop())
                on_stack.discard(ring[-1])
            if len(ring) > 1:
                found.append(sorted(ring))

    for feature in sorted(set(uses) | {used for used_by in uses.values() for used in used_by}):
        if feature not in index:
            visit(feature)
    return sorted(found)


def shortest_loop(uses, ring):
    """The shortest way round from the ring's first feature back to it, inside the ring."""
    start, members = ring[0], set(ring)
    came_from, frontier = {start: None}, [start]
    while frontier:
        following = []
        for feature in frontier:
            for used in sorted(uses.get(feature, {})):
                if used == start:
                    loop = [feature]
                    while came_from[loop[-1]] is not None:
                        loop.append(came_from[loop[-1]])
                    return loop[::-1]
                if used in members and used not in came_from:
                    came_from[used] = feature
                    following.append(used)
        frontier = following
    return [start]


def ring_problems(uses):
    for ring in rings(uses):
        loop = shortest_loop(uses, ring)
        if len(ring) == 2:
            a, b = ring
            yield f"{uses[a][b]} and {uses[b][a]}: the features {a} and {b} include each other"
            continue
        steps = ", ".join(f"{uses[a][b]} -> {b}" for a, b in zip(loop, loop[1:] + loop[:1]))
        yield (f"{steps}: the features {' '.join(ring)} include each other round a ring; one of them opens another "
               "through its entrance, or what two share moves below both")


def problems():
    spellings = defaultdict(list)
    for letters, place in feature_names().items():
        spellings["".join(sorted(letters))].append((letters, place))
    for named in spellings.values():
        for (letters, place), (other, other_place) in zip(named, named[1:]):
            yield f"{place} and {other_place}: one feature goes by one name, not {letters} and {other}"

    yield from ring_problems(feature_includes())


if __name__ == "__main__":
    finish(problems())
