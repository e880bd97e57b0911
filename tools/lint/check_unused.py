"""A function that src/ declares is called, taken or named somewhere, if only by a test: a name that appears in no
code but its own declarations and definitions is dead, and goes. A function that an interface needs whole before
anything calls it, as each of the packet's typed readers and writers, is held by a test of it.

Only declarations at the level of a namespace or a class count, and only what is surely dead is refused. So these are
spared by rule, as a count of names cannot see their callers:
- constructors, destructors and operators, which the language calls;
- a function declared `virtual`, `override` or `final` anywhere, which its base or the engine may call;
- the names in IMPLICIT, which the language or a library calls by name without the code naming them;
- a macro used where a declaration could stand.
A name that several classes share counts as used when any of them is, and so does a name taken by address or passed
as a callback: a count errs only toward keeping."""
import re
from collections import Counter

from sources import ROOT, finish, sources

DECLARED_IN = ("src",)
USED_IN = ("src", "sandbox", "converter", "tests", "bench")
SCRIPTS = ("tools",)

# Called by name from outside the code: range-for, structured bindings, the formatting library's and the test
# library's hooks, the JSON library's conversions, and the program's entry.
IMPLICIT = {
    "begin", "end", "cbegin", "cend", "rbegin", "rend", "size", "empty", "data", "get", "swap", "format_as", "format",
    "parse", "PrintTo", "to_json", "from_json", "main", "get_return_object", "initial_suspend", "final_suspend",
    "return_void", "return_value", "unhandled_exception", "await_ready", "await_suspend", "await_resume",
}

TEXT = (r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"'
        r"|'(?:\\.|[^'\\\n])*'")
# Comments and literals name nothing; a macro's body may call, but declares nothing.
NOT_CODE = re.compile(TEXT, re.S | re.M)
NOT_DECLARATIONS = re.compile(TEXT + r"|^[ \t]*#(?:\\\n|[^\n])*", re.S | re.M)
IDENTIFIER = re.compile(r"~?[A-Za-z_]\w*")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "alignas", "alignof", "noexcept",
            "static_assert", "requires", "explicit", "void", "operator", "catch", "typeid", "__attribute__",
            "static_cast", "const_cast", "reinterpret_cast", "dynamic_cast", "delete", "new", "throw", "co_await"}
NOT_A_FUNCTION = re.compile(r"^\s*(?:using|typedef|friend\s+(?:class|struct)|static_assert|return)\b")
SPARED_HEAD = re.compile(r"\b(?:virtual|override|final|operator)\b")


def blank(text, pattern):
    """The text with what the pattern finds blanked out, lines kept."""
    return pattern.sub(lambda found: re.sub(r"[^\n]", " ", found.group()), text)


def scope_of(head):
    """What a brace opens, from the text since the last statement's end."""
    if re.search(r"\bnamespace\b|\bextern\s*$", head):
        return "namespace"
    if re.search(r"\benum\b", head):
        return "enum"
    if re.search(r"\b(?:class|struct|union)\b", head) and "(" not in head and "=" not in head:
        return "class"
    return "other"


def declared_name(head):
    """The name of the function that a head at namespace or class level declares, with its place in the head."""
    if NOT_A_FUNCTION.match(head):
        return None
    angle = paren = 0
    for index, char in enumerate(head):
        if char == "<" and paren == 0:
            angle += 1
        elif char == ">" and paren == 0 and angle:
            angle -= 1
        elif char == "=" and angle == 0 and paren == 0:
            return None
        elif char == "(" and angle == 0:
            before = head[:index].rstrip()
            # A template's arguments may stand between the name and its parameters.
            if before.endswith(">"):
                depth, cut = 0, len(before)
                for back in range(len(before) - 1, -1, -1):
                    depth += {">": 1, "<": -1}.get(before[back], 0)
                    if depth == 0:
                        cut = back
                        break
                before = before[:cut].rstrip()
            found = re.search(r"(~?[A-Za-z_]\w*)$", before)
            if not found or found.group(1) in KEYWORDS:
                return None
            return found.group(1), found.start(1), before
    return None


def declarations(text):
    """Yields (name, offset, head) for each function that the blanked text declares or defines at namespace or class
    level."""
    scopes, head_start, paren = [], 0, 0
    for index, char in enumerate(text):
        if char == "(":
            paren += 1
        elif char == ")":
            paren = max(paren - 1, 0)
        elif char in ";{}" and paren == 0:
            level = scopes[-1] if scopes else "namespace"
            head = text[head_start:index]
            if char in ";{" and level in ("namespace", "class"):
                found = declared_name(head)
                if found:
                    yield found[0], head_start + found[1], head
            if char == "{":
                scopes.append(scope_of(head) if level in ("namespace", "class") else "other")
            elif char == "}" and scopes:
                scopes.pop()
            head_start = index + 1
        elif char == ":" and paren == 0 and text[index - 1 : index + 2].count(":") == 1:
            # `public:` and the like end a head in a class.
            if scopes and scopes[-1] == "class" and re.search(r"\b(?:public|protected|private)\s*$", text[head_start:index]):
                head_start = index + 1


def problems():
    uses = Counter()
    places = {}
    declared = Counter()
    spared = set()
    classes = set()
    macros = set()
    for folder in USED_IN:
        for path, text in sources(folder):
            uses.update(IDENTIFIER.findall(blank(text, NOT_CODE)))
            code = blank(text, NOT_DECLARATIONS)
            classes.update(re.findall(r"\b(?:class|struct|union)\s+(\w+)", code))
            if not path.startswith(DECLARED_IN):
                continue
            macros.update(re.findall(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", text, re.M))
            for name, offset, head in declarations(code):
                declared[name] += 1
                place = (path, code.count("\n", 0, offset) + 1)
                # A header's declaration is named before a source's definition.
                if name not in places or (path.endswith(".h") and not places[name][0].endswith(".h")):
                    places[name] = place
                if SPARED_HEAD.search(head):
                    spared.add(name)
    for folder in SCRIPTS:
        for path in sorted((ROOT / folder).rglob("*.py")):
            uses.update(IDENTIFIER.findall(path.read_text(encoding="utf-8")))
    for name in sorted(declared, key=lambda name: places[name]):
        # A macro's use at namespace level looks like a declaration.
        if name in spared or name in IMPLICIT or name in macros or name.lstrip("~") in classes:
            continue
        if uses[name] <= declared[name]:
            path, line = places[name]
            yield f"{path}:{line}: {name} is declared, and no code names it elsewhere: delete it"


finish(problems())
