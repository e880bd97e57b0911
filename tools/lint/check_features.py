"""No two feature folders under screens/ include each other: one feature reaches the other through `goTo` and the
`Entrance` that the other registers, or through a store's signal, so that each can change without the other.

The pairs that are still tied are listed below, to be untied; a pair that is untied must leave the list."""
import re
from collections import defaultdict

from sources import finish, sources

SCREENS = "src/game/screens/"
INCLUDE = re.compile(r'^#include "game/screens/(\w+)/', re.M)

STILL_TIED = {
    ("accounts", "settings"), ("accounts", "start"), ("settings", "start"),
    ("activity", "guide"), ("bars", "guide"), ("city", "guide"),
}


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
    tied = {(a, b) for a in uses for b in uses[a] if a < b and a in uses.get(b, {})}
    for a, b in sorted(tied - STILL_TIED):
        yield f"{uses[a][b]} and {uses[b][a]}: the features {a} and {b} include each other"
    for a, b in sorted(STILL_TIED - tied):
        yield f"tools/lint/check_features.py: {a} and {b} no longer include each other; take them off the list"


finish(problems())
