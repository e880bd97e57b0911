"""No two headers define one type or store: the linker would silently keep only one of them."""
import re

from sources import finish, sources

DEFINITION = re.compile(
    r"^(?:(?:struct|class|enum(?: class)?) (\w+)(?: final)?(?: : [^;{]+)? \{|inline (?:auto&|Signal<.*>) (\w+)[ ;])", re.M)
NAMESPACE = re.compile(r"^namespace ([\w:]+) \{", re.M)


def problems():
    places = {}
    for path, text in sources("src", "sandbox"):
        if not path.endswith(".h"):
            continue
        for definition in DEFINITION.finditer(text):
            name = "::".join([*NAMESPACE.findall(text, 0, definition.start())[-1:], definition[1] or definition[2]])
            if places.setdefault(name, path) != path:
                yield f"{path}: {name} is already defined in {places[name]}"


finish(problems())
