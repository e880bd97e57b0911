"""A reply reaches a screen by one route: its handler books it in a store, and the screen redraws from the store's
signal. A screen may still follow a reply of its own, for its result code alone: a listener in screens/, or in entry/
that the screens stand on, (or a replacement of the handlers) that reads any other field of the reply, or hands the
reply on whole, is refused. A reply that opens or closes a screen does so through a `ReplyListener`, which may read
what the screen needs once it has read the result code (or, of a paged reply, whether this page is the last); one that
reads a notice's fields with no result code to test is a second route, and is refused too, as is one that hands the
reply to a function of its file that does.

The busy indicator closes where its request was sent, on the reply named there or at its time-out: a handler in
transaction/ neither shows it nor closes it nor waits for a reply, nor puts off what it shows (a tip that waits for a
screen is the screen's to show), and a screen shows and closes it only through the forms of toolkit/Requests.h, but
for the few below, and keeps no reply timer of its own."""
import re

from sources import closing, finish, sources

LISTEN = re.compile(r"\bs2c_dispatch_all\.(?:listen|replace)<")
LISTENER = re.compile(r"\bReplyListener<[^;{]*?>\s*\w+\s*\{")
# The fields and tests that carry a reply's result code.
RESULT_CODES = {"result", "cResult", "ret", "ok"}
# What tells the last page of a paged reply.
PAGE_END = {"header"}
# The listeners that open a screen on a notice, which has no result code, each with why.
SPARED = {
    # A notice of the items that the bag has composed by itself opens the tip of the first new one.
    ("src/game/screens/quests/NewTipLayer.cpp", "composed"),
}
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


def uses(parameters, body):
    """The fields of its reply that a callback of those parameters reads in that body, with None for the reply handed
    on whole; nothing for a callback that does not name its reply."""
    names = IDENTIFIER.findall(parameters)
    if not names or names[-1] in ("auto", "const") or names[-1].startswith("Packet_"):
        return None, []
    reply = names[-1]
    return reply, [use.group(2) for use in re.finditer(rf"\b{reply}\b(\s*\.\s*(\w+))?", body)]


def lambda_parts(callback):
    """The parameters and the body of a lambda."""
    parameters_start = callback.find("(", closing(callback, callback.find("[")))
    parameters = callback[parameters_start + 1 : closing(callback, parameters_start) - 1]
    return parameters, callback[callback.find("{", parameters_start):]


def reads(callback):
    """What a listener does with its reply beyond the result code, or nothing."""
    if callback.lstrip()[:1] != "[":
        head = IDENTIFIER.match(callback.strip())
        return f"hands the reply to `{head.group() if head else callback.strip()}`"
    reply, fields = uses(*lambda_parts(callback))
    for field in fields:
        if field not in RESULT_CODES:
            return f"reads `{reply}.{field}`" if field else f"hands `{reply}` on whole"
    return None


def definition(text, name):
    """The parameters and the body of the function of that name that the text defines, or nothing."""
    found = re.search(rf"(?<![\w:]){re.escape(name)}\s*\(", text)
    while found:
        start = found.end() - 1
        after = closing(text, start)
        rest = text[after:]
        brace = re.match(r"\s*(?:const\s*)?\{", rest)
        if brace:
            body_start = after + brace.end() - 1
            return text[start + 1 : after - 1], text[body_start : closing(text, body_start)]
        found = re.compile(rf"(?<![\w:]){re.escape(name)}\s*\(").search(text, after)
    return None


def listener_reads(text, callback):
    """What a `ReplyListener` does with its reply that a screen may not: read its fields with no result code to test,
    or hand it to a function that does; nothing when it may."""
    if callback.lstrip()[:1] == "[":
        reply, fields = uses(*lambda_parts(callback))
    else:
        name = re.sub(r"<.*", "", callback.strip())
        found = definition(text, name)
        if not found:
            return f"hands the reply to `{name}`, which this file does not define"
        reply, fields = uses(*found)
    if any(field in RESULT_CODES or field in PAGE_END for field in fields):
        return None
    for field in fields:
        return f"reads `{reply}.{field}` with no result code to test" if field else f"hands `{reply}` on whole"
    return None


BUSY = re.compile(r"\bProgressHUD::(show|close|closeQuietly)\s*\(")
WAIT = re.compile(r"\b(sendAndWait\w*|waitFor|waitUntil|busyUntil\w*|ProgressHUD::\w+)\b")
DELAY = re.compile(r"\b(runFunctionAfeterDelay|after|delay)\s*\(")
# A timer's delay, after the owner that `scheduler()` takes first.
REPLY_TIMER = re.compile(r"\b(?:after|every)\s*\((?:[^;(),]*,)?\s*REPLY_TIMEOUT\b")
# The screens that show or close the indicator by hand, each with why.
BUSY_BY_HAND = {
    # A new start scene drops the web requests that the indicator waits for, so no completion of theirs will close it.
    "src/game/screens/start/RecommendingStart.cpp",
}
# The screens that start a timer as long as a reply's wait, each with why it waits for no reply.
REPLY_TIMER_SPARED = {
    # The curtain of a handed-in task gives up on the effect's files, not on a reply, and offers the reward then.
    "src/game/screens/city/SceneLayerStory.cpp",
}


def indicator_faults(path, text):
    """(index, what) for each place of a file where the busy indicator is shown or closed but where its request was
    sent."""
    text = COMMENT.sub(lambda comment: " " * len(comment.group()), text)
    if path.startswith("src/game/transaction/"):
        for found in WAIT.finditer(text):
            yield found.start(), (f"a handler uses the busy indicator (`{found.group(1)}`): it closes where its request "
                                  "was sent, on the reply named there; a request that a handler sends is waited for "
                                  "by the screen that sent the first, with `waitUntil`")
        for found in DELAY.finditer(text):
            yield found.start(), (f"a handler puts something off (`{found.group(1)}`): it books the reply and emits the "
                                  "store's signal, and the screen that shows it waits, with its own `after`")
    elif path.startswith("src/game/screens/") and path not in BUSY_BY_HAND:
        for found in BUSY.finditer(text):
            yield found.start(), (f"a screen calls `ProgressHUD::{found.group(1)}` by hand: send with `sendAndWait`, or "
                                  "wait with `waitFor` or `waitUntil`, which close it on the reply or at the time-out; "
                                  "what the screen plays with no request under way takes `busyUntilReleased`")
        if path in REPLY_TIMER_SPARED:
            return
        for found in REPLY_TIMER.finditer(text):
            yield found.start(), ("a screen keeps a reply timer of its own: wait with `waitFor`, or with `awaitReply` "
                                  "where the screen stays usable, which end on the reply or at the time-out")


def faults(text):
    """(index, what) for each listener of the text that reads more of its reply than a screen may."""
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
            yield listen.start(), None, (f"a screen follows a reply for its result code alone, but this listener "
                                         f"{problem}: book what it needs in the reply's handler, and redraw from "
                                         "the store's signal")
    for listener in LISTENER.finditer(text):
        name = re.search(r"(\w+)\s*\{$", listener.group()).group(1)
        braces = listener.end() - 1
        problem = listener_reads(text, text[braces + 1 : closing(text, braces) - 1])
        if problem:
            yield listener.start(), name, (f"a `ReplyListener` may read what the screen that it opens needs once "
                                           f"it has read the result code, but `{name}` {problem}: book the notice in "
                                           "its handler, and let the screen follow the store's signal")


def problems():
    for path, text in sources("src/game/screens", "src/game/entry"):
        for index, name, what in faults(text):
            if (path, name) in SPARED:
                continue
            yield f"{path}:{text.count(chr(10), 0, index) + 1}: {what}"
    for path, text in sources("src/game/screens", "src/game/transaction"):
        for index, what in indicator_faults(path, text):
            yield f"{path}:{text.count(chr(10), 0, index) + 1}: {what}"


if __name__ == "__main__":
    finish(problems())
