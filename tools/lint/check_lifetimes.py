"""A store lasts for the run, the login or the role, never for a screen, and no frame holds two scenes:
- the game replaces a scene only through `runAppScene` (toolkit/Scenes.cpp), whose builder the scene stack calls once
  the scene left has gone, so that no screen needs to guard against an older one still alive;
- a handler books its reply whatever is shown: transaction/ looks for no open screen;
- a store keeps no screen's address, which only such a guard would want;
- a screen that closes leaves the stores as they are: its destructor and its `onExit` write none, but for the few
  below, which follow a widget of the screen as it goes."""
import re

from sources import finish, sources

COMMENT = re.compile(r"//[^\n]*")
SCENES = "src/game/toolkit/Scenes.cpp"
REPLACE = re.compile(r"\breplaceScene\s*\(")
OPEN_SCREEN = re.compile(r"\b(?:findOpen|isLayerExit|runningScene|findChild)\b")
ADDRESS = re.compile(r"\bvoid\s*\*")
STORE = re.compile(r"^inline auto& (\w+) = (?:run|login|role)Store<", re.M)
# A destructor or an `onExit`, defined in its class or out of it.
LEAVING = re.compile(r"(?:\b\w+::)?(?:~\w+|\bonExit)\s*\(\s*\)\s*(?:override\s*)?(?:noexcept\s*)?\{")
# The stores that a screen writes as it goes, each with why.
KEPT_AS_IT_GOES = {
    # Automatic practice lasts for the run and takes the state of the wing's toggle whenever the wing is left.
    ("src/game/screens/wing/EstateWingLayer.cpp", "isAutoPrac"),
}


def stores():
    names = set()
    for path, text in sources("src/game/state"):
        if path.endswith(".h"):
            names.update(STORE.findall(text))
    return names


def body(text, start):
    """The text from the brace at `start` to the one that closes it."""
    depth = 0
    for index in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[index], 0)
        if depth == 0:
            return text[start:index]
    return text[start:]


def problems():
    names = stores()
    write = re.compile(
        rf"(?<![\w.>:])(?:(?:\+\+|--)\s*)?({'|'.join(sorted(names))})\b(?:\s*(?:\.|->)\s*\w+|\[[^\]\n]*\])*"
        r"\s*(?:=(?!=)|\+=|-=|\+\+|--|\.\s*(?:reset|clear|emplace\w*|push_back|erase|insert)\s*\()")
    for path, text in sources("src/game"):
        text = COMMENT.sub(lambda comment: " " * len(comment.group()), text)

        def line(offset):
            return text.count("\n", 0, offset) + 1

        if path != SCENES:
            for found in REPLACE.finditer(text):
                yield (f"{path}:{line(found.start())}: replaces the scene with one built before the old has gone: "
                       "use runAppScene with a builder")
        if path.startswith("src/game/transaction/"):
            for found in OPEN_SCREEN.finditer(text):
                yield (f"{path}:{line(found.start())}: a handler looks for an open screen (`{found.group()}`): book "
                       "the reply in its store whatever is shown, and let the screen follow the store's signal")
        if path.startswith("src/game/state/"):
            for found in ADDRESS.finditer(text):
                yield f"{path}:{line(found.start())}: a store keeps an address, which outlives what it points to"
        if path.startswith("src/game/screens/"):
            for leaving in LEAVING.finditer(text):
                start = leaving.end() - 1
                for found in write.finditer(body(text, start)):
                    if (path, found.group(1)) not in KEPT_AS_IT_GOES:
                        yield (f"{path}:{line(start + found.start())}: a closing screen writes the store "
                               f"`{found.group(1)}`: a store outlives its screens, and what lasts only while the "
                               "screen does is the screen's own member")


finish(problems())
