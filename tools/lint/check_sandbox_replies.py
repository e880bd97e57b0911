"""Every message that the client handles can come from the sandbox, so that a player and a journey see what the client
does with it.

The client handles a message that a transaction file registers a handler for (`Handlers`, or `BroadcastHandlers` for
one that arrives wrapped in a chat packet), or that code in src/ follows or waits for by name (`listen`, `replace`,
`ReplyListener`, `waitFor`, `sendAndWait`, `awaitReply` and their kin). A handler with an empty body reads its message
and lets it go: that message needs no sender. The sandbox can send a message when its code names the message's struct,
an alias of it, its type's constant or a function of src/game/protocol that makes one (`wrapBroadcast` makes the chat
packet). A handled message that the sandbox never names fails, unless it stands in UNSENT with why no sandbox path has
a cause to send it.

`--list` prints the counts and the handled messages that the sandbox does not send."""
import re
import sys

from sources import closing, finish, sources

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
CONSTANT = re.compile(r"\binline\s+constexpr\s+MessageType\s+(\w+)\s*=\s*([^;]+);")
STRUCT = re.compile(r"(?:template\s*<\s*MessageType\s+(\w+)[^<>]*>\s*)?\bstruct\s+(\w+)\s*(?::[^{;]*)?\{")
MESSAGE = re.compile(r"\bstatic\s+constexpr\s+MessageType\s+MESSAGE\s*=\s*([^;]+);")
# A message made of a template whose first parameter is its type: an alias of it, or a struct derived from it.
INSTANCE = re.compile(r"\b(?:using\s+(\w+)\s*=|struct\s+(\w+)\s*:\s*(?:public\s+)?)\s*(\w+)\s*<\s*([^,<>]+)")
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?([\w:]+)\s*;")
# A function that makes a message, by its return type.
MAKER = re.compile(r"^(?:inline\s+)?(\w+)\s+(\w+)\s*\([^;{]*\)\s*\{", re.M)
WRAP = re.compile(r"\bwrapBroadcast\s*\(")
REGISTRY = re.compile(r"\b(Broadcast)?Handlers\s+\w+\s*\{")
HANDLER = re.compile(r"\bvoid\s+(\w+)\s*\(\s*const\s+([\w:]+)\s*&[^()]*\)\s*\{")
FOLLOW = re.compile(
    r"\b(?:listen|replace|listenChunks|ReplyListener|waitFor|waitUntil|waitForFirstChunk|sendAndWait|awaitReply)\s*<")
MENTION = re.compile(r"Handlers|listen|replace<|ReplyListener|waitFor|waitUntil|sendAndWait|awaitReply|using ")
# Where the forms above are defined for any message.
GENERIC = {"src/game/protocol/Dispatch.h", "src/game/toolkit/Requests.h"}

# The handled messages that no sandbox path sends, by type, each with why the sandbox's world has no cause to send
# them. A message wrapped in a chat packet stands as ("broadcast", type).
UNSENT = {
    # The totem colour of a role on the map answers a request that the client builds and never sends (nothing names
    # `Packet_C2S_MapRoleTotemColor` but its header); the client colours gang names by their relation to the player.
    2233: "answers a request that the client never sends",
    # The ladder's own cooldown request is never sent either: the ladder clears its cooldown with the common clearing
    # of cooldown 13, which the sandbox answers with `Packet_S2C_ClearCDTimeResult`.
    3914: "answers a request that the client never sends",
    # The sandbox sends these notices wrapped in a chat packet, whose handlers hand them to the same functions.
    2979: "goes wrapped: `callBroadcast` hands it to `transaction_GangBossCallUpdate`",
    3917: "goes wrapped: `broadcast_ShowNewBoss` shows it as `transaction_Update_ShowNewBoss` does",
}


def code(text):
    """The text with its comments blanked, so that the places of what is left stay."""
    return COMMENT.sub(lambda comment: re.sub(r"[^\n]", " ", comment.group()), text)


def evaluate(expression, constants, bound=None):
    """The value of a sum of constants and numbers, or None when a term is unknown."""
    total = 0
    for term in expression.split("+"):
        term = term.strip()
        if term.isdigit():
            total += int(term)
        elif bound and term in bound:
            total += bound[term]
        elif constants.get(term) is not None:
            total += constants[term]
        else:
            return None
    return total


class Catalogue:
    """The messages of src/game/protocol: the type of each struct and alias of a reply or notice, by name, and the
    names of each reply type's constants. Requests, which the headers of `protocol_c2s` hold, are left out: their
    types overlap the replies'."""

    def __init__(self, headers):
        headers = [(path, code(text)) for path, text in headers]
        defined = [(path, CONSTANT.findall(text)) for path, text in headers]
        definitions = [found for _, found_in in defined for found in found_in]
        constants = {}
        for _ in range(4):  # a constant may be defined by a later one
            for name, expression in definitions:
                constants[name] = evaluate(expression, constants)
        replies = [text for path, text in headers if "protocol_c2s" not in path]
        self.types, templates = {}, {}
        for text in replies:
            opened = list(STRUCT.finditer(text))
            for message in MESSAGE.finditer(text):
                # The innermost struct around the declaration owns it: the last to open before it and close after.
                before = [found for found in opened if found.end() <= message.start()]
                owner = next((found for found in reversed(before) if closing(text, found.end() - 1) > message.start()),
                             None)
                if not owner:
                    continue
                parameter, name = owner.group(1, 2)
                if parameter:
                    templates[name] = (parameter, message.group(1))
                else:
                    self.types[name] = evaluate(message.group(1), constants)
            for instance in INSTANCE.finditer(text):
                if instance.group(3) in templates:
                    parameter, expression = templates[instance.group(3)]
                    value = evaluate(instance.group(4), constants)
                    if value is not None:
                        name = instance.group(1) or instance.group(2)
                        self.types[name] = evaluate(expression, constants, {parameter: value})
        self.types = {name: value for name, value in self.types.items() if value is not None}
        reply_constants = {name for path, found in defined if "protocol_c2s" not in path for name, _ in found}
        self.constants = {name: constants[name] for name in reply_constants if constants.get(name) is not None}
        self.makers = {}
        for text in replies:
            for kind, function in MAKER.findall(text):
                if kind in self.types:
                    self.makers.setdefault(function, set()).add(kind)

    def aliases(self, texts):
        """Each alias that the texts give a message, with the messages it stands for: one name may alias several,
        each in its own struct, as a feature's `using StartNtf = ...`."""
        found = {}
        for _, text in texts:
            for alias, target in ALIAS.findall(text) if "using" in text else ():
                target = target.split("::")[-1]
                if target in self.types:
                    found.setdefault(alias, set()).add(target)
        return found


def handled(catalogue, texts, named):
    """(places, channels, ignored): the first place that handles each (channel, type) that the client handles, the
    channels that each struct is handled on, and the types of the messages that the client reads and lets go. A
    channel is "broadcast" for a message wrapped in a chat packet, else "reply"."""
    places, channels, ignored, handlers = {}, {}, set(), set()

    def structs(name):
        name = name.split("::")[-1]
        return {name} if name in catalogue.types else named.get(name, set())

    def add(channel, name, place, handler):
        for struct in structs(name):
            # A handler's place is shown before a listener's.
            if handler and (channel, catalogue.types[struct]) not in handlers:
                handlers.add((channel, catalogue.types[struct]))
                places[(channel, catalogue.types[struct])] = place
            places.setdefault((channel, catalogue.types[struct]), place)
            channels.setdefault(struct, set()).add(channel)

    for path, text in texts:
        registries = list(REGISTRY.finditer(text))
        defined = {}
        for handler in HANDLER.finditer(text) if registries else ():
            brace = handler.end() - 1
            empty = not text[brace + 1 : closing(text, brace) - 1].strip()
            names, empties = defined.get(handler.group(1), (set(), True))
            defined[handler.group(1)] = (names | {handler.group(2)}, empties and empty)
        for registry in registries:
            brace = registry.end() - 1
            place = f"{path}:{text.count(chr(10), 0, registry.start()) + 1}"
            channel = "broadcast" if registry.group(1) else "reply"
            for item in re.split(r",(?![^<]*>)", text[brace + 1 : closing(text, brace) - 1]):
                function = IDENTIFIER.search(item)
                if not function:
                    continue
                names, empty = defined.get(function.group(), (set(), False))
                argument = re.search(r"<\s*([\w:]+)\s*>", item)
                for name in [argument.group(1)] if argument else names:
                    if empty:
                        ignored.update(catalogue.types[struct] for struct in structs(name))
                    else:
                        add(channel, name, place, True)
        for follow in FOLLOW.finditer(text):
            angle = follow.end() - 1
            place = f"{path}:{text.count(chr(10), 0, follow.start()) + 1}"
            for argument in text[angle + 1 : closing(text, angle) - 1].split(","):
                add("reply", argument.replace("typename", "").strip(), place, False)
    return places, channels, ignored


def sent(catalogue, sandbox, named, channels):
    """The (channel, type) of each message that the sandbox's code names. A struct that the client handles only on its
    own goes so; one that it handles as a broadcast goes wrapped where the sandbox names it, or a variable or function
    of it, inside a call that wraps it (`wrapBroadcast`), and on its own elsewhere."""
    found = set()
    for _, text in sandbox:
        words = set(IDENTIFIER.findall(text))
        structs = {name for name in catalogue.types if name in words}
        structs |= {struct for alias, targets in named.items() if alias in words for struct in targets}
        structs |= {struct for function, made in catalogue.makers.items() if function in words for struct in made}
        found |= {("reply", value) for name, value in catalogue.constants.items() if name in words}
        wraps = [(call.end() - 1, closing(text, call.end() - 1)) for call in WRAP.finditer(text)]
        for struct in structs:
            on = channels.get(struct, {"reply"})
            if "broadcast" in on:
                on = set()
                for mention in re.finditer(rf"\b{struct}\b(?:[\s&*]+(\w+))?", text):
                    uses = [mention.start()]
                    if mention.group(1):
                        uses += [use.start() for use in re.finditer(rf"\b{mention.group(1)}\b", text)]
                    wrapped = any(start < use < end for use in uses for start, end in wraps)
                    on.add("broadcast" if wrapped else "reply")
            found |= {(channel, catalogue.types[struct]) for channel in on}
    return found


def survey(headers, client, sandbox):
    """(handled, ignored, sent, names): where each handled message is handled, the types read and let go, the
    messages that the sandbox sends, and the structs of each type."""
    catalogue = Catalogue(headers)
    # Only a source that names one of the forms or an alias can handle a message; the others are not read further.
    client = [(path, code(text)) for path, text in client if path not in GENERIC and MENTION.search(text)]
    sandbox = [(path, code(text)) for path, text in sandbox]
    named = catalogue.aliases(client + sandbox)
    places, channels, ignored = handled(catalogue, client, named)
    names = {}
    for name, value in catalogue.types.items():
        names.setdefault(value, set()).add(name)
    return places, ignored, sent(catalogue, sandbox, named, channels), names


def key_of(message):
    channel, value = message
    return value if channel == "reply" else (channel, value)


def faults(headers, client, sandbox, unsent):
    """What the check refuses, with the place to show it at."""
    places, _, out, names = survey(headers, client, sandbox)
    for message in sorted(set(places) - out):
        if key_of(message) not in unsent:
            channel, value = message
            what = "broadcast" if channel == "broadcast" else "message"
            yield (f"{places[message]}: the client handles {what} {value} ({', '.join(sorted(names[value]))}), which "
                   "the sandbox never sends: send it where the sandbox's world gives it a cause, or list it in "
                   "UNSENT of tools/lint/check_sandbox_replies.py with why none does")
    keys = {key_of(message): message for message in places}
    for key in sorted(unsent, key=str):
        if key not in keys:
            yield f"tools/lint/check_sandbox_replies.py: {key} stands in UNSENT, but the client does not handle it"
        elif keys[key] in out:
            yield f"tools/lint/check_sandbox_replies.py: {key} stands in UNSENT, but the sandbox sends it"


def project():
    return list(sources("src/game/protocol")), list(sources("src")), list(sources("sandbox"))


def listing():
    places, ignored, out, names = survey(*project())
    unsent = sorted(set(places) - out)
    print(f"{len(places)} messages handled, {len(out)} sent by the sandbox, {len(unsent)} handled and not sent "
          f"({len([message for message in unsent if key_of(message) not in UNSENT])} not listed); read and let "
          f"go: {', '.join(str(value) for value in sorted(ignored))}")
    for message in unsent:
        listed = " (listed)" if key_of(message) in UNSENT else ""
        print(f"{key_of(message)} {'/'.join(sorted(names[message[1]]))} {places[message]}{listed}")


if __name__ == "__main__":
    if "--list" in sys.argv:
        listing()
    else:
        finish(faults(*project(), UNSENT))
