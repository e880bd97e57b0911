"""A reply reaches a screen by one route: its handler books it in a store, and the screen redraws from the store's
signal. A screen may still follow a reply of its own, for its result code alone: a listener in screens/, or in entry/
that the screens stand on, (or a replacement of the handlers) that reads any other field of the reply, or hands the
reply on whole, is refused. A reply that opens a screen does so through a `ReplyListener`, which this leaves alone."""
import re

from sources import closing, finish, sources

LISTEN = re.compile(r"\bs2c_dispatch_all\.(?:listen|replace)<")
# The fields and tests that carry a reply's result code.
RESULT_CODES = {"result", "cResult", "ret", "ok"}
COMMENT = re.compile(r"//[^\n]*")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")
def arguments(text, start):
    """The arguments of the call whose opening parenthesis is at `start`, split at the commas of its own level."""
    end = closing(text, start)
    parts, depth, begin = [], 0, start + 1
    for index in range(start + 1, end - 1):
        char = text[index]
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
        elif char == "," and depth == 0:
            parts.append((begin, text[begin:index]))
            begin = index + 1
    parts.append((begin, text[begin : end - 1]))
    return parts


def reads(callback):
    """What a listener does with its reply beyond the result code, or nothing."""
    lambda_start = callback.find("[")
    if callback.lstrip()[:1] != "[":
        head = IDENTIFIER.match(callback.strip())
        return f"hands the reply to `{head.group() if head else callback.strip()}`"
    parameters_start = callback.find("(", closing(callback, lambda_start))
    parameters = callback[parameters_start + 1 : closing(callback, parameters_start) - 1]
    body_start = callback.find("{", parameters_start)
    body = callback[body_start:]
    names = IDENTIFIER.findall(parameters)
    if not names or names[-1] in ("auto", "const") or names[-1].startswith("Packet_"):
        return None
    reply = names[-1]
    for use in re.finditer(rf"\b{reply}\b(\s*\.\s*(\w+))?", body):
        if use.group(2) not in RESULT_CODES:
            field = use.group(2)
            return f"reads `{reply}.{field}`" if field else f"hands `{reply}` on whole"
    return None


def problems():
    for path, text in sources("src/game/screens", "src/game/entry"):
        text = COMMENT.sub(lambda comment: " " * len(comment.group()), text)
        for listen in LISTEN.finditer(text):
            call = closing(text, listen.end() - 1)
            if text[call] != "(":
                continue
            parts = arguments(text, call)
            if len(parts) < 2:
                continue
            start, callback = parts[1]
            problem = reads(callback)
            if problem:
                line = text.count("\n", 0, listen.start()) + 1
                yield (f"{path}:{line}: a screen follows a reply for its result code alone, but this listener "
                       f"{problem}: book what it needs in the reply's handler, and redraw from the store's signal")


finish(problems())
