"""No two feature folders under screens/ include each other: one feature reaches the other through `goTo` and the
`Entrance` that the other registers (entry/Navigation.h), through a registry that the other keeps in its own header,
or through a store's signal, so that each can change without the other.

One feature goes by one name in every layer: two names of feature files or folders that hold the same letters in
another order, such as a birdhunt/ beside a transaction_huntbird.cpp, are refused."""
import re
from collections import defaultdict

from sources import ROOT, finish, sources

SCREENS = "src/game/screens/"
INCLUDE = re.compile(r'^#include "game/screens/(\w+)/', re.M)


def feature_includes():
    """Maps each feature folder to the features that it includes, and each of those to one file that does."""
    uses = defaultdict(dict)
    for path, text in sources(SCREENS):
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


def problems():
    spellings = defaultdict(list)
    for letters, place in feature_names().items():
        spellings["".join(sorted(letters))].append((letters, place))
    for named in spellings.values():
        for (letters, place), (other, other_place) in zip(named, named[1:]):
            yield f"{place} and {other_place}: one feature goes by one name, not {letters} and {other}"

    uses = feature_includes()
    for a in sorted(uses):
        for b in sorted(uses[a]):
            if a < b and a in uses.get(b, {}):
                yield f"{uses[a][b]} and {uses[b][a]}: the features {a} and {b} include each other"


finish(problems())
