"""The player meets one thing under one name. A Vietnamese text names an item, a currency, a place, a hero or an NPC
as its table does wherever the Chinese text names it as its table does, and says each of the game's own words
(content/rules/glossary-terms.txt) as that list does, in no other way: in the glossary of the rule tables, in the
text tables, in the captions of the art and in the sandbox. The sandbox's scripted players bear one name each, written
a syllable apart, the glossary's own where the glossary names them."""
import re
import sys
import xml.etree.ElementTree as ElementTree
from typing import NamedTuple

from sources import ROOT, finish

sys.path.insert(0, str(ROOT / "tools"))
from language_sources import read_entries  # noqa: E402

RULES = ROOT / "content/rules"
TERMS = RULES / "glossary-terms.txt"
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
# A caption's wording in one edition, in quotes or bare.
CAPTION = re.compile(r'\b(zh|vi)=(?:"([^"]*)"|(\S+))')
# A pair of a Chinese and a Vietnamese literal in the sandbox, as its tables of names write them.
NAME_PAIR = re.compile(r'"([\u3400-\u9fff]+)",\s*"([^"\\\u3400-\u9fff]+)"')
# A text of the sandbox in both editions' words: a Chinese literal and the Vietnamese one after it.
WORDING = re.compile(r'"([^"\\]*[\u3400-\u9fff][^"\\]*)",\s*"([^"\\\u3400-\u9fff]*)"')
# A key of a JSON object, which follows a Chinese value there.
IDENTIFIER = re.compile(r"[a-z_]+")
# A person's full name, as opposed to the halves and single characters that gang names and flags are built from.
FULL_NAME_LENGTH = 3


class Term(NamedTuple):
    place: str
    chinese: str
    vietnamese: str
    others: tuple
    exceptions: tuple


def glossary():
    """The glossary's entries as (place, Chinese, Vietnamese)."""
    for path in sorted((RULES / "glossary").glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if " => " in line and not line.startswith("#"):
                chinese, vietnamese = line.split(" => ", 1)
                yield f"{path.relative_to(ROOT)}:{number}", chinese, vietnamese


def art_captions():
    """The captions of the stand-in art as (place, Chinese, Vietnamese), one for each choice of a row."""
    for path in sorted((ROOT / "content/art").glob("*.art")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            wordings = {kind: quoted or bare for kind, quoted, bare in CAPTION.findall(line)}
            if line.startswith("#") or not {"zh", "vi"} <= wordings.keys():
                continue
            for chinese, vietnamese in zip(wordings["zh"].split("|"), wordings["vi"].split("|")):
                yield f"{path.relative_to(ROOT)}:{number}", chinese.replace("\\n", ""), vietnamese.replace("\\n", " ")


def read_terms(text, place="glossary-terms.txt"):
    """The terms of a list in the form of glossary-terms.txt."""
    terms = []
    for number, line in enumerate(text.split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if " => " in line and not line[0].isspace():
            chinese, vietnamese = (part.strip() for part in line.split(" => ", 1))
            terms.append(Term(f"{place}:{number}", chinese, vietnamese, (), ()))
            continue
        kind, _, words = line.strip().partition(":")
        words = tuple(word.strip() for word in words.split(",") if word.strip())
        if not terms or kind not in ("not", "except") or not words:
            raise ValueError(f"{place}:{number}: expected `Chinese => Vietnamese`, `  not: …` or `  except: …`")
        field = "others" if kind == "not" else "exceptions"
        terms[-1] = terms[-1]._replace(**{field: getattr(terms[-1], field) + words})
    return terms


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
    """Maps the Chinese name of each item, currency, place, hero and NPC to what it names."""
    names = {}
    for path in sorted((RULES / "items").glob("*.xml")):
        names.update((item.get("itemName"), "item") for item in ElementTree.parse(path).iter("item"))
    names.update((scene.get("name"), "place") for scene in ElementTree.parse(RULES / "scene.xml").iter("scene"))
    names.update((place.get("name"), "place") for place in ElementTree.parse(RULES / "world.xml").iter("place"))
    names.update((copy.get("Name"), "place") for copy in ElementTree.parse(RULES / "copy.xml").iter("copy"))
    names.update((hero.get("name"), "hero") for hero in ElementTree.parse(RULES / "heroes.xml").iter("hero"))
    names.update((npc.get("name"), "NPC") for npc in ElementTree.parse(RULES / "npc.xml").iter("npc"))
    names.update((entry.texts[0], "currency") for entry in texts if entry.key in CURRENCIES)
    names.pop(None, None)
    return names


def says(vietnamese, word):
    """Where the text says the word, as a whole word in any case."""
    # The rule tables' texts space with no-break spaces where the game strips blanks.
    return re.search(rf"(?<!\w){re.escape(word.casefold())}(?!\w)", vietnamese.replace("\u00a0", " ").casefold())


def meant_as(word, rest, chinese, exceptions):
    """Whether the word stands in what is left of the text anywhere but inside one of the phrases in which it means
    something else."""
    excepted = set()
    for phrase in exceptions:
        for match in re.finditer(re.escape(phrase), chinese):
            excepted.update(range(match.start(), match.end()))
    return any(match.start() not in excepted for match in re.finditer(re.escape(word), rest))


def naming_problems(places, names, terms):
    """The faults of each (place, key, Chinese, Vietnamese) text against the names, {Chinese: (kind, Vietnamese)},
    and the terms. Longer names and terms come first, and what they take of a text is theirs alone: 元宝 in 元宝袋 is
    the bag's, 攻击 in 内功攻击 the internal attack's."""
    by_chinese = {term.chinese: term for term in terms}
    longest_first = sorted({*names, *by_chinese}, key=len, reverse=True)
    for place, key, chinese, vietnamese in places:
        # What the longer words took is blanked out, so that each place keeps its index in the Chinese text.
        rest, unsaid = chinese, vietnamese
        for word in longest_first:
            if word not in rest:
                continue
            taken = rest
            rest = rest.replace(word, "\0" * len(word))
            if word in by_chinese:
                term = by_chinese[word]
                if key in term.exceptions or not meant_as(word, taken, chinese, term.exceptions):
                    continue
                for other in term.others:
                    if says(vietnamese, other):
                        yield f'{place}: says "{other}" for {word}, which is "{term.vietnamese}": "{vietnamese}"'
                found = says(unsaid, term.vietnamese)
                if found is None:
                    yield f'{place}: {word} is "{term.vietnamese}", which "{vietnamese}" does not say'
                else:
                    unsaid = unsaid[: found.start()] + "\0" + unsaid[found.end() :]
            else:
                kind, own_name = names[word]
                if own_name.casefold() not in vietnamese.casefold() and (chinese, word) not in ACCEPTED:
                    yield f'{place}: the {kind} {word} is "{own_name}", which "{vietnamese}" does not say'


def player_problems(sources, names):
    """The scripted players' names in the sandbox's sources, as (path, text) pairs."""
    seen, bearers = {}, {}
    for path, text in sources:
        for match in NAME_PAIR.finditer(text):
            chinese, vietnamese = match.groups()
            if IDENTIFIER.fullmatch(vietnamese):
                continue
            place = f"{path}:{text.count(chr(10), 0, match.start()) + 1}"
            if any(left.islower() and right.isupper() for left, right in zip(vietnamese, vietnamese[1:])):
                yield f'{place}: "{vietnamese}" runs its syllables together'
            if chinese in names and names[chinese][1] != vietnamese and len(chinese) > 1:
                kind, own_name = names[chinese]
                yield f'{place}: the {kind} {chinese} is "{own_name}", not "{vietnamese}"'
            if len(chinese) < FULL_NAME_LENGTH:
                continue
            if seen.setdefault(chinese, (vietnamese, place))[0] != vietnamese:
                yield f'{place}: {chinese} is "{vietnamese}" here and "{seen[chinese][0]}" at {seen[chinese][1]}'
            bearer, where = bearers.setdefault(vietnamese, (chinese, place))
            if bearer != chinese:
                yield f'{place}: {chinese} and {bearer} ({where}) are both "{vietnamese}"'


def wording_problems(wordings, own_wording):
    """The sandbox words a text that the tables hold as the tables do, but for the halves and single characters
    that gang names and flags are built from."""
    for place, _, chinese, vietnamese in wordings:
        own = own_wording(chinese) if len(chinese) >= FULL_NAME_LENGTH else None
        if own is not None and own.strip().casefold() != vietnamese.strip().casefold():
            yield f'{place}: the tables word {chinese} "{own}", not "{vietnamese}"'


def sandbox_wordings():
    """The sandbox's texts in both editions' words, as (place, None, Chinese, Vietnamese)."""
    for path, text in sandbox_sources():
        for match in WORDING.finditer(text):
            if not IDENTIFIER.fullmatch(match[2]):
                yield f"{path}:{text.count(chr(10), 0, match.start()) + 1}", None, *match.groups()


def sandbox_sources():
    for path in sorted((ROOT / "sandbox").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8")


def problems():
    entries = list(glossary())
    translate = translator(entries)
    texts = [entry for entry in read_entries(ROOT / "content/language") if len(entry.texts) == 2]
    own = {entry.texts[0]: entry.texts[1].strip() for entry in texts if entry.key in CURRENCIES}
    try:
        terms = read_terms(TERMS.read_text(encoding="utf-8"), TERMS.relative_to(ROOT).as_posix())
    except ValueError as fault:
        yield str(fault)
        return
    names = {}
    for name, kind in table_names(texts).items():
        vietnamese = translate(name) or own.get(name)
        if vietnamese is None:
            yield f"{name}: the {kind} has no Vietnamese name"
        else:
            names[name] = (kind, vietnamese)
    for term in terms:
        if term.chinese in names:
            yield f"{term.place}: {term.chinese} is already the name of a {names[term.chinese][0]}"
        translated = translate(term.chinese)
        if translated is not None and translated != term.vietnamese:
            yield f'{term.place}: the glossary translates {term.chinese} as "{translated}"'
    # A table's own entry for a name is the name; the glossary's entry for a term and the text tables are held to it.
    places = [
        *((place, None, chinese, vietnamese) for place, chinese, vietnamese in entries if chinese not in names),
        *((f"{entry.path.relative_to(ROOT)}:{entry.line}", entry.key, *entry.texts) for entry in texts),
        *((place, None, chinese, vietnamese) for place, chinese, vietnamese in art_captions()),
        *sandbox_wordings(),
    ]
    yield from naming_problems(places, names, terms)
    yield from player_problems(sandbox_sources(), names)
    worded = {entry.texts[0]: entry.texts[1] for entry in texts}
    yield from wording_problems(sandbox_wordings(), lambda chinese: translate(chinese) or worded.get(chinese))


if __name__ == "__main__":
    finish(problems())
