"""No two feature folders under screens/ include each other: one feature reaches the other through `goTo` and the
`Entrance` that the other registers (entry/Navigation.h), through a registry that the other keeps in its own header,
or through a store's signal, so that each can change without the other."""
import re
from collections import defaultdict

from sources import finish, sources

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


def problems():
    uses = feature_includes()
    for a in sorted(uses):
        for b in sorted(uses[a]):
            if a < b and a in uses.get(b, {}):
                yield f"{uses[a][b]} and {uses[b][a]}: the features {a} and {b} include each other"


finish(problems())
