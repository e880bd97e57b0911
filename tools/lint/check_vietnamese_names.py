"""A Vietnamese text names an item, a currency or a place as its table does wherever the Chinese text names it exactly
as its table does, so that the player meets one thing under one name: in the glossary of the rule tables and in the
text tables."""
import re
import sys
import xml.etree.ElementTree as ElementTree

from sources import ROOT, finish

sys.path.insert(0, str(ROOT / "tools"))
from language_sources import read_entries  # noqa: E402

RULES = ROOT / "content/rules"
# The text-table keys whose Chinese and Vietnamese texts name the currencies.
CURRENCIES = ("common.label.gold", "common.label.money")
# (Chinese text, name) pairs whose Vietnamese text rightly goes without the name's own form.
ACCEPTED = {
    # A button whose confirmation names the price in gold; the button itself says what it does.
    ("元宝激活", "元宝"),
    # An NPC's title: the palace's master, said the Vietnamese way round.
    ("天墨宫主", "天墨宫"),
}
DIGITS = re.compile(r"\d+")


def glossary():
    """The glossary's entries as (place, Chinese, Vietnamese)."""
    for path in sorted((RULES / "glossary").glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if " => " in line and not line.startswith("#"):
                chinese, vietnamese = line.split(" => ", 1)
                yield f"{path.relative_to(ROOT)}:{number}", chinese, vietnamese


def translator(entries):
    """Translates a whole text as the converter does: exactly, or by a pattern in which `%d` stands for digits."""
    exact = {chinese: vietnamese for _, chinese, vietnamese in entries}

    def translate(text):
        if text in exact:
            return exact[text]
        numbers = DIGITS.findall(text)
        pattern = exact.get(DIGITS.sub("%d", text))
        if pattern is None or pattern.count("%d") != len(numbers):
            return None
        return re.sub("%d", lambda _: numbers.pop(0), pattern)

    return translate


def table_names(texts):
    """Maps each item's, currency's and place's Chinese name to what it names."""
    names = {}
    for path in sorted((RULES / "items").glob("*.xml")):
        names.update((item.get("itemName"), "item") for item in ElementTree.parse(path).iter("item"))
    names.update((scene.get("name"), "place") for scene in ElementTree.parse(RULES / "scene.xml").iter("scene"))
    names.update((place.get("name"), "place") for place in ElementTree.parse(RULES / "world.xml").iter("place"))
    names.update((copy.get("Name"), "place") for copy in ElementTree.parse(RULES / "copy.xml").iter("copy"))
    names.update((entry.texts[0], "currency") for entry in texts if entry.key in CURRENCIES)
    names.pop(None, None)
    return names


def problems():
    entries = list(glossary())
    translate = translator(entries)
    texts = [entry for entry in read_entries(ROOT / "content/language") if len(entry.texts) == 2]
    own = {entry.texts[0]: entry.texts[1].strip() for entry in texts if entry.key in CURRENCIES}
    names = {}
    for name, kind in table_names(texts).items():
        vietnamese = translate(name) or own.get(name)
        if vietnamese is None:
            yield f"{name}: the {kind} has no Vietnamese name"
        else:
            names[name] = (kind, vietnamese)
    longest_first = sorted(names, key=len, reverse=True)
    places = [*entries, *((f"{entry.path.relative_to(ROOT)}:{entry.line}", *entry.texts) for entry in texts)]
    for place, chinese, vietnamese in places:
        if chinese in names:
            continue
        rest = chinese
        for name in longest_first:
            if name not in rest:
                continue
            # A name inside a longer one (元宝 in 元宝袋) is the longer one's.
            rest = rest.replace(name, "\0")
            kind, own_name = names[name]
            if own_name.casefold() not in vietnamese.casefold() and (chinese, name) not in ACCEPTED:
                yield f'{place}: the {kind} {name} is "{own_name}", which "{vietnamese}" does not say'


if __name__ == "__main__":
    finish(problems())
