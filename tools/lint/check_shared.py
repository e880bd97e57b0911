"""What many screens need is written once and used from there: whether the player can pay (state/Purse.h), a clock or
a date (formulas/Formatting.h, base/LocalTime.h), and what a map shows of a player (`AvatarInfo::of`)."""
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


def problems():
    for place, spared, pattern, why in RULES:
        folder, _, suffix = place.partition("*")
        for path, text in sources(folder):
            if path in spared or not path.endswith(suffix):
                continue
            for number, line in enumerate(COMMENT.sub("", text).splitlines(), 1):
                if pattern.search(line):
                    yield f"{path}:{number}: {why}"


finish(problems())
