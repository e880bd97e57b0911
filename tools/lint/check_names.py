"""No two headers define one type or store: the linker would silently keep only one of them. Nor does a header stand
in for another by only including it, as headers left behind by a move would: a file includes the other itself."""
import re

from sources import finish, sources

DEFINITION = re.compile(
    r"^(?:(?:struct|class|enum(?: class)?) (\w+)(?: final)?(?: : [^;{]+)? \{|inline (?:auto&|Signal<.*>) (\w+)[ ;])", re.M)
NAMESPACE = re.compile(r"^namespace ([\w:]+) \{", re.M)
FORWARDING = re.compile(r"(?:\s|#pragma once|#include [^\n]+|//[^\n]*)*")


def problems():
    places = {}
    for path, text in sources("src", "sandbox"):
        if not path.endswith(".h"):
            continue
        if "#include" in text and FORWARDING.fullmatch(text):
            yield f"{path}: only includes another header: include that one where this is included, and delete this"
        for definition in DEFINITION.finditer(text):
            name = "::".join([*NAMESPACE.findall(text, 0, definition.start())[-1:], definition[1] or definition[2]])
            if places.setdefault(name, path) != path:
                yield f"{path}: {name} is already defined in {places[name]}"


finish(problems())
