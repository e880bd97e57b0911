"""Every picture, animation and sound that the game names has a row in content/art, and no path has two."""
import re

from sources import ROOT, finish, sources

EXTENSIONS = {"figure": (".plist", ".pvr.ccz", ""), "effect": (".plist", ".pvr.ccz", ""), "digits": (".fnt", ".png")}
FILE = r'\w+/[^" ]+\.(?:png|jpg|mp3|fnt|plist|pvr\.ccz)'
ANIMATION = r'(?:Effect|Skill|Trick|Face|InnerForce|NPCBody|Pet)/[\w{}:]*[^\W_]'
# A comment, which is skipped, or a whole path: one that is joined to more text is only a stem.
LITERAL = re.compile(rf'//.*|"({FILE}|{ANIMATION})"(?!\s*\+)')


def expand(path):
    braces = re.search(r"\{(.*?)\}", path)
    if not braces:
        yield path
        return
    for item in braces[1].split(","):
        first, dots, last = item.partition("..")
        for choice in [str(n).zfill(len(first)) for n in range(int(first), int(last) + 1)] if dots else [item]:
            yield from expand(path[:braces.start()] + choice + path[braces.end():])


def rows():
    """Yields the place, the line and the paths of each row."""
    for file in sorted((ROOT / "content/art").glob("*.art")):
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            words = line.split()
            if len(words) > 1 and not line.startswith("#"):
                paths = [path + ending for path in expand(words[0]) for ending in EXTENSIONS.get(words[1], ("",))]
                yield f"content/art/{file.name}:{number}", line, paths


def problems():
    texts = "\n".join(file.read_text(encoding="utf-8") for file in (ROOT / "content/language").glob("*.txt"))
    keys = set(re.findall(r"^[^\s|]+", texts, re.M))
    drawings = "\n".join(file.read_text(encoding="utf-8") for file in (ROOT / "content/art/motifs").glob("*.motif"))
    motifs = set(re.findall(r"^[\w.]+(?=:)", drawings, re.M)) | {""}
    places = {}
    for place, line, paths in rows():
        if repeated := next((path for path in paths if path in places), None):
            yield f"{place}: {repeated} already has a row at {places[repeated]}"
        places.update(dict.fromkeys(paths, place))
        for choices in re.findall(r"\bkey=([^\s$]+)(?:\s|$)", line):
            yield from (f"{place}: no text for {key}" for key in choices.split("|") if key not in keys)
        for choices in re.findall(r"\b(?:motif|beast)=([^\s$]+)(?:\s|$)", line):
            yield from (f"{place}: no motif {name}" for name in re.split("[|,]", choices) if name not in motifs)

    patterns = re.compile("|".join(re.escape(path).replace(r"\*", r"\w+") for path in places if "*" in path))
    listing = "\n".join(places)

    def is_known(literal):
        """A format such as "UI/290_{}.png" is known when some row fits it."""
        if literal in places or patterns.fullmatch(re.sub(r"\{.*?\}", "1", literal)):
            return True
        shape = r"[\w*]+".join(map(re.escape, re.split(r"\{.*?\}", literal)))
        return re.search(f"^{shape}$", listing, re.M)

    for path, text in sources("src"):
        for match in LITERAL.finditer(text):
            if match[1] and not is_known(match[1]):
                line = text.count("\n", 0, match.start()) + 1
                yield f"{path}:{line}: content/art has no row for {match[1]}"


finish(problems())
