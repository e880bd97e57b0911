"""What many screens need is written once and used from there: whether the player can pay (state/Purse.h), a clock or
a date (formulas/Formatting.h, base/LocalTime.h), what a map shows of a player (`AvatarInfo::of`), and a countdown
(toolkit/PublicWidget.h, toolkit/Clocks.h)."""
import re

from sources import finish, sources

COMMENT = re.compile(r"//[^\n]*")
RULES = [
    # A purse held against a price: `>` after `-` is an arrow, and `<<` a stream.
    ("src/game/screens/", (),
     re.compile(r"g_leadHero\.(?:money|golds)\b\s*(?:<=?|>=?)(?![<>])|(?<![-<>])(?:<=?|>=?)\s*g_leadHero\.(?:money|golds)\b"),
     "compares the purse by hand: use canAfford, canAffordMoney or canAffordFrom, or holdsGold / holdsMoney "
     "where no tip is wanted"),
    ("src/game/", ("src/game/formulas/Formatting.cpp",),
     re.compile(r'"\{:02\}:\{:02\}'),
     "formats a clock by hand: use dateFormate"),
    ("src/", ("src/platform/base/LocalTime.cpp",),
     re.compile(r"\b(?:strftime|localtime(?:_r)?|gmtime(?:_r)?|put_time|mktime|timegm)\s*\("),
     "reads the calendar by hand: use formatLocalTime or the other LocalTime functions"),
    ("src/game/", ("src/game/state/AvatarInfo.cpp",),
     re.compile(r"\bAvatarInfo\s*(?:\w+\s*)?\{\s*\."),
     "fills an AvatarInfo by hand: add an `AvatarInfo::of` for its record"),
    # An empty one in a source file, which its fields are then written into; a header's class may hold one.
    ("src/game/*.cpp", ("src/game/state/AvatarInfo.cpp",),
     re.compile(r"\bAvatarInfo\s+\w+\s*(?:;|\{\s*\}|=\s*\{\s*\})"),
     "makes an empty AvatarInfo to fill by hand: add an `AvatarInfo::of` for its record"),
]

# A screen counts a time down on CountdownLabel, CountdownRun or CountdownCaption, and acts at its end with
# CountdownEnd, rather than on a timer of a second of its own. What is left runs no countdown, or waits for its fold.
SECOND_TIMERS_SPARED = {
    "src/game/screens/workshop/WorkshopLayer.cpp":
        "the production's bar and the icon's fill grow each second, with the time left beside them",
    "src/game/screens/login/GameLoadingLayer.cpp": "the loading tips turn once a second: no countdown",
    # Timers that stand fallen figures up again or move a raft, and show no count.
    "src/game/screens/alliance/AllianceLayer.cpp": "the timer fills fallen figures' life bars and stands them up",
    "src/game/screens/mapevents/EscapeKillLayer.cpp": "the timer fills fallen figures' life bars and stands them up",
    "src/game/screens/minebattle/MineBattleLayer.cpp": "the timer fills fallen figures' life bars and stands them up",
    "src/game/screens/openmap/OpenInstanceLayer.cpp":
        "the timer fills fallen figures' life bars and stands them up, and lets the rewards' waits run",
    "src/game/screens/drift/DriftFightLayer.cpp": "the timer moves the raft down the river, fights by itself and stands fallen members up",
}
SECOND_TIMER = re.compile(r"\bevery\s*\(\s*([A-Za-z_]\w*|\d+(?:\.\d*)?)\s*,")
# The step of a second that catches up after a stall is a timer of a second too.
STEP_OF_A_SECOND = re.compile(r"\beverySecond\s*\(")
CONSTANT = re.compile(r"\b([A-Z][A-Z0-9_]*)\s*=\s*(\d+(?:\.\d*)?)\s*[,;]")


def second_timers():
    """A timer of a second in a screen, by its literal or by a constant of its file."""
    seen = set()
    for path, text in sources("src/game/screens/"):
        code = COMMENT.sub("", text)
        seconds = {name for name, value in CONSTANT.findall(code) if float(value) == 1}
        for number, line in enumerate(code.splitlines(), 1):
            intervals = SECOND_TIMER.findall(line)
            if any(interval in seconds or (interval[0].isdigit() and float(interval) == 1) for interval in intervals) \
                    or STEP_OF_A_SECOND.search(line):
                seen.add(path)
                if path not in SECOND_TIMERS_SPARED:
                    yield (f"{path}:{number}: runs a timer of its own each second: count down on CountdownLabel, "
                           "CountdownRun or CountdownCaption, or act at the end with CountdownEnd")
    for path in sorted(set(SECOND_TIMERS_SPARED) - seen):
        yield f"{path}: is spared a second timer that it no longer runs: take it off the list"


def problems():
    for place, spared, pattern, why in RULES:
        folder, _, suffix = place.partition("*")
        for path, text in sources(folder):
            if path in spared or not path.endswith(suffix):
                continue
            for number, line in enumerate(COMMENT.sub("", text).splitlines(), 1):
                if pattern.search(line):
                    yield f"{path}:{number}: {why}"
    yield from second_timers()


finish(problems())
