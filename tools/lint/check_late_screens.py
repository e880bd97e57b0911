"""A reply handler that books a request and hands its asker on by a store's signal leaves the telling to the screen:
the screen tips, closes or opens something when `asker.stillOn(*this)` (or `asker.open<T>()`). A late answer, one
that comes after the busy indicator gave up, finds the player perhaps still on that screen, and must tell him nothing
there. So a handler whose signal a screen reads the asker of also reads the wait (`isWaiting()` before `take()`, a
`WaitingAsker`'s `stillWaitsOn`, or what came of them: `waitedFor`, `told`), and hands a late answer on with a blank
`Asker{}` or a flag that the screen tests; or the screen itself tests the wait. The few below are spared, by why."""
import re

import check_late_answers
from sources import closing, finish, line_at, sources, uncommented

# A struct that carries an asker, or another such struct, makes a signal that carries it an asker's.
STRUCT = re.compile(r"\bstruct\s+(\w+)[^;{()]*\{")
SIGNAL = re.compile(r"\bSignal<([^;]*?)>\s+([\w,\s]+);")
FUNCTION = re.compile(r"^[A-Za-z][\w:<>,\s*&]*?\b(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?\{", re.M)
CONNECT = re.compile(r"\b(\w+)\.connect\(")
READS_THE_ASKER = re.compile(r"\bstillOn\s*\(|\.\s*open\s*<")
READS_THE_WAIT = re.compile(
    r"\bisWaiting\s*\(|\bstillWaitsOn\s*\(|\bwaitedFor\b|\bwaited\b|\btold\b|\bisTold\s*\(|\btipTheWaitingAsker\s*\("
)
PLAIN = r"(?:bool|int|double|std::u?int\d+_t|std::size_t)"
BLANK = re.compile(r"\bAsker\s*\{\s*\}")
# What a handler takes its waiting request into, whose asker it may hand on.
TAKEN = re.compile(r"\b(\w+)\s*=\s*[^;]*?(?:\.\s*take\w*\s*\(|\btakeOldest\s*\(|\.\s*front\s*\(\s*\))")

# Requests that go without a busy indicator: no wait gives up on them, and their answers are told when they come. The
# handlers that `check_late_answers` spares so are spared here too.
WITHOUT_A_WAIT = check_late_answers.WITHOUT_A_WAIT | {
    # Shakes go one by one, each when the last is answered; skills and heart methods rise, scrolls merge, crossings
    # and trials' and stories' hang-ups start, and heroes swap their items on a plain request.
    "transaction_ShakeReward_Start",
    "transaction_SkillLevelUpRet",
    "transaction_XinFa_Update",
    "transaction_SkillFastLevelUpRet",
    "bookScrollMerge",
    "transaction_CrossBridgeResult",
    "transaction_Scene_Hangup_Start",
    "transaction_HangUpResult",
    "transaction_SwapHeroItem",
    "transaction_SuitStoneInlayResult",
    "transaction_SuitStoneRemoveResult",
    # A page that stays usable keeps only its button off until the answer.
    "transaction_DemotionEquipResult",
    "transaction_ReplaceEquipAttrResult",
    "bookArenaPurchase",
}
# A gang's answers are told whenever they come, as the gang window's replies all are.
TOLD_WHENEVER = check_late_answers.TOLD_WHENEVER | {"transaction_GangAgreeAll"}
# An answer that carries a fight the server fought still plays it where its screen stands.
FIGHTS_PLAY = {
    "transaction_BossFightResult",
    "transaction_PkElite_Fight",
}
# The screen that stayed only draws, or asks again for, what the answer booked, and tells nothing of it.
DRAWS_ONLY = {
    "transaction_DailyRecharge_GetTreeReward",
    "transaction_Friends_Info_Friends",
    "transaction_Mail_Del",
    # These two hand on the method, not who asked: every heart-method screen only draws it.
    "transaction_XinFa_Equip",
    "transaction_XinFa_Unequip",
}
# The screen that stayed plays the change that the answer booked (a box filling, a stone lighting up, a crystal
# growing), with no tip, and opens and closes nothing.
PLAYS_WHAT_IT_BOOKED = {
    "transaction_DailyTask_Submit",
    "transaction_DigGenerateResult",
    "transaction_DigReceiveResult",
    "transaction_DigNormalGrowResult",
    "transaction_DigItemGrowResult",
    "transaction_GoldEgg_Start",
    "transaction_RevFestivalActiveRewardResult",
    "transaction_PkElite_GetReward",
    "transaction_SuitStoneUpgradeResult",
    "transaction_SuitStoneDegradeResult",
}
# The list that the answer has emptied closes: nothing is left on it to stay for.
CLOSES_WHAT_IT_EMPTIED = {
    "transaction_Friends_AnswerOne",
}
SPARED = WITHOUT_A_WAIT | TOLD_WHENEVER | FIGHTS_PLAY | DRAWS_ONLY | PLAYS_WHAT_IT_BOOKED | CLOSES_WHAT_IT_EMPTIED


def carriers(texts):
    bodies = {}
    for text in texts:
        for found in STRUCT.finditer(text):
            bodies[found.group(1)] = text[found.end() - 1 : closing(text, found.end() - 1)]
    carrying, grew = {"Asker", "WaitingAsker"}, True
    while grew:
        grew = False
        for name, body in bodies.items():
            if name not in carrying and any(re.search(rf"\b{kind}\b", body) for kind in carrying):
                carrying.add(name)
                grew = True
    return carrying


def functions(text):
    """Each function defined at the left margin: (name, start of its body, end of its body)."""
    found = []
    for function in FUNCTION.finditer(text):
        start = function.end() - 1
        found.append((function.group(1), start, closing(text, start)))
    return found


def problems():
    files = {path: uncommented(text) for path, text in sources("src/game")}
    carrying = carriers(files.values())
    signals = set()
    for path, text in files.items():
        if path.startswith("src/game/state/") or path.startswith("src/game/transaction/"):
            for found in SIGNAL.finditer(text):
                if any(re.search(rf"\b{kind}\b", found.group(1)) for kind in carrying):
                    signals.update(name.strip() for name in found.group(2).split(","))
    # The signals that a screen reads the asker of without a look at the wait, with a place where it does.
    told = {}
    for path, text in files.items():
        if not path.startswith("src/game/screens/"):
            continue
        members = {name: text[start:end] for name, start, end in functions(text)}
        for found in CONNECT.finditer(text):
            if found.group(1) not in signals:
                continue
            body = text[found.end() : closing(text, found.end() - 1)]
            # What the listener does, with the screen's own functions that it calls.
            body += "".join(members.get(name, "") for name in set(re.findall(r"\b(\w+)\s*\(", body)))
            if READS_THE_ASKER.search(body) and not READS_THE_WAIT.search(body):
                told.setdefault(found.group(1), f"{path}:{line_at(text, found.start())}")
    for path, text in files.items():
        if not (path.startswith("src/game/transaction/") or path.startswith("src/game/state/")):
            continue
        defined = functions(text)
        # A function of the file that only hands what it is given to such a signal emits it for its callers.
        relays = {}
        for name, start, end in defined:
            emitted = re.findall(r"\b(\w+)\.emit\(", text[start:end])
            if len(set(emitted)) == 1 and emitted[0] in told:
                relays[name] = emitted[0]
        emits = re.compile(r"\b(\w+)\.emit\(|\b(" + "|".join(relays or ["$^"]) + r")\(")
        for name, start, end in defined:
            body = text[start:end]
            # A number taken beside the request (a place, a count) carries no asker.
            taken = {held for held in TAKEN.findall(body) if not re.search(rf"\b{PLAIN}\s+{held}\b", body)}
            for found in emits.finditer(body):
                signal = found.group(1) or relays[found.group(2)]
                if signal not in told or READS_THE_WAIT.search(body):
                    continue
                handed = body[found.end() - 1 : closing(body, found.end() - 1)]
                # Only what the request kept is the asker of an answer: a notice, or a blank asker, has none.
                if BLANK.search(handed) or not any(re.search(rf"\b{name}\b", handed) for name in taken):
                    continue
                if name in SPARED:
                    continue
                yield (f"{path}:{line_at(text, start + found.start())}: `{name}` hands its asker to `{signal}`, on "
                       f"which a screen tells the player ({told[signal]}), without asking whether he still waits: "
                       "test `isWaiting()` before `take()`, and hand a late answer on with `Asker{}` or a flag")


if __name__ == "__main__":
    finish(problems())
