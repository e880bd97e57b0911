"""A function that src/ declares is called, taken or named somewhere, if only by a test: one that no code names but
its own declarations and definitions is dead, and goes. A function that an interface needs whole before anything
calls it, as each of the packet's typed readers and writers, is held by a test of it.

A call needs the declaration, so a name counts only where the code that names it can see it: in the declaring file or
its pair, in a file that includes it, directly or through others, or in one that it includes, as a template's callback
is. A template and a macro are expanded where they are used, which may see what they do not: a name in either counts
everywhere, as does a name in a script. Only declarations at the level of a namespace or a class count, and only what
is surely dead is refused. So these are spared by rule, as names cannot show their callers:
- constructors, destructors and operators, which the language calls;
- a function declared `virtual`, `override` or `final` anywhere, which its base or the engine may call;
- the names in IMPLICIT, which the language or a library calls by name without the code naming them;
- a macro used where a declaration could stand.
A name that several classes share counts as used when any of them is where it is seen, and so does a name taken by
address or passed as a callback: the count errs only toward keeping."""
import re
from collections import Counter, defaultdict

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
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)
DIRECTIVE = re.compile(r"^[ \t]*#(?:\\\n|[^\n])*", re.M)
TEMPLATE = re.compile(r"\btemplate\s*<")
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


def included(texts):
    """Maps each file to a function that gives the files that it includes, directly or through others."""
    direct = {}
    for path, text in texts.items():
        direct[path] = [found for name in INCLUDE.findall(text) for found in ("src/" + name, name) if found in texts]
    reach = {}

    def of(path):
        if path not in reach:
            seen, todo = set(), [path]
            while todo:
                for other in direct.get(todo.pop(), ()):
                    if other not in seen:
                        seen.add(other)
                        todo.append(other)
            reach[path] = seen
        return reach[path]

    return of


def templates(code):
    """Yields the text of each template that the code declares: from its parameters to the end of its declaration."""
    for found in TEMPLATE.finditer(code):
        depth = 0
        for index in range(found.end(), len(code)):
            char = code[index]
            if char in "({[":
                depth += 1
            elif char in ")}]":
                depth -= 1
                if depth == 0 and char == "}":
                    yield code[found.start() : index + 1]
                    break
            elif char == ";" and depth == 0:
                yield code[found.start() : index + 1]
                break


def pair(path):
    stem = path.rsplit(".", 1)[0]
    return {stem + ".h", stem + ".cpp"}


def problems():
    texts = {path: text for folder in USED_IN for path, text in sources(folder)}
    reaches = included(texts)
    names_in, declared, places = {}, defaultdict(Counter), {}
    spared, classes, macros, anywhere = set(), set(), set(), set()
    for path, text in texts.items():
        code = blank(text, NOT_CODE)
        names_in[path] = Counter(IDENTIFIER.findall(code))
        # A macro's body and a template are expanded where they are used, which may see what they do not.
        anywhere.update(IDENTIFIER.findall("\n".join([*DIRECTIVE.findall(code), *templates(code)])))
        code = blank(text, NOT_DECLARATIONS)
        classes.update(re.findall(r"\b(?:class|struct|union)\s+(\w+)", code))
        if not path.startswith(DECLARED_IN):
            continue
        macros.update(re.findall(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", text, re.M))
        for name, offset, head in declarations(code):
            declared[name][path] += 1
            place = (path, code.count("\n", 0, offset) + 1)
            # A header's declaration is named before a source's definition.
            if name not in places or (path.endswith(".h") and not places[name][0].endswith(".h")):
                places[name] = place
            if SPARED_HEAD.search(head):
                spared.add(name)
    for folder in SCRIPTS:
        for path in sorted((ROOT / folder).rglob("*.py")):
            anywhere.update(IDENTIFIER.findall(path.read_text(encoding="utf-8")))

    users = defaultdict(list)
    for path, names in names_in.items():
        for name in names.keys() & declared.keys():
            if names[name] > declared[name].get(path, 0):
                users[name].append(path)

    def sees(user, sites):
        """A call needs the declaration: the user is the declaring file or its pair, includes it, or is included by
        it, as a template's callback is."""
        return any(user in pair(site) or not pair(site).isdisjoint(reaches(user)) or user in reaches(site)
                   for site in sites)

    for name in sorted(declared, key=lambda name: places[name]):
        # A macro's use at namespace level looks like a declaration.
        if name in spared or name in IMPLICIT or name in macros or name in anywhere or name.lstrip("~") in classes:
            continue
        if not any(sees(user, declared[name]) for user in users[name]):
            path, line = places[name]
            yield f"{path}:{line}: {name} is declared, and no code that sees it names it: delete it"


finish(problems())
