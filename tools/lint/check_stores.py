"""A reply is booked by its handler, screen or no screen: a screen books nothing itself. In screens/, and in entry/
that the screens stand on, this refuses a call of a store's booking function (those that game/state/ declares as
`book...` or `updateLeadHero...`), the taking of a waiting request, which is the handler's of its answer, and a write
into the lead role's record, but for the few fields below that belong to what the screen itself does."""
import re

from sources import finish, header_names, line_at, sources, uncommented

BOOKER = re.compile(r"^[\w:<>,&* ]*?\b((?:book[A-Z]|updateLeadHero)\w*)\(", re.M)
TAKE = re.compile(r"\.\s*take\s*\(\s*\)")
LEAD_WRITE = re.compile(r"\bg_leadHero\s*\.\s*(\w+)\s*(?:=(?!=)|\+=|-=|\+\+|--)|(?:\+\+|--)\s*g_leadHero\s*\.\s*(\w+)")
# The lead role's fields that a screen keeps for itself, each with why.
OWN_FIELDS = {
    # The guide is played on the device; its screen tells the server each step that it reaches.
    ("src/game/screens/guide/NewGuideLayer.cpp", "guid_step"),
    # The first login's reward is offered once; the scene that offers it marks it offered.
    ("src/game/screens/login/FirstScene.cpp", "is_first_login"),
    # The own pet changes with the own figure that a map shows, and with nothing else.
    ("src/game/screens/map/InkHero.cpp", "pet_id"),
    ("src/game/screens/map/InkHero.cpp", "pet_lvl"),
    ("src/game/screens/map/InkHero.cpp", "pet_suit_id"),
    # A beaten player is sent back to the floor that the open floor then loads.
    ("src/game/screens/openmap/OpenInstanceLayerMonsters.cpp", "map_id"),
    ("src/game/screens/openmap/OpenInstanceLayerMonsters.cpp", "floor_id"),
}


def problems():
    names = header_names(BOOKER)
    call = re.compile(r"(?<![\w.>:])(" + "|".join(sorted(names)) + r")\s*\(") if names else None
    for path, text in sources("src/game/screens", "src/game/entry"):
        text = uncommented(text)
        for found in call.finditer(text) if call else ():
            line = line_at(text, found.start())
            yield (f"{path}:{line}: a screen books nothing itself, but this calls `{found.group(1)}`: call it from "
                   "the handler of the reply that it books, and redraw from the store's signal")
        for found in TAKE.finditer(text):
            line = line_at(text, found.start())
            yield (f"{path}:{line}: a screen takes a waiting request: its answer's handler takes it, and tells the "
                   "screen by the store's signal")
        for found in LEAD_WRITE.finditer(text):
            field = found.group(1) or found.group(2)
            if (path, field) in OWN_FIELDS:
                continue
            line = line_at(text, found.start())
            yield (f"{path}:{line}: a screen writes `g_leadHero.{field}`: book it in the handler of the reply that "
                   "tells it")


finish(problems())
