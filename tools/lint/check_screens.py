"""Every screen class is listed, so that the screen list's journey, the layout check and the memory bench open it, or
names in code why it cannot open on its own. A class that other screens derive from is spared."""
import re

from sources import finish, sources

ROOT_CLASS = "Screen"
DECLARATION = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^;{]+)\{")
BASE = re.compile(r"(?:(?:public|protected|private|virtual)\s+)*((?:\w+::)*\w+)\s*(?:<[^{]*?>)?\s*(?:,|$)")
NAMED = re.compile(r"\b(?:Listed(?:Screen|Page|Scene)|UnlistedScreen)<(\w+)>")
COMMENT = re.compile(r"//.*")


def problems():
    bases, places, named = {}, {}, set()
    for path, text in sources("src/game"):
        for declaration in DECLARATION.finditer(text):
            name = declaration[1]
            bases.setdefault(name, set()).update(base.split("::")[-1] for base in BASE.findall(declaration[2].strip()))
            places.setdefault(name, path)
        named.update(NAMED.findall(COMMENT.sub("", text)))

    def is_screen(name, seen=()):
        return name == ROOT_CLASS or any(is_screen(base, (*seen, name)) for base in bases.get(name, ()) if base not in seen)
    screens = {name for name in bases if is_screen(name)}
    derived_from = set().union(*(bases[name] for name in screens))
    for name in sorted(screens - derived_from - named):
        yield (f"{places[name]}: {name} is a screen that is neither listed nor says why not: add "
               f"`const ListedScreen<{name}> listed;` to its source file, or "
               f"`const UnlistedScreen<{name}> unlisted{{\"why\"}};`")


finish(problems())
