"""An answer that comes after the busy indicator gave up finds the player gone on, perhaps still on the screen that
asked: it is booked, but tips nothing over that screen. A reply handler in transaction/ that takes its waiting request
and tips therefore reads first whether the player still waits for it (`isWaiting()` before `take()`, a
`WaitingAsker`'s `stillWaitsOn`, or what a helper made of them: `waitedFor`, `told`, `isTold`), but for the few below
whose request holds the player in no wait, or whose tip goes wherever the player is."""
import re

from sources import closing, finish, sources

HANDLER = re.compile(r"^void (transaction_\w+)\([^)]*\)\s*\{", re.M)
COMMENT = re.compile(r"//[^\n]*")
TAKES = re.compile(r"\.\s*take\s*\(\s*\)|\btakeFirst\s*\(|\bclaimOf\s*\(|\banswerTo\s*\(|\btakeUse\s*\(")
TIPS = re.compile(r"\b(?:showTip|showTipText|raiseTip|raiseTipText|showGainTip|showRefusal|tip\w*Result|tipServant)\s*\(")
READS_THE_WAIT = re.compile(r"\bisWaiting\s*\(|\bstillWaitsOn\s*\(|\bwaitedFor\b|\btold\b|\bisTold\s*\(")
# The handlers that tip with no look at the wait, each with why.
SPARED = {
    # Requests that go without a busy indicator: no wait gives up on them, and their answers are told when they come.
    ("src/game/transaction/transaction_bag.cpp", "transaction_BuyPosResult"),
    ("src/game/transaction/transaction_estate_hall.cpp", "transaction_EstateHallUpdateByMoney"),
    ("src/game/transaction/transaction_estate_hall.cpp", "transaction_EstateHallUpdateByGold"),
    ("src/game/transaction/transaction_treasure.cpp", "transaction_TreasureWarApplyResult"),
    ("src/game/transaction/transaction_dailytask.cpp", "transaction_DailyTask_BuyTimes"),
    ("src/game/transaction/transaction_estate_wing.cpp", "transaction_EstateWingPracResult"),
    ("src/game/transaction/transaction_inherit.cpp", "transaction_InheritStart"),
    # A gang's answers are told whenever they come, as the gang window's replies all are.
    ("src/game/transaction/transaction_gang.cpp", "transaction_Gang_Create"),
    ("src/game/transaction/transaction_gang.cpp", "transaction_Gang_Apply"),
    ("src/game/transaction/transaction_gangBoss.cpp", "transaction_GangBossScore"),
    ("src/game/transaction/transaction_gangBoss.cpp", "transaction_GangBossCall"),
    ("src/game/transaction/transaction_gangMembers.cpp", "transaction_GangDismissMember"),
    ("src/game/transaction/transaction_gangMembers.cpp", "transaction_GangPositionInc"),
    ("src/game/transaction/transaction_gangMembers.cpp", "transaction_Gang_Invist"),
    ("src/game/transaction/transaction_gangMembers.cpp", "transaction_Gang_Agree"),
    ("src/game/transaction/transaction_gangTechnology.cpp", "transaction_GangSkillUpdate"),
    ("src/game/transaction/transaction_gangTechnology.cpp", "transaction_GangContriByMoney"),
    ("src/game/transaction/transaction_gangTechnology.cpp", "transaction_GangContriByGold"),
}


def problems():
    for path, text in sources("src/game/transaction"):
        text = COMMENT.sub(lambda comment: " " * len(comment.group()), text)
        for found in HANDLER.finditer(text):
            body = text[found.end() - 1 : closing(text, found.end() - 1)]
            if not (TAKES.search(body) and TIPS.search(body)) or READS_THE_WAIT.search(body):
                continue
            if (path, found.group(1)) in SPARED:
                continue
            line = text.count("\n", 0, found.start()) + 1
            yield (f"{path}:{line}: `{found.group(1)}` takes its request and tips without asking whether the player "
                   "still waits for it: test `isWaiting()` before `take()`, and book a late answer with no tip over "
                   "the screen that asked")


finish(problems())
