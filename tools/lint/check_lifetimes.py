"""A store lasts for the run, the login or the role, never for a screen, and no frame holds two scenes:
- the game replaces a scene only through `runAppScene` (toolkit/Scenes.cpp), whose builder the scene stack calls once
  the scene left has gone, so that no screen needs to guard against an older one still alive;
- a handler books its reply whatever is shown: transaction/ looks for no open screen;
- a store keeps no screen's address, which only such a guard would want;
- a screen that opens or closes leaves the stores as they are: its constructor, its `onEnter`, its `onExit` and its
  destructor write none, but for the few below, which follow the screen as it opens or goes. What a callback of the
  screen writes later is another rule's."""
import re

from sources import closing, finish, header_names, sources

COMMENT = re.compile(r"//[^\n]*")
SCENES = "src/game/toolkit/Scenes.cpp"
REPLACE = re.compile(r"\breplaceScene\s*\(")
OPEN_SCREEN = re.compile(r"\b(?:findOpen|isLayerExit|runningScene|findChild)\b")
ADDRESS = re.compile(r"\bvoid\s*\*")
STORE = re.compile(r"^inline auto& (\w+) = (?:run|login|role)Store<", re.M)
# A destructor, an `onEnter` or an `onExit`, defined in its class or out of it; and what may begin a constructor.
HOOK = re.compile(r"(?:\b\w+::)?(?:~\w+|\bonEnter|\bonExit)\s*\(\s*\)\s*(?:override\s*)?(?:noexcept\s*)?\{")
CONSTRUCTOR = re.compile(r"(?:\b(\w+)::(\w+)|^[ \t]*(?:explicit\s+)?(\w+))\s*\(", re.M)
LAMBDA = re.compile(r"\[[^\[\]{};]*\]\s*(?:\([^{};]*?\)\s*)?(?:mutable\s*)?(?:->\s*[\w:<>&* ]+?\s*)?\{")
# The stores that a screen writes as it opens or goes, each with why.
KEPT_AS_IT_GOES = {
    # Automatic practice lasts for the run and takes the state of the wing's toggle whenever the wing is left.
    ("src/game/screens/wing/EstateWingLayer.cpp", "isAutoPrac"),
    # A city map that opens lets the current task's reward be asked for again.
    ("src/game/screens/city/SceneLayer.cpp", "isGetReward"),
    # The treasure hunt's automatic run ends whenever its screen is built anew.
    ("src/game/screens/hunt/HuntLayer.cpp", "fossickState"),
    # The bird hunt's lobby counts the openings of its field from its own, for the field's first-entry notice.
    ("src/game/screens/huntbird/HuntBirdLayer.cpp", "huntBirdState"),
    # Each opening of the book house's hang-up panel takes its working settings afresh from those last reported.
    ("src/game/screens/bookhouse/AutoDiveBookshouseLayer.cpp", "bookHouseChoices"),
    # The roulette's score, as last shown, starts from nothing whenever its screen opens.
    ("src/game/screens/roulette/RouletteLayer.cpp", "rouletteRun"),
    # The sect hang-up's difficulty is the one its screen opens with, which the sweeps' replies count keys by.
    ("src/game/screens/sects/SectsHangUpLayer.cpp", "g_sectCurrentHard"),
}


def constructor_bodies(text):
    """Yields the offset of each constructor's body: after a class's own name, its parameters and the initializers of
    its members."""
    classes = set(re.findall(r"\b(?:class|struct)\s+(\w+)", text))
    for found in CONSTRUCTOR.finditer(text):
        owner, name, inline = found.groups()
        if not (owner and name == owner or inline and inline in classes):
            continue
        depth, index = 0, found.end() - 1
        while index < len(text):
            char = text[index]
            if char in "([":
                depth += 1
            elif char in ")]":
                depth -= 1
            elif char == ";" and depth == 0:
                break
            elif char == "{":
                # A member's brace initializer follows its name; the body follows a parenthesis or a brace.
                if depth == 0 and not re.search(r"(?:\w|>)$", text[:index].rstrip()):
                    yield index
                    break
                depth += 1
            elif char == "}":
                depth -= 1
            index += 1


def without_callbacks(code):
    """The code with the bodies of its lambdas blanked out, as they run later."""
    while found := LAMBDA.search(code):
        start = found.end() - 1
        end = closing(code, start)
        code = code[: found.start()] + " " * (end - found.start()) + code[end:]
    return code


def problems():
    names = header_names(STORE)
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
            starts = [hook.end() - 1 for hook in HOOK.finditer(text)] + list(constructor_bodies(text))
            for start in starts:
                for found in write.finditer(without_callbacks(text[start : closing(text, start)])):
                    if (path, found.group(1)) not in KEPT_AS_IT_GOES:
                        yield (f"{path}:{line(start + found.start())}: a screen that opens or closes writes the store "
                               f"`{found.group(1)}`: a store outlives its screens, and what lasts only while the "
                               "screen does is the screen's own member")


finish(problems())
