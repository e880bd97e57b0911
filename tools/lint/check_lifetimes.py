"""A store lasts for the run, the login or the role, never for a screen, and no frame holds two scenes:
- the game replaces a scene only through `runAppScene` (toolkit/Scenes.cpp), whose builder the scene stack calls once
  the scene left has gone, so that no screen needs to guard against an older one still alive;
- a handler books its reply whatever is shown: transaction/ looks for no open screen;
- a store keeps no screen's address, which only such a guard would want;
- a screen that opens or closes leaves the stores as they are: its constructor, its `onEnter`, its `onExit` and its
  destructor write none, nor does the builder that makes its scene, nor a function of state/ that they call and that
  writes a store, but for the one below, which follows the screen as it goes. What a callback of the screen
  writes later is another rule's."""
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
BUILDER = re.compile(r"\b(?:runAppScene|openAsScene)\s*\(\s*(?=\[)")
# A function of state/ defined outside a class and outside an anonymous namespace's helpers: its name and its body.
STATE_FUNCTION = re.compile(r"^(?:[\w:<>,&*]+[ \t]+)+[*&]?(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?\{", re.M)
LAMBDA = re.compile(r"\[[^\[\]{};]*\]\s*(?:\([^{};]*?\)\s*)?(?:mutable\s*)?(?:->\s*[\w:<>&* ]+?\s*)?\{")
# The stores that a screen writes as it opens or goes, or the functions of state/ through which it does, each with why.
KEPT_AS_IT_GOES = {
    # A spin that the wheel still shows is settled when the wheel goes before it stops: its prize is booked as the
    # wheel lands on it, and a wheel that goes first must not take the prize with it.
    ("src/game/screens/roulette/RouletteLayer.cpp", "settleRouletteSpin"),
    # The events window's lists, records and contents are its own: each opening starts from empty records, and a
    # reply to one of its questions that comes after it has closed is dropped, asking for nothing more.
    ("src/game/screens/events/WonderfulActivityLayer.cpp", "closeEventsWindow"),
    # The mailbox holds one page only while it is open: a closed one lets the page go, to be listed again by the next
    # count, and a notice that it has not yet answered by going back to the first page moves no page later.
    ("src/game/screens/mail/MailLayer.cpp", "closeMailbox"),
    # The friends screen's three lists are its own: a closed screen lets them go, to be fetched afresh by the next
    # opening, and the add and delete results that come while it is closed change none of them.
    ("src/game/screens/friends/FriendLayer.cpp", "dropRelations"),
    # The first passer is asked for by the trials screen alone: the answers to the questions of one that has closed
    # are dropped, even when they come after a new one has asked its own.
    ("src/game/screens/sects/SectsPassLayer.cpp", "forgetSectFirstPassQueries"),
    # The travel board asks for the players of its own cell as it opens. The cells asked for are kept with the travel
    # state, as its other requests are, because the lists come back in the order asked for and are booked there, also
    # after the board has closed.
    ("src/game/screens/travel/TravelLayer.cpp", "askForCellPlayers"),
    # The championship's live news (a stage, the player's fall, the champion) is told only while the player watches
    # it: news still on its way when the screen goes pops up nowhere else, and what it changes is booked all the same.
    ("src/game/screens/championship/ChampionshipLayer.cpp", "watchChampionship"),
    # The server keeps the team lobby's list of teams up only while the lobby is open: a closed lobby lets it go, so
    # that one opened again lists no stale team before its own list has come.
    ("src/game/screens/instances/ChallengeCopyLayer.cpp", "forgetTeamList"),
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


def store_writes(names):
    """What writes one of the stores of those names, as a pattern whose first group is the store."""
    return re.compile(
        rf"(?<![\w.>:])(?:(?:\+\+|--)\s*)?({'|'.join(sorted(names))})\b(?:\s*(?:\.|->)\s*\w+|\[[^\]\n]*\])*"
        r"\s*(?:=(?!=)|\+=|-=|\+\+|--|\.\s*(?:reset|clear|emplace\w*|push_back|erase|insert)\s*\()")


def writers(files, write):
    """Maps each function of the state files that writes a store, by itself or through another such function, to the
    first store that it writes."""
    bodies = {}
    for _, text in files:
        text = COMMENT.sub(lambda comment: " " * len(comment.group()), text)
        for found in STATE_FUNCTION.finditer(text):
            start = found.end() - 1
            bodies.setdefault(found.group(1), []).append(without_callbacks(text[start : closing(text, start)]))
    written = {}
    for name, texts in bodies.items():
        for body in texts:
            if found := write.search(body):
                written.setdefault(name, found.group(1))
    while True:
        known = written.copy()
        call = re.compile(r"(?<![\w.>:])(" + "|".join(sorted(known)) + r")\s*\(") if known else None
        for name, texts in bodies.items():
            if name in written or not call:
                continue
            for body in texts:
                if found := call.search(body):
                    written[name] = known[found.group(1)]
                    break
        if written == known:
            return written


def opening_writes(text, write, written):
    """(offset, store, through) for each write of a store, or call of a function that writes one, in the code that
    runs as a screen opens or goes: its constructors, its hooks and the builders of its scenes."""
    call = re.compile(r"(?<![\w.>:])(" + "|".join(sorted(written)) + r")\s*\(") if written else None
    starts = [hook.end() - 1 for hook in HOOK.finditer(text)] + list(constructor_bodies(text))
    starts += [found.end() for found in BUILDER.finditer(text)]
    for start in starts:
        if text[start] == "[":
            start = text.index("{", closing(text, start))
        end = closing(text, start)
        body = " " + without_callbacks(text[start + 1 : end])
        for found in write.finditer(body):
            yield start + found.start(), found.group(1), None
        for found in call.finditer(body) if call else ():
            yield start + found.start(), written[found.group(1)], found.group(1)


def problems():
    names = header_names(STORE)
    write = store_writes(names)
    written = writers([(path, text) for path, text in sources("src/game/state") if path.endswith(".cpp")], write)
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
            for offset, store, through in opening_writes(text, write, written):
                if (path, store) in KEPT_AS_IT_GOES or (path, through) in KEPT_AS_IT_GOES:
                    continue
                how = f" through `{through}`" if through else ""
                yield (f"{path}:{line(offset)}: a screen that opens or closes writes the store `{store}`{how}: a "
                       "store outlives its screens, and what lasts only while the screen does is the screen's own "
                       "member")


if __name__ == "__main__":
    finish(problems())
