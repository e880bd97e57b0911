"""An answer that comes after the busy indicator gave up finds the player gone on, perhaps still on the screen that
asked: it is booked, but tips nothing over that screen. A reply handler in transaction/, or a store's `book…`
function that books a reply, that takes its waiting request and tips therefore reads first whether the player still waits for it (`isWaiting()` before `take()`, a
`WaitingAsker`'s `stillWaitsOn`, or what a helper made of them: `waitedFor`, `told`, `isTold`), but for the few below
whose request holds the player in no wait, or whose tip goes wherever the player is."""
import re

from sources import closing, finish, line_at, sources, uncommented

HANDLER = re.compile(r"^(?:void|bool) ((?:transaction_|book)\w+)\([^)]*\)\s*\{", re.M)
TAKES = re.compile(
    r"\.\s*take\s*\(\s*\)|\btakeFirst\s*\(|\bclaimOf\s*\(|\banswerTo\s*\(|\btakeUse\s*\(|\btakeOldest\s*\("
)
# Gains added with `updateRewardData`, `updateTotalRewardData` or `updateCrystalByID` are told with a tip each; `book…`
# forms add them quietly.
TIPS = re.compile(
    r"\b(?:showTip|showTipText|raiseTip|raiseTipText|showGainTip|showRefusal|tip\w*Result|tipServant|updateRewardData"
    r"|updateTotalRewardData|updateCrystalByID)\s*\("
)
READS_THE_WAIT = re.compile(r"\bisWaiting\s*\(|\bstillWaitsOn\s*\(|\bwaitedFor\b|\btold\b|\bisTold\s*\(")
# The handlers that tip with no look at the wait, by why. Requests that go without a busy indicator: no wait gives up
# on them, and their answers are told when they come.
WITHOUT_A_WAIT = {
    "transaction_BuyPosResult",
    "transaction_EstateHallUpdateByMoney",
    "transaction_EstateHallUpdateByGold",
    "transaction_TreasureWarApplyResult",
    "transaction_DailyTask_BuyTimes",
    "transaction_EstateWingPracResult",
    "transaction_InheritStart",
    "transaction_EstateBuildingLevelupByGold",
    "bookPointRaise",
    "bookMeridianReset",
}
# A gang's answers are told whenever they come, as the gang window's replies all are.
TOLD_WHENEVER = {
    "transaction_Gang_Create",
    "transaction_Gang_Apply",
    "transaction_GangBossScore",
    "transaction_GangBossCall",
    "transaction_GangDismissMember",
    "transaction_GangPositionInc",
    "transaction_Gang_Invist",
    "transaction_Gang_Agree",
    "transaction_GangSkillUpdate",
    "transaction_GangContriByMoney",
    "transaction_GangContriByGold",
    "bookOwnText",
}


def problems():
    for path, text in sources("src/game/transaction", "src/game/state"):
        text = uncommented(text)
        for found in HANDLER.finditer(text):
            body = text[found.end() - 1 : closing(text, found.end() - 1)]
            if not (TAKES.search(body) and TIPS.search(body)) or READS_THE_WAIT.search(body):
                continue
            if found.group(1) in WITHOUT_A_WAIT | TOLD_WHENEVER:
                continue
            line = line_at(text, found.start())
            yield (f"{path}:{line}: `{found.group(1)}` takes its request and tips without asking whether the player "
                   "still waits for it: test `isWaiting()` before `take()`, and book a late answer with no tip over "
                   "the screen that asked")


if __name__ == "__main__":
    finish(problems())
